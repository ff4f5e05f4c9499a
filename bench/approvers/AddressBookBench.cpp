// Grouping and searching the address book by pinyin, and opening the agent picker from its kept
// copy, with a generated directory of 20,000 people; one Tab past the picker's list of 2,000.
// Run offscreen: QT_QPA_PLATFORM=offscreen build/bench/bench_approvers

#include "StaffDirectory.h"
#include "approvers/AddressBook.h"
#include "approvers/AgentKYPViewController.h"
#include "approvers/PinyinIndex.h"
#include "core/ApiRequest.h"
#include "ui/NavigationController.h"
#include "ui/RecordCache.h"
#include "ui/SearchBar.h"
#include "ui/TabOrder.h"
#include "ui/TableView.h"
#include "ui/TextField.h"
#include "ui/Window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

// Size of the generated directory shared by the grouping, search and open benchmarks; the Tab
// benchmark builds its own list of 2,000 instead.
constexpr int kPeople = 20000;

// Function-local static, so the directory is generated once, on the first call, and every later
// benchmark reuses the same array.
const QJsonArray& directory() {
    static const QJsonArray staff = devserver::staffDirectory(kPeople);
    return staff;
}

// Holds each person's "username" in directory order; a person without one gives an empty string
// rather than being skipped.
const QStringList& names() {
    static const QStringList all = [] {
        QStringList out;
        for (const QJsonValue& person : directory())
            out << person.toObject().value("username").toString();
        return out;
    }();
    return all;
}

// What a person types, one keystroke at a time.
const QStringList& keystrokes(const QString& query) {
    // Keyed by the whole query, so each captured query has its prefix list built once and later
    // benchmarks that use the same query reuse it.
    static QHash<QString, QStringList> cache;
    auto it = cache.find(query);
    if (it == cache.end()) {
        QStringList steps;
        // Builds one prefix per keystroke, for example "zw" gives {"z", "zw"}.
        for (int i = 1; i <= query.size(); ++i)
            steps << query.left(i);
        it = cache.insert(query, steps);
    }
    return *it;
}

void BM_BuildGroupsIndexAndKeys(benchmark::State& state) {
    for (auto _ : state) {
        // The index is constructed inside the timed loop, so each iteration times building groups
        // and keys from all names; using keys().size() keeps the result from being optimised away.
        PinyinIndex index(names());
        benchmark::DoNotOptimize(index.keys().size());
    }
}
BENCHMARK(BM_BuildGroupsIndexAndKeys)->Unit(benchmark::kMillisecond);

// Built once, before the search loops start timing, so the search benchmarks measure lookups only.
const PinyinIndex& builtIndex() {
    static const PinyinIndex index(names());
    return index;
}

