// Table view against the floor Qt sets: the same rows in a QListView over a QStringListModel.
// Run offscreen: QT_QPA_PLATFORM=offscreen build/bench/bench_tables

#include "ui/TableView.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QScrollBar>
#include <QStringListModel>
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>

namespace {

constexpr int kWidth = 375;
constexpr int kHeight = 812;
constexpr int kBigRows = 20000;
constexpr int kFormRows = 40;
constexpr int kScrollSteps = 200;

QStringList rowTexts(int count) {
    QStringList rows;
    rows.reserve(count);
    for (int i = 0; i < count; ++i)
        rows << QStringLiteral("员工 %1 · 制造部").arg(i);
    return rows;
}

double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * 4096.0 / (1024 * 1024);
}

// Mode (b): one registered cell class, reused.
struct ReusedRows : ui::TableViewDataSource {
    QStringList rows = rowTexts(kBigRows);
    int created = 0;
    int numberOfRows(ui::TableView&, int) override { return int(rows.size()); }
    ui::TableViewCell* cellForRow(ui::TableView& table, const ui::IndexPath& p) override {
        ui::TableViewCell* cell = table.dequeueReusableCell("Row");
        cell->textLabel()->setText(rows[p.row]);
        return cell;
    }
};

std::unique_ptr<ui::TableView> bigTable(ReusedRows& rows) {
    auto table = std::make_unique<ui::TableView>();
    table->resize(kWidth, kHeight);
    table->registerCell("Row", [&rows] {
        ++rows.created;
        return new ui::TableViewCell;
    });
    table->setDataSource(&rows);
    table->show();
    return table;
}

std::unique_ptr<QListView> bigList(QStringListModel& model) {
    auto list = std::make_unique<QListView>();
    list->resize(kWidth, kHeight);
    list->setUniformItemSizes(true);
    list->setModel(&model);
    list->show();
    return list;
}

void TableReloadAndPaint20k(benchmark::State& state) {
    ReusedRows rows;
    auto table = bigTable(rows);
    for (auto _ : state) {
        table->reloadData();
        benchmark::DoNotOptimize(table->grab());
    }
}
BENCHMARK(TableReloadAndPaint20k)->Unit(benchmark::kMillisecond);

void ListViewReloadAndPaint20k(benchmark::State& state) {
    const QStringList texts = rowTexts(kBigRows);
    QStringListModel model;
    auto list = bigList(model);
    for (auto _ : state) {
        model.setStringList(texts);
        benchmark::DoNotOptimize(list->grab());
    }
}
BENCHMARK(ListViewReloadAndPaint20k)->Unit(benchmark::kMillisecond);

void TableScroll20k(benchmark::State& state) {
    const double rssBefore = residentMegabytes();
    ReusedRows rows;
    auto table = bigTable(rows);
    table->reloadData();
    const int visibleAtStart = int(table->indexPathsForVisibleRows().size());
    const double bottom = table->contentSize().height() - kHeight;
    for (auto _ : state) {
        for (int step = 0; step <= kScrollSteps; ++step) {
            table->setContentOffset({0, bottom * step / kScrollSteps});
            benchmark::DoNotOptimize(table->grab());
        }
    }
    state.counters["visible_cells"] = visibleAtStart;
    state.counters["cells_created"] = rows.created;
    state.counters["created_per_visible"] = double(rows.created) / visibleAtStart;
    state.counters["rss_growth_MB"] = residentMegabytes() - rssBefore;
}
BENCHMARK(TableScroll20k)->Unit(benchmark::kMillisecond);

void ListViewScroll20k(benchmark::State& state) {
    const double rssBefore = residentMegabytes();
    QStringListModel model(rowTexts(kBigRows));
    auto list = bigList(model);
    benchmark::DoNotOptimize(list->grab());
    QScrollBar* bar = list->verticalScrollBar();
    for (auto _ : state) {
        for (int step = 0; step <= kScrollSteps; ++step) {
            bar->setValue(bar->maximum() * step / kScrollSteps);
            benchmark::DoNotOptimize(list->grab());
        }
    }
    state.counters["rss_growth_MB"] = residentMegabytes() - rssBefore;
}
BENCHMARK(ListViewScroll20k)->Unit(benchmark::kMillisecond);

// Mode (a): a form of 40 rows, each owning its cell with a title and a text field.
struct FormRows : ui::TableViewDataSource {
    std::vector<std::unique_ptr<ui::TableViewCell>> cells;
    FormRows() {
        for (int i = 0; i < kFormRows; ++i) {
            auto cell = std::make_unique<ui::TableViewCell>();
            auto* layout = new QHBoxLayout(cell->contentView());
            layout->addWidget(new QLabel(QStringLiteral("栏位 %1").arg(i)));
            layout->addWidget(new QLineEdit);
            cells.push_back(std::move(cell));
        }
    }
    int numberOfRows(ui::TableView&, int) override { return kFormRows; }
    ui::TableViewCell* cellForRow(ui::TableView&, const ui::IndexPath& p) override {
        return cells[p.row].get();
    }
};

void FormFirstPaint40(benchmark::State& state) {
    for (auto _ : state) {
        FormRows rows;
        ui::TableView table;
        table.resize(kWidth, kHeight);
        table.setDataSource(&rows);
        table.show();
        table.reloadData();
        benchmark::DoNotOptimize(table.grab());
    }
}
BENCHMARK(FormFirstPaint40)->Unit(benchmark::kMillisecond);

void ListViewFirstPaint40(benchmark::State& state) {
    const QStringList texts = rowTexts(kFormRows);
    for (auto _ : state) {
        QStringListModel model(texts);
        auto list = bigList(model);
        benchmark::DoNotOptimize(list->grab());
    }
}
BENCHMARK(ListViewFirstPaint40)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
