#include "formkit/FormMaker.h"
#include "formkit/LabelRow.h"
#include "formkit/SectionMaker.h"
#include "formkit/TextFieldCell.h"
#include "formkit/TextFieldRow.h"
#include "support/Driver.h"
#include "ui/Button.h"
#include "ui/RunLoop.h"
#include "ui/TableView.h"
#include "ui/ViewController.h"
#include "ui/Window.h"

#include <QApplication>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <memory>

using namespace formkit;

namespace {

// Forty text rows, with a read-only row taller than the window after the 21st.
class LongForm : public ui::ViewController {
public:
    static constexpr int kFields = 40;
    ui::TableView* table = nullptr;
    QList<std::shared_ptr<TextFieldRow>> fields;

    QWidget* field(int index) const { return fields[index]->cell()->textField; }

protected:
    void viewDidLoad() override {
        table = new ui::TableView(ui::TableView::Style::Plain, this);
        auto* form = new FormMaker(table, this);
        QList<RowMakerPtr> rows;
        for (int i = 0; i < kFields; ++i) {
            auto row = std::make_shared<TextFieldRow>();
            row->title = QStringLiteral("第%1项").arg(i + 1);
            fields << row;
            rows << row;
            if (i == 20) {
                auto note = std::make_shared<LabelRow>();
                note->title = QStringLiteral("说明");
                note->rowHeight = 1500;
                rows << note;
            }
        }
        form->appendSections({SectionMaker::make(rows)});
        fillSafeArea(table);
        table->reloadData();
    }
};

class FormKeyboardOrderTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui::RunLoop::useVirtualClock(QDateTime(QDate(2024, 3, 1), QTime(9, 0), Qt::UTC));
        window = std::make_unique<ui::Window>(QSize(320, 568));
        form = new LongForm;
        window->setRootViewController(form);
        window->makeKeyAndVisible();
        driver = test::Driver(window.get());
        test::Driver::activate(window.get());
    }
    void TearDown() override {
        window.reset();
        ui::RunLoop::useWallClock();
    }

    // A finger drags the form to its end and back to its top.
    void scrollToTheEndAndBack() {
        ui::TableView* table = form->table;
        for (int i = 0; i < 40 && table->contentOffset().y() < table->maxOffset(); ++i) {
            ASSERT_TRUE(driver.drag(table, {0, -250}));
            test::Driver::advance(1);
        }
        ASSERT_EQ(table->contentOffset().y(), table->maxOffset());
        for (int i = 0; i < 40 && table->contentOffset().y() > table->minOffset(); ++i) {
            ASSERT_TRUE(driver.drag(table, {0, 250}));
            test::Driver::advance(1);
        }
        ASSERT_EQ(table->contentOffset().y(), table->minOffset());
    }

    // Presses the key `times` times and answers the index of each field the focus lands on (-1 for
    // any other control), failing for each one not shown whole when it has the focus.
    QList<int> fieldsReached(int times, bool backwards) {
        QList<int> reached;
        for (int i = 0; i < times; ++i) {
            driver.press(backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                         backwards ? Qt::ShiftModifier : Qt::NoModifier);
            QWidget* focused = QApplication::focusWidget();
            int index = -1;
            for (int f = 0; f < LongForm::kFields; ++f)
                if (form->field(f) == focused)
                    index = f;
            reached << index;
            EXPECT_TRUE(test::Driver::shownWhole(focused)) << "on field " << index;
        }
        return reached;
    }
    static QList<int> range(int from, int to) {
        QList<int> indices;
        for (int i = from; from <= to ? i <= to : i >= to; from <= to ? ++i : --i)
            indices << i;
        return indices;
    }

    std::unique_ptr<ui::Window> window;
    LongForm* form = nullptr;
    test::Driver driver{nullptr};
};

// Rows that left the shown range are put aside out of view: Tab and Shift+Tab never land there, and
// go through every row in order, past the tall row and round the form, each brought into view.
TEST_F(FormKeyboardOrderTest, TabAndShiftTabReachEveryRowInOrderEachInView) {
    scrollToTheEndAndBack();
    EXPECT_EQ(fieldsReached(40, false), range(0, 39));
    EXPECT_EQ(fieldsReached(1, false), range(0, 0)) << "round to the top";
    EXPECT_EQ(fieldsReached(1, true), range(39, 39)) << "round to the end";
    EXPECT_EQ(fieldsReached(39, true), range(38, 0));

    // The wheel takes the focused row out of view: Tab goes on from it.
    EXPECT_EQ(fieldsReached(5, false), range(1, 5));
    QWheelEvent wheel(QPointF(100, 100), QPointF(), QPoint(0, -1200), QPoint(0, -1440), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(form->table->viewport(), &wheel);
    test::Driver::settle();
    ASSERT_FALSE(form->table->isPlaced(form->field(5)));
    EXPECT_EQ(fieldsReached(1, false), range(6, 6));
}

// A read-only form of thirty lines under a button: no row holds a control.
class ReadOnlyForm : public ui::ViewController {
public:
    ui::TableView* table = nullptr;
    ui::Button* query = nullptr;

protected:
    void viewDidLoad() override {
        query = new ui::Button(this);
        query->setTitle(QStringLiteral("查询"));
        query->setGeometry(20, 60, 200, 44);
        table = new ui::TableView(ui::TableView::Style::Plain, this);
        table->setGeometry(0, 120, 320, 448);
        auto* form = new FormMaker(table, this);
        QList<RowMakerPtr> rows;
        for (int i = 0; i < 30; ++i) {
            auto line = std::make_shared<LabelRow>();
            line->title = QStringLiteral("第%1行").arg(i + 1);
            rows << line;
        }
        form->appendSections({SectionMaker::make(rows)});
        table->reloadData();
    }
};

// Tab looks through the rows out of view for a control and, finding none, leaves the list where the
// finger left it.
TEST(FormKeyboardOrderReadOnlyTest, TabPassesAListWithoutControlsAndLeavesItWhereItWas) {
    ui::RunLoop::useVirtualClock(QDateTime(QDate(2024, 3, 1), QTime(9, 0), Qt::UTC));
    {
        ui::Window window(QSize(320, 568));
        auto* form = new ReadOnlyForm;
        window.setRootViewController(form);
        window.makeKeyAndVisible();
        test::Driver driver(&window);
        test::Driver::activate(&window);
        ASSERT_TRUE(driver.drag(form->table, {0, -150}));
        test::Driver::advance(1);
        const double offset = form->table->contentOffset().y();
        ASSERT_GT(offset, 0);
        for (const bool backwards : {false, true}) {
            driver.press(backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                         backwards ? Qt::ShiftModifier : Qt::NoModifier);
            EXPECT_EQ(QApplication::focusWidget(), form->query);
            EXPECT_EQ(form->table->contentOffset().y(), offset);
        }
    }
    ui::RunLoop::useWallClock();
}

} // namespace