// One keystroke: the search of the text typed so far.
void BM_SearchKeystroke(benchmark::State& state, const QString& query) {
    const PinyinIndex& index = builtIndex();
    const QStringList& steps = keystrokes(query);
    // Cycles through the prefixes: for "zhangwei" it searches "z", "zh", …, "zhangwei" and then
    // wraps to "z", so the average covers every prefix length.
    qsizetype step = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(index.search(steps[step]).size());
        step = (step + 1) % steps.size();
    }
}
// Three kinds of query: a Han character matched inside names, a full pinyin spelling, and initials
// only.
BENCHMARK_CAPTURE(BM_SearchKeystroke, substring, QStringLiteral("伟"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SearchKeystroke, full_pinyin, QStringLiteral("zhangwei"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SearchKeystroke, initials, QStringLiteral("zw"))->Unit(benchmark::kMicrosecond);

// The baseline: every name through ICU again at every keystroke.
void BM_TransliterateEveryNamePerKeystroke(benchmark::State& state, const QString& query) {
    // Every iteration transliterates all 20,000 names, so this is the cost the prebuilt index
    // avoids on each keystroke.
    PinyinTransliterator& transliterator = PinyinTransliterator::shared();
    const QStringList& steps = keystrokes(query);
    qsizetype step = 0;
    for (auto _ : state) {
        const QString text = steps[step];
        int found = 0;
        for (const QString& name : names()) {
            QString spelled = transliterator.transliterate(name).toLower();
            // Spaces are stripped so that typed pinyin, which has none, can match across syllable
            // boundaries.
            spelled.remove(QLatin1Char(' '));
            if (spelled.contains(text) || name.contains(text, Qt::CaseInsensitive))
                ++found;
        }
        benchmark::DoNotOptimize(found);
        step = (step + 1) % steps.size();
    }
}
// Capped at three iterations because each one transliterates the whole directory.
BENCHMARK_CAPTURE(BM_TransliterateEveryNamePerKeystroke, full_pinyin, QStringLiteral("zhangwei"))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// Opening the agent picker when the directory is kept: the screen loads, groups and shows its rows.
void BM_OpenCachedAddressBook(benchmark::State& state) {
    QTemporaryDir folder;
    // The cache root and base URL must be set before RecordCache::create, which takes the base
    // URL.
    ui::RecordCache::setRootFolder(folder.path());
    setBaseURL(QStringLiteral("http://127.0.0.1:9/NotesAPI"));
    {
        auto cache = ui::RecordCache::create(AgentKYPViewController::cacheName, baseURL());
        cache->write(AgentKYPViewController::cacheKey,
                     QJsonDocument(directory()).toJson(QJsonDocument::Compact));
    }
    for (auto _ : state) {
        auto picker = std::make_unique<AgentKYPViewController>();
        picker->resize(375, 724);
        picker->loadViewIfNeeded();
        picker->tableView()->layoutIfNeeded();
        benchmark::DoNotOptimize(picker->addressSource().size());
        // Destroying the picker is kept out of the timing, so only load, grouping and layout are
        // measured.
        state.PauseTiming();
        picker.reset();
        state.ResumeTiming();
    }
    // Clears the root before `folder` is deleted at the end of the function, so later code does
    // not point at a removed directory.
    ui::RecordCache::setRootFolder({});
}
BENCHMARK(BM_OpenCachedAddressBook)->Unit(benchmark::kMillisecond);

// The agent picker over a kept directory of 2,000 people, shown in a window.
class ShownAgentPicker {
public:
    // The order matters: the root and base URL are set before the cache is created, and the
    // directory is written before the picker is constructed, so the picker finds it already kept
    // when it loads.
    ShownAgentPicker() {
        ui::RecordCache::setRootFolder(folder_.path());
        setBaseURL(QStringLiteral("http://127.0.0.1:9/NotesAPI"));
        auto cache = ui::RecordCache::create(AgentKYPViewController::cacheName, baseURL());
        cache->write(AgentKYPViewController::cacheKey,
                     QJsonDocument(devserver::staffDirectory(2000)).toJson(QJsonDocument::Compact));
        picker_ = new AgentKYPViewController;
        window_.setRootViewController(new ui::NavigationController(picker_));
        window_.show();
        window_.activateWindow();
        // Focus only moves inside an active window, so the window is activated and pending events
        // are processed before any Tab is measured.
        QApplication::setActiveWindow(&window_);
        QApplication::processEvents();
        picker_->tableView()->layoutIfNeeded();
    }
    // Members are destroyed in reverse declaration order, so window_ and its picker go before
    // folder_ deletes the temporary directory.
    ~ShownAgentPicker() { ui::RecordCache::setRootFolder({}); }
    QWidget* window() { return &window_; }
    QWidget* searchField() const { return picker_->searchBar()->textField(); }
    QWidget* screen() const { return picker_; }

private:
    // Declared first so it is destroyed last, after the window that uses the cache stored in it.
    QTemporaryDir folder_;
    ui::Window window_;
    AgentKYPViewController* picker_ = nullptr;
};

// One Tab from the screen's last control above the list (the banner of picked names) past the list
// to the navigation bar, or Shift+Tab back.
void BM_TabPastAddressBook(benchmark::State& state, bool next) {
    ShownAgentPicker shown;
    QWidget* beforeList = shown.searchField();
    beforeList->setFocus(Qt::TabFocusReason);
    QWidget* afterList = nullptr;
    // Tabs forward up to four times from the search field: each widget still inside the picker
    // screen becomes the last control before the list, and the first widget outside it is taken as
    // the one after the list; if none is reached, afterList stays null.
    for (int step = 0; step < 4 && !afterList; ++step) {
        ui::TabOrder::move(shown.window(), true);
        QWidget* reached = QApplication::focusWidget();
        if (reached && shown.screen()->isAncestorOf(reached))
            beforeList = reached;
        else
            afterList = reached;
    }
    // Tab goes from the last in-screen control to the first one outside it; Shift+Tab goes the
    // opposite way.
    QWidget* from = next ? beforeList : afterList;
    QWidget* to = next ? afterList : beforeList;
    for (auto _ : state) {
        // Focus is put back untimed, so each timed move starts from the same widget.
        state.PauseTiming();
        from->setFocus(Qt::OtherFocusReason);
        state.ResumeTiming();
        ui::TabOrder::move(shown.window(), next);
    }
    // Only the final move is checked; a probe that found no widget after the list also reports an
    // error.
    if (!to || QApplication::focusWidget() != to)
        state.SkipWithError("Tab did not step past the list");
}
BENCHMARK_CAPTURE(BM_TabPastAddressBook, tab, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_TabPastAddressBook, shift_tab, false)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // ICU builds its Han-Latin rules once per run, at the first list.
    QElapsedTimer icu;
    icu.start();
    // Transliterating one character forces ICU's one-time setup here, so it is printed on its own
    // and not charged to the first benchmark.
    PinyinTransliterator::shared().transliterate(QStringLiteral("张"));
    std::printf("ICU start-up (once per run): %lld ms\n", static_cast<long long>(icu.elapsed()));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
