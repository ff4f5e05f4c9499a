// Table view against the floor Qt sets: the same rows in a QListView over a QStringListModel; and
// what one Tab costs past a long list and through a long form.
// Run offscreen: QT_QPA_PLATFORM=offscreen build/bench/bench_tables

#include "ui/TabOrder.h"
#include "ui/TableView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QStringListModel>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <memory>

namespace {

constexpr int kWidth = 375;
constexpr int kHeight = 812;
constexpr int kBigRows = 20000;
constexpr int kFormRows = 40;
// Number of scroll positions per pass; a pass visits kScrollSteps + 1 positions, from the top to
// the bottom inclusive.
constexpr int kScrollSteps = 200;

// For example i = 7 gives "员工 7 · 制造部".
QStringList rowTexts(int count) {
    QStringList rows;
    rows.reserve(count);
    for (int i = 0; i < count; ++i)
        rows << QStringLiteral("员工 %1 · 制造部").arg(i);
    return rows;
}

// Reads the second field of /proc/self/statm (resident pages) and converts it with a fixed
// 4096-byte page, for example 2,560 pages gives 10 MiB; if the file cannot be read, the result is
// 0.
double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * 4096.0 / (1024 * 1024);
}

// Mode (b): one registered cell class, reused.
struct ReusedRows : ui::TableViewDataSource {
    QStringList rows = rowTexts(kBigRows);
    // Counts calls to the registered factory, that is cells actually created rather than reused.
    int created = 0;
    int numberOfRows(ui::TableView&, int) override { return int(rows.size()); }
    ui::TableViewCell* cellForRow(ui::TableView& table, const ui::IndexPath& p) override {
        // Relies on "Row" being registered first, which bigTable does before setting the data
        // source.
        ui::TableViewCell* cell = table.dequeueReusableCell("Row");
        cell->textLabel()->setText(rows[p.row]);
        return cell;
    }
};

std::unique_ptr<ui::TableView> bigTable(ReusedRows& rows) {
    auto table = std::make_unique<ui::TableView>();
    table->resize(kWidth, kHeight);
    // Captures rows by reference, so rows must outlive the table; the callers declare rows before
    // the table, so the table is destroyed first.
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
    // Uniform sizes let QListView skip measuring each of the 20,000 rows.
    list->setUniformItemSizes(true);
    // The model is not owned by the list; the callers declare it before the list so it outlives
    // it.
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
        // Setting the same strings again resets the model, which is the QListView counterpart of
        // reloadData.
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
    // Taken at the top before scrolling, as the yardstick for how many cells were created.
    const int visibleAtStart = int(table->indexPathsForVisibleRows().size());
    // The offset at which the last row meets the bottom edge; steps 0 through 200 cover 0 to
    // bottom.
    const double bottom = table->contentSize().height() - kHeight;
    for (auto _ : state) {
        for (int step = 0; step <= kScrollSteps; ++step) {
            table->setContentOffset({0, bottom * step / kScrollSteps});
            benchmark::DoNotOptimize(table->grab());
        }
    }
    state.counters["visible_cells"] = visibleAtStart;
    state.counters["cells_created"] = rows.created;
    // A value near 1 means cells are reused, for example 15 visible and 17 created gives 1.13.
    state.counters["created_per_visible"] = double(rows.created) / visibleAtStart;
    // The baseline is taken before rows and the table exist, so the growth includes building them
    // as well as every scroll.
    state.counters["rss_growth_MB"] = residentMegabytes() - rssBefore;
}
BENCHMARK(TableScroll20k)->Unit(benchmark::kMillisecond);

void ListViewScroll20k(benchmark::State& state) {
    const double rssBefore = residentMegabytes();
    QStringListModel model(rowTexts(kBigRows));
    auto list = bigList(model);
    // One grab before scrolling lays the list out, so the scroll bar's maximum is valid.
    benchmark::DoNotOptimize(list->grab());
    QScrollBar* bar = list->verticalScrollBar();
    for (auto _ : state) {
        for (int step = 0; step <= kScrollSteps; ++step) {
            // Integer arithmetic: with a maximum of 1,000, step 1 gives 1000 * 1 / 200 = 5.
            bar->setValue(bar->maximum() * step / kScrollSteps);
            benchmark::DoNotOptimize(list->grab());
        }
    }
    state.counters["rss_growth_MB"] = residentMegabytes() - rssBefore;
}
BENCHMARK(ListViewScroll20k)->Unit(benchmark::kMillisecond);

// Mode (a): a form of 40 rows, each owning its cell with a title and a text field.
struct FormRows : ui::TableViewDataSource {
    // Each row owns its cell for the data source's lifetime; the table is handed the same object
    // every time instead of dequeuing one.
    std::vector<std::unique_ptr<ui::TableViewCell>> cells;
    explicit FormRows(int count = kFormRows) {
        for (int i = 0; i < count; ++i) {
            auto cell = std::make_unique<ui::TableViewCell>();
            // The layout parents the label and line edit to the content view, so they are deleted
            // with the cell.
            auto* layout = new QHBoxLayout(cell->contentView());
            layout->addWidget(new QLabel(QStringLiteral("栏位 %1").arg(i)));
            layout->addWidget(new QLineEdit);
            cells.push_back(std::move(cell));
        }
    }
    int numberOfRows(ui::TableView&, int) override { return int(cells.size()); }
    ui::TableViewCell* cellForRow(ui::TableView&, const ui::IndexPath& p) override {
        return cells[p.row].get();
    }
};

