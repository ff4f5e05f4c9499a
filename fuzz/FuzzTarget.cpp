// One libFuzzer target: FUZZ_HARNESS names the harness function it feeds.

#include "FuzzHarnesses.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

// The statics keep the application and the temporary folder alive for the whole run, and prepare
// runs once before any input.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static QCoreApplication app(*argc, *argv);
    static QTemporaryDir folder;
    fuzzharness::prepare(folder.path());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    // fromRawData wraps libFuzzer's buffer without copying, so the input is valid only during this
    // call.
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString broken = fuzzharness::FUZZ_HARNESS(input);
    if (!broken.isNull()) {
        std::fprintf(stderr, "broken: %s\n", broken.toUtf8().constData());
        // The abort makes libFuzzer keep the input as a crash.
        std::abort();
    }
    return 0;
}
