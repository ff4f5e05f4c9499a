// Reading a QR code out of a camera-sized frame, as the scanner's worker does for every frame.
#include "support/QrImages.h"
#include "ui/QrDecoder.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace {

// A wrong code count marks the run as failed, but the loop still runs through its iterations.
void decodeFrame(benchmark::State& state, const QImage& frame, int expected) {
    for (auto _ : state) {
        const auto results = ui::decodeQrCodes(frame);
        if (results.size() != expected)
            state.SkipWithError("unexpected number of codes");
        benchmark::DoNotOptimize(results);
    }
}

void BM_DecodeFrameWithCode(benchmark::State& state) {
    // Static, so the QR image and camera frame are generated once; the code is placed in the frame
    // at {520, 160}.
    static const QImage frame = test::cameraFrame(
        test::qrImage(
            R"({"db":"dyrl/question.nsf","form":"fm","key":"K0042","server":"10.0.0.5","dyYN":"Y"})", 6),
        {520, 160});
    decodeFrame(state, frame, 1);
}

void BM_DecodeFrameWithoutCode(benchmark::State& state) {
    // A null image at {0, 0} gives a frame with no code, so the expected result is zero codes.
    static const QImage frame = test::cameraFrame(QImage(), {0, 0});
    decodeFrame(state, frame, 0);
}

// Five repetitions, with only their mean, median and spread reported.
BENCHMARK(BM_DecodeFrameWithCode)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_DecodeFrameWithoutCode)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv) {
    // Forces offscreen even when a platform is already set.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
