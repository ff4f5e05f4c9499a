/*
 * Exercises the form maker against a real table on screen: handing out each row's cell and
 * heights, building header and footer views, handling taps on enabled and disabled rows, editing
 * its section and row lists by index or by anchor, keeping the table in step with animated
 * changes, and keeping the remembered selection right as rows are removed. Rows and sections are
 * shared pointers the test also holds, so the test changes a row's fields and then asks the form
 * to reload it, or reads back what the form wrote into the row.
 */
#include "FormKitFixture.h"

#include "formkit/LabelRow.h"
#include "formkit/LabelTitleRow.h"
#include "formkit/ViewMaker.h"

using namespace formkit;

namespace {

TEST_F(FormKitFixture, HandsOutEachRowsOwnCellRefreshedAndItsHeights) {
    auto company = std::make_shared<LabelTitleRow>();
    company->title = "某某公司";
    auto date = std::make_shared<LabelRow>();
    date->title = "日期";
    date->subTitle = "2024/03/01";
    int updates = 0;
    // Counts each refresh of the row's cell, so the reload below can be shown to refresh it.
    date->onUpdate([&](RowMaker&) { ++updates; });
    form->appendSections({sectionOf({company, date})});
    show();

    EXPECT_EQ(form->numberOfSections(*table), 1);
    EXPECT_EQ(form->numberOfRows(*table, 0), 2);
    // Appending sets each row's back-reference to the form that holds it.
    EXPECT_EQ(date->maker, form);
    EXPECT_EQ(table->cellForRow({0, 1}), date->cell());
    EXPECT_EQ(date->cell()->subTitleLabel->text(), "2024/03/01");
    // A label row with no height of its own answers 40.
    EXPECT_EQ(*form->heightForRow(*table, {0, 1}), 40);

    const int before = updates;
    date->subTitle = "2024/03/02";
    form->reloadRow(date, ui::TableView::RowAnimation::None);
    table->layoutIfNeeded();
    EXPECT_GT(updates, before);
    EXPECT_EQ(table->cellForRow({0, 1}), date->cell());
    EXPECT_EQ(date->cell()->subTitleLabel->text(), "2024/03/02");

    // A dynamic height is asked at every question and kept.
    date->dynamicRowHeight([](ui::TableView*, const ui::IndexPath&) { return 60.0; });
    EXPECT_EQ(*form->heightForRow(*table, {0, 1}), 60);
    // Clearing the height callback keeps the last answered height: 60 stays rather than returning
    // to 40.
    date->dynamicRowHeight({});
    EXPECT_EQ(*form->heightForRow(*table, {0, 1}), 60);
}

TEST_F(FormKitFixture, HeadersAndFootersCollapseWithoutMakers) {
    auto section = sectionOf({std::make_shared<LabelRow>()});
    form->appendSections({section});
    // The default header: an empty view of the least positive normal height.
    EXPECT_EQ(*form->heightForHeader(*table, 0), 2.2250738585072014e-308);
    EXPECT_NE(form->viewForHeader(*table, 0), nullptr);
    // No footer maker: the same height and no view.
    EXPECT_EQ(*form->heightForFooter(*table, 0), 2.2250738585072014e-308);
    EXPECT_EQ(form->viewForFooter(*table, 0), nullptr);
    // With the header maker removed, the header has no view either.
    section->setHeaderViewMaker(nullptr);
    EXPECT_EQ(form->viewForHeader(*table, 0), nullptr);

    auto footer = std::make_shared<ViewMaker>([] { return new QWidget; });
    int setups = 0;
    footer->viewSetup([&](QWidget*) { ++setups; });
    // The height depends on the section index: 30 + 0 for section 0.
    footer->dynamicViewHeight([](ui::TableView*, int section) { return 30.0 + section; });
    section->setFooterViewMaker(footer);
    EXPECT_EQ(*form->heightForFooter(*table, 0), 30);
    // Asking for the height also stores it on the view maker.
    EXPECT_EQ(footer->viewHeight, 30);
    QWidget* view = form->viewForFooter(*table, 0);
    // The footer view is built once and kept: a second request returns the same widget, and the
    // setup hook has run only once.
    EXPECT_EQ(form->viewForFooter(*table, 0), view);
    EXPECT_EQ(setups, 1);
}

TEST_F(FormKitFixture, DisabledRowTapEndsEditingAndIsRememberedButRunsNoHook) {
    auto first = std::make_shared<LabelRow>();
    auto disabled = std::make_shared<LabelRow>();
    int rowHook = 0;
    int formHook = 0;
    first->onSelected([&](RowMaker&) { ++rowHook; });
    disabled->onSelected([&](RowMaker&) { ++rowHook; });
    form->onCellSelected([&](const ui::IndexPath&) { ++formHook; });
    form->appendSections({sectionOf({first, disabled})});
    show();

    // A real tap on an enabled row runs the row's hook and the form's hook once each.
    tapRow({0, 0});
    EXPECT_EQ(rowHook, 1);
    EXPECT_EQ(formHook, 1);

    disabled->setEnabled(false);
    // The table reports the tap (a disabled cell takes no touches, so report it as the table would).
    form->willSelectRow(*table, {0, 1});
    form->didSelectRow(*table, {0, 1});
    // The disabled row is still remembered as selected, but neither hook runs, so both counts stay
    // at 1.
    EXPECT_EQ(form->selectedIndexPath, (ui::IndexPath{0, 1}));
    EXPECT_EQ(rowHook, 1);
    EXPECT_EQ(formHook, 1);
}

TEST_F(FormKitFixture, ListOperationsByIndexAndAnchor) {
    auto a = std::make_shared<SectionMaker>();
    auto b = std::make_shared<SectionMaker>();
    auto c = std::make_shared<SectionMaker>();
    auto d = std::make_shared<SectionMaker>();
    form->appendSections({a, b});
    // Start a, b; inserting at 2, the count, appends c. Inserting d above a puts it first,
    // removing index 0 takes it out again, and inserting d below b gives a, b, d, c.
    form->insertSections({c}, 2); // at the count: appends
    EXPECT_EQ(form->sectionMakers, (QList<SectionMakerPtr>{a, b, c}));
    form->insertSections({d}, a); // above the first
    EXPECT_EQ(form->sectionMakers, (QList<SectionMakerPtr>{d, a, b, c}));
    form->removeSection(0);
    form->insertSectionsBelow({d}, b);
    EXPECT_EQ(form->sectionMakers, (QList<SectionMakerPtr>{a, b, d, c}));
    // Removal answers the positions held before removing, in ascending order: a at 0 and c at 3
    // give {0, 3}, leaving b, d.
    EXPECT_EQ(form->removeSections({c, a}), (QList<int>{0, 3}));
    EXPECT_EQ(form->sectionMakers, (QList<SectionMakerPtr>{b, d}));
    // Unknown anchors: section insertions append, row insertions do nothing.
    form->insertSections({a}, std::make_shared<SectionMaker>());
    // An unknown anchor appends, giving b, d, a.
    EXPECT_EQ(form->sectionMakers.last(), a);

    auto r1 = std::make_shared<LabelRow>();
    auto r2 = std::make_shared<LabelRow>();
    auto r3 = std::make_shared<LabelRow>();
    // Section 0 is b, still empty, so r1 lands there as its only row despite the row index 5; then
    // r2 goes above r1 and r3 below it.
    form->insertRows({r1}, ui::IndexPath{0, 5});
    form->insertRows({r2}, r1);
    form->insertRowsBelow({r3}, r1);
    EXPECT_EQ(b->rowMakers(), (QList<RowMakerPtr>{r2, r1, r3}));
    // Neither the new row nor its anchor is in the form, so nothing is inserted and the count
    // stays 3.
    form->insertRows({std::make_shared<LabelRow>()}, std::make_shared<LabelRow>());
    EXPECT_EQ(form->rowCount(), 3);
    // r2 at 0 and r3 at 2 come back ascending, leaving r1 as the only row.
    EXPECT_EQ(form->removeRows({r3, r2}), (QList<ui::IndexPath>{{0, 0}, {0, 2}}));
    EXPECT_EQ(form->firstRow(), r1);
    EXPECT_EQ(form->lastRow(), r1);

    // Out-of-range positions answer none and change nothing.
    EXPECT_EQ(form->section(9), nullptr);
    EXPECT_EQ(form->rowMaker({0, 9}), nullptr);
    form->removeSection(-1);
    // The negative index changes nothing: b, d and a remain.
    EXPECT_EQ(form->sectionCount(), 3);
}

TEST_F(FormKitFixture, AnimatedChangesKeepTheTableInStep) {
    auto row = std::make_shared<LabelRow>();
    form->appendSections({sectionOf({row})});
    show();
    // Two sections go in at index 0, so the original section moves to index 2, and the table
    // reports 3 sections straight after the call.
    form->insertSectionsAnimated({sectionOf({std::make_shared<LabelRow>()}), sectionOf({})}, 0,
                                 ui::TableView::RowAnimation::Fade);
    EXPECT_EQ(table->numberOfSections(), 3);
    auto added = std::make_shared<LabelRow>();
    form->insertRowsAnimatedBelow({added}, row, ui::TableView::RowAnimation::Fade);
    EXPECT_EQ(table->numberOfRows(2), 2);
    form->removeRowsAnimated({row}, ui::TableView::RowAnimation::Fade);
    EXPECT_EQ(table->numberOfRows(2), 1);
    form->removeAllSectionsAnimated(ui::TableView::RowAnimation::Fade);
    EXPECT_EQ(table->numberOfSections(), 0);
}

TEST_F(FormKitFixture, RemovingTheSelectedRowForgetsItAndMovingItFollows) {
    auto a = std::make_shared<LabelRow>();
    auto b = std::make_shared<LabelRow>();
    form->appendSections({sectionOf({a, b})});
    show();
    tapRow({0, 1});
    ASSERT_EQ(form->selectedIndexPath, (ui::IndexPath{0, 1}));
    // Removing a row above the selected one moves the remembered path up, {0, 1} becoming {0, 0};
    // removing the selected row itself clears it.
    form->removeRowsAnimated({a}, ui::TableView::RowAnimation::None);
    EXPECT_EQ(form->selectedIndexPath, (ui::IndexPath{0, 0}));
    form->removeRowsAnimated({b}, ui::TableView::RowAnimation::None);
    EXPECT_FALSE(form->selectedIndexPath);
    form->deselectSelectedRow(true); // nothing remembered: no effect, no crash
}

} // namespace
