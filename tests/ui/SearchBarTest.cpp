/*
 * Takes a search bar through a full edit. The begin-editing callback shows a cancel button that
 * narrows the text field. Typed text and input-method text each report a change, and tapping
 * cancel hides the button, clears the text and ends editing. Text set from code is expected to
 * report no change.
 */
#include "ui/SearchBar.h"
#include "ui/Button.h"
#include "ui/TextField.h"

#include "support/TestHome.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QInputMethodEvent>
#include <QTest>

namespace {

TEST(SearchBar, ReportsUserChangesBeginAndCancel) {
    test::TestHome home;
    QWidget screen;
    screen.resize(375, 812);
    auto* bar = new ui::SearchBar(&screen);
    bar->setGeometry(0, 88, 375, 60);
    bar->setPlaceholder("搜索");
    QStringList events;
    bar->setOnBeginEditing([&] {
        events << "begin";
        bar->setShowsCancelButton(true);
        bar->setCancelButtonTitle(" 取 消 ");
    });
    bar->setOnTextChanged([&](const QString& text) { events << "text:" + text; });
    bar->setOnCancel([&] {
        events << "cancel";
        bar->setShowsCancelButton(false);
        bar->setText("");
        bar->endEditing();
    });
    screen.show();
    // The window is activated before the field is asked to take focus.
    QApplication::setActiveWindow(&screen);

    EXPECT_EQ(bar->placeholder(), "搜索");
    EXPECT_FALSE(bar->cancelButton()->isVisible());
    // The width is taken while the cancel button is hidden, so the test can later show that the
    // button takes space from the field.
    const int fullWidth = bar->textField()->width();

    ASSERT_TRUE(bar->textField()->becomeFirstResponder());
    EXPECT_TRUE(bar->cancelButton()->isVisible());
    EXPECT_EQ(bar->cancelButtonTitle(), " 取 消 ");
    EXPECT_LT(bar->textField()->width(), fullWidth);
    // The field ends at or before the button's left edge, so the two never overlap.
    EXPECT_LE(bar->textField()->geometry().right(), bar->cancelButton()->geometry().left());

    QTest::keyClicks(bar->textField(), "zs");
    // A composition reports the text as shown, marked letters included.
    QInputMethodEvent composing("zhang", {});
    // The preedit text "zhang" is reported appended to "zs", and the committed character then
    // replaces it.
    QApplication::sendEvent(bar->textField(), &composing);
    QInputMethodEvent committed;
    committed.setCommitString("张");
    QApplication::sendEvent(bar->textField(), &committed);
    // This change does not appear in the expected events, because setText from code reports no
    // change.
    bar->setText("by code");

    bar->cancelButton()->tap();
    // The cancel handler's setText("") is also missing from the list, for the same reason.
    EXPECT_EQ(events, QStringList({"begin", "text:z", "text:zs", "text:zszhang", "text:zs张", "cancel"}));
    EXPECT_FALSE(bar->cancelButton()->isVisible());
    EXPECT_FALSE(bar->isEditing());
    EXPECT_EQ(bar->text(), "");
}

} // namespace