void FormFirstPaint40(benchmark::State& state) {
    for (auto _ : state) {
        // All 40 cells and their widgets are built inside the timed loop, along with the table,
        // reload and paint.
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
        // A new list is created and shown each iteration, to match FormFirstPaint40.
        auto list = bigList(model);
        benchmark::DoNotOptimize(list->grab());
    }
}
BENCHMARK(ListViewFirstPaint40)->Unit(benchmark::kMillisecond);

// A window with a field above a list and a button below it, for Tab.
struct TabWindow {
    QWidget window;
    // All three widgets are children of window and created in the order field, table, button,
    // which is the default Tab order and the order the geometry below stacks them.
    QLineEdit* field = new QLineEdit(&window);
    ui::TableView* table = new ui::TableView(ui::TableView::Style::Plain, &window);
    QPushButton* button = new QPushButton(QStringLiteral("确定"), &window);

    explicit TabWindow(ui::TableViewDataSource& rows) {
        window.resize(kWidth, kHeight);
        field->setGeometry(0, 0, kWidth, 44);
        // The table fills the space between the 44-pixel field and the 44-pixel button: 812 − 88 =
        // 724 pixels.
        table->setGeometry(0, 44, kWidth, kHeight - 88);
        button->setGeometry(0, kHeight - 44, kWidth, 44);
        table->setDataSource(&rows);
    }
    void show() {
        window.show();
        window.activateWindow();
        // Focus only moves inside an active window, so the window is activated and laid out before
        // any Tab.
        QApplication::setActiveWindow(&window);
        QApplication::processEvents();
        table->layoutIfNeeded();
    }
};

constexpr int kLabelRows = 2000;

// A row of three labels, reused.
class ThreeLabelCell : public ui::TableViewCell {
public:
    ThreeLabelCell() {
        auto* layout = new QHBoxLayout(contentView());
        for (QLabel*& label : labels) {
            label = new QLabel;
            layout->addWidget(label);
        }
    }
    QLabel* labels[3] = {};
};

struct LabelRows : ui::TableViewDataSource {
    QStringList texts = rowTexts(kLabelRows);
    int requested = 0;
    // Returns the constant; texts holds the same number of entries, so every row index is valid.
    int numberOfRows(ui::TableView&, int) override { return kLabelRows; }
    ui::TableViewCell* cellForRow(ui::TableView& table, const ui::IndexPath& p) override {
        // Counts every cellForRow call, so the benchmark can show how many rows a Tab asks for.
        ++requested;
        // The static_cast relies on "Labels" being registered with the ThreeLabelCell factory,
        // which TabPastList2000 does before show().
        auto* cell = static_cast<ThreeLabelCell*>(table.dequeueReusableCell("Labels"));
        cell->labels[0]->setText(texts[p.row]);
        cell->labels[1]->setText(QString::number(p.row));
        cell->labels[2]->setText(QStringLiteral("在职"));
        return cell;
    }
};

// One Tab from the field past a list of 2,000 rows of labels to the button (Shift+Tab back).
void TabPastList2000(benchmark::State& state, bool next) {
    LabelRows rows;
    TabWindow shown(rows);
    shown.table->registerCell("Labels", [] { return new ThreeLabelCell; });
    shown.show();
    QWidget* from = next ? static_cast<QWidget*>(shown.field) : shown.button;
    QWidget* to = next ? static_cast<QWidget*>(shown.button) : shown.field;
    // Rows requested while the window was shown are not counted.
    const int requestedBefore = rows.requested;
    for (auto _ : state) {
        state.PauseTiming();
        from->setFocus(Qt::OtherFocusReason);
        state.ResumeTiming();
        ui::TabOrder::move(&shown.window, next);
    }
    // All calls made during the loop, the untimed refocus included, divided by the number of Tabs;
    // 0 means Tab crossed the list without asking for any rows.
    state.counters["rows_asked_per_tab"] =
        double(rows.requested - requestedBefore) / double(state.iterations());
    if (QApplication::focusWidget() != to)
        state.SkipWithError("Tab did not step past the list");
}
BENCHMARK_CAPTURE(TabPastList2000, tab, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(TabPastList2000, shift_tab, false)->Unit(benchmark::kMicrosecond);

// A form of 600 rows, each keeping its cell with a title and a field: Tab goes round it all, from
// field to field, past the foot to the button and over to the top again; the time is per Tab, with
// the slowest Tab beside it.
void TabThroughForm600(benchmark::State& state) {
    FormRows rows(600);
    TabWindow shown(rows);
    shown.show();
    // The round starts at the top field, so the cycle of stops is the same every time.
    shown.field->setFocus(Qt::OtherFocusReason);
    QElapsedTimer timer;
    qint64 slowest = 0;
    for (auto _ : state) {
        timer.start();
        // Timed separately to track the slowest single Tab; the benchmark's own timing gives the
        // mean.
        ui::TabOrder::move(&shown.window, true);
        slowest = std::max(slowest, timer.nsecsElapsed());
    }
    state.counters["slowest_tab_us"] = double(slowest) / 1000;
}
// Each round has 602 focus stops (the top field, 600 row fields and the button), so this is
// exactly three rounds.
BENCHMARK(TabThroughForm600)->Unit(benchmark::kMicrosecond)->Iterations(3 * 602);

} // namespace

int main(int argc, char** argv) {
    // Falls back to offscreen only when the variable is unset or empty, before QApplication reads
    // it.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
