// A workflow state list of 2,000 forms: the reply converted into records plus the first paint of
// the list, against parsing the same reply with QJsonDocument alone.
// Run offscreen: QT_QPA_PLATFORM=offscreen build/bench/bench_forms

#include "core/AppResponse.h"
#include "forms/leave/DaishenpiQJCell.h"
#include "forms/leave/QingjiaLists.h"
#include "ui/TableView.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <benchmark/benchmark.h>

namespace {

// Number of records in the generated reply.
constexpr int kForms = 2000;

QByteArray listReplyText() {
    QJsonArray items;
    for (int i = 0; i < kForms; ++i) {
        // Every form has the same content except frmno, for example i = 42 gives "QJ2026000042";
        // the multi-value fields hold two comma-separated entries each.
        items.append(QJsonObject{{"frmno", QStringLiteral("QJ2026%1").arg(i, 6, 10, QLatin1Char('0'))},
                                 {"frmstate", QStringLiteral("签核中")},
                                 {"agentman", QStringLiteral("李娜")},
                                 {"daysdescription", QStringLiteral("家事处理，需请假一天")},
                                 {"cancelabsence", "0"},
                                 {"type", QStringLiteral("事假,病假")},
                                 {"fdate", "2026/03/17,2026/03/18"},
                                 {"ftime", "08:00,13:30"},
                                 {"tdate", "2026/03/17,2026/03/18"},
                                 {"ttime", "17:00,17:00"},
                                 {"hours", "8,3.5"},
                                 {"totalresthours", "11.5"},
                                 {"nextsigner", QStringLiteral("王建国")},
                                 {"applyman", QStringLiteral("张伟")},
                                 {"form", "frmMain"}});
    }
    return QJsonDocument(QJsonObject{{"code", 1}, {"msg", "ok"}, {"checkitems", items}})
        .toJson(QJsonDocument::Compact);
}

// The in-signing leave list, filled from a reply without a server.
class BenchList : public QingjiaStateList {
public:
    // Configures the list with state "1", the DaishenpiQJCell factory, the value 120, and the
    // shared show and open handlers; the constructor then sizes the list and loads its view so
    // take() has a table ready.
    BenchList()
        : QingjiaStateList(qingjialists::config(
                               QStringLiteral("1"), QStringLiteral("DaishenpiQJCell"),
                               [] { return new DaishenpiQJCell; }, 120),
                           &qingjialists::showRecord, &qingjialists::openRecord) {
        resize(375, 724);
        loadViewIfNeeded();
    }
    // Makes the protected takeRecords callable from the benchmark.
    bool take(const AppResponse& reply) { return takeRecords(reply); }
};

void ParseOnly(benchmark::State& state) {
    const QByteArray text = listReplyText();
    for (auto _ : state)
        benchmark::DoNotOptimize(QJsonDocument::fromJson(text));
}
BENCHMARK(ParseOnly)->Unit(benchmark::kMillisecond);

void StateListConvertAndFirstPaint(benchmark::State& state) {
    const QByteArray text = listReplyText();
    for (auto _ : state) {
        // A fresh list is built each iteration, and the reply is parsed, converted, reloaded and
        // grabbed into a pixmap, so the timing includes ParseOnly's work plus conversion and first
        // paint.
        BenchList list;
        AppResponse reply;
        reply.json = QJsonDocument::fromJson(text).object();
        list.take(reply);
        list.tableView()->reloadData();
        benchmark::DoNotOptimize(list.grab());
    }
}
BENCHMARK(StateListConvertAndFirstPaint)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Falls back to offscreen only when the variable is unset or empty, and does so before
    // QApplication reads it.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
