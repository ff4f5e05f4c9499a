// Record conversion against parsing alone, and a request's own overhead (body and dispatch).
#include "core/ApiRequest.h"
#include "core/JsonModel.h"
#include "core/ModelReply.h"
#include "ui/Device.h"
#include "ui/Preferences.h"
#include "ui/SecureStore.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

namespace {

// A list record of 20 optional text fields, as the workflow lists have.
struct CheckItem {
    // Twenty optional strings, so conversion does per-field work twenty times for each record.
    std::optional<QString> f01, f02, f03, f04, f05, f06, f07, f08, f09, f10;
    std::optional<QString> f11, f12, f13, f14, f15, f16, f17, f18, f19, f20;
    // Each jsonField pairs a JSON key with a member pointer; the keys must match the ones
    // listReply writes.
    static auto fields() {
        using M = CheckItem;
        return std::tuple{jsonField("f01", &M::f01), jsonField("f02", &M::f02), jsonField("f03", &M::f03),
                          jsonField("f04", &M::f04), jsonField("f05", &M::f05), jsonField("f06", &M::f06),
                          jsonField("f07", &M::f07), jsonField("f08", &M::f08), jsonField("f09", &M::f09),
                          jsonField("f10", &M::f10), jsonField("f11", &M::f11), jsonField("f12", &M::f12),
                          jsonField("f13", &M::f13), jsonField("f14", &M::f14), jsonField("f15", &M::f15),
                          jsonField("f16", &M::f16), jsonField("f17", &M::f17), jsonField("f18", &M::f18),
                          jsonField("f19", &M::f19), jsonField("f20", &M::f20)};
    }
};

// Fills all 20 fields of every record. Keys are zero-padded ("f1" becomes "f01") to match
// fields(); for example record 3, field 7 holds "值3-7 2026/03/16". The list sits under
// "checkitems" in a code/msg envelope.
QByteArray listReply(int records) {
    QJsonArray items;
    for (int i = 0; i < records; ++i) {
        QJsonObject item;
        for (int f = 1; f <= 20; ++f)
            item.insert(QStringLiteral("f%1").arg(f, 2, 10, QChar('0')),
                        QStringLiteral("值%1-%2 2026/03/16").arg(i).arg(f));
        items.append(item);
    }
    return QJsonDocument(QJsonObject{{"code", 1}, {"msg", "ok"}, {"checkitems", items}})
        .toJson(QJsonDocument::Compact);
}

void ParseOnly(benchmark::State& state) {
    // The 5,000-record reply is built once outside timing; SetBytesProcessed turns the timing into
    // a parse throughput in bytes per second.
    const QByteArray bytes = listReply(5000);
    for (auto _ : state) {
        auto document = QJsonDocument::fromJson(bytes);
        benchmark::DoNotOptimize(document);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void ConvertOnly(benchmark::State& state) {
    // Parsed once before the loop, so ConvertOnly times conversion alone and can be set against
    // ParseOnly.
    const QJsonObject reply = QJsonDocument::fromJson(listReply(5000)).object();
    for (auto _ : state) {
        auto records = convertJSONToModelArray<CheckItem>(reply.value("checkitems"));
        benchmark::DoNotOptimize(records);
    }
}

// A request's own work for a 100-record reply: building the form body, then dispatching the reply
// (parse, envelope, "data=" category check) and converting its list.
void RequestOverhead(benchmark::State& state) {
    ui::HttpReply reply;
    reply.status = 200;
    reply.body = listReply(100);
    QJsonObject parameters;
    // Ten values containing spaces, '&', '=', '+' and Chinese text, so form encoding has
    // characters to escape.
    for (int i = 0; i < 10; ++i)
        parameters.insert(QStringLiteral("key%1").arg(i), QStringLiteral("值 %1 & =+").arg(i));
    for (auto _ : state) {
        // Merging the common parameters and encoding the body both happen inside the timed loop.
        const QByteArray body = ui::Http::formEncode(formFields(withCommonParameters(parameters)));
        benchmark::DoNotOptimize(body);
        // The first callback converts the dispatched list; each {} passes an empty handler for the
        // outcomes not being measured.
        dispatchApiReply(reply,
                         [](const AppResponse& r) {
                             deliverList<CheckItem>(
                                 r, [](const QList<CheckItem>& items) { benchmark::DoNotOptimize(items); },
                                 {});
                         },
                         {});
    }
}

BENCHMARK(ParseOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(ConvertOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(RequestOverhead)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Preferences go to a temporary file and the secure store is kept in memory, so the benchmarks
    // do not read or write the user's own settings.
    QTemporaryDir home;
    ui::Preferences::setLocation(home.filePath("prefs.ini"));
    ui::SecureStore::useMemoryBackend();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
