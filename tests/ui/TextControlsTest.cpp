/*
 * Covers Label drawing, TextLimit's counting of visible characters as fields and views cut pasted
 * or committed text, TextField and TextView edit hooks, focus and Tab order, the text view's
 * counter, thin scroll indicator and whole-line layout, and Keyboard's show and hide announcements
 * for input and accessory views. Input comes either as raw Qt events (input-method events built by
 * compose and commit, key clicks, wheel and drop events) or through test::Driver on a shown
 * window. Drawing is judged by rendering into an image and scanning its pixels for red, dark or
 * saturated ink.
 */
#include "support/Driver.h"
#include "ui/Button.h"
#include "ui/Keyboard.h"
#include "ui/Label.h"
#include "ui/ScrollIndicator.h"
#include "ui/Style.h"
#include "ui/TextField.h"
#include "ui/TextLimit.h"
#include "ui/TextView.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QWheelEvent>

using ui::Keyboard;
using ui::Label;
using ui::ScrollIndicator;
using ui::TextField;
using ui::TextView;

namespace {

// Preedit text only, with no commit, as an input method sends while composing; the control shows
// it as marked text, not as typed text.
void compose(QWidget* target, const QString& preedit) {
    QInputMethodEvent event(preedit, {});
    QApplication::sendEvent(target, &event);
}

// A commit string with empty preedit, which ends any composition and inserts the text.
void commit(QWidget* target, const QString& text) {
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(target, &event);
}

// The lowest row holding a clearly red pixel, or -1.
int lowestRedRow(const QImage& image) {
    // Scans from the bottom row up, so the first hit is the lowest. The thresholds skip
    // anti-aliased edges blended with white, whose green and blue run high.
    for (int y = image.height() - 1; y >= 0; --y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 80 && c.blue() < 80)
                return y;
        }
    return -1;
}

// The rows holding dark ink (the field's black text), top to bottom; empty when none.
std::pair<int, int> darkInkRows(const QImage& image) {
    // In each row one dark pixel is enough, so the inner loop breaks early. top keeps the first
    // dark row and bottom the last; both stay -1 when no row is dark.
    int top = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (const QColor c = image.pixelColor(x, y); c.lightness() < 100) {
                top = top < 0 ? y : top;
                bottom = y;
                break;
            }
    return {top, bottom};
}

} // namespace

TEST(LabelTest, MarkupShowsAsItsOwnCharacters) {
    Label label;
    label.setText("<b>x</b>");
    label.resize(300, 30);
    // The markup is shown as typed, and the size hint equals the advance of those eight
    // characters.
    EXPECT_EQ(label.shownText(), "<b>x</b>");
    const QFontMetricsF metrics(label.font());
    EXPECT_NEAR(label.sizeHint().width(), metrics.horizontalAdvance("<b>x</b>"), 1.0);
}

TEST(LabelTest, OverflowIsCutAtTheTailAndTextColourCanBeUnset) {
    Label label("一二三四五六七八九十一二三四五六七八九十");
    label.resize(100, 30);
    const QString shown = label.shownText();
    EXPECT_TRUE(shown.endsWith("…"));
    // At 100 points the twenty characters are cut at the tail. What remains before the ellipsis
    // must be a prefix of the full text.
    EXPECT_TRUE(label.text().startsWith(shown.chopped(1)));

    label.setNumberOfLines(0);
    EXPECT_EQ(label.shownText(), label.text());
    // Zero lines shows the text whole and wrapped, so a narrower width needs more height.
    EXPECT_GT(label.heightForWidth(100), label.heightForWidth(1000));

    EXPECT_FALSE(label.textColor().has_value());
    label.setTextColor(Qt::black);
    EXPECT_EQ(label.textColor(), QColor(Qt::black));
    // Unsetting clears the colour back to none rather than to some default colour.
    label.unsetTextColor();
    EXPECT_FALSE(label.textColor().has_value());
}

TEST(LabelTest, StyledRunWithNegativeBaselineOffsetPaintsThreePointsLower) {
    auto lowestStar = [](double offset) {
        Label label;
        label.setStyledText(
            ui::StyledText().append("名称", QColor(0, 0, 255)).append("*", QColor(255, 0, 0), {}, offset));
        label.resize(120, 40);
        QImage image(label.size(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        label.render(&image);
        return lowestRedRow(image);
    };
    const int plain = lowestStar(0);
    ASSERT_GE(plain, 0);
    // The star is drawn at baseline offsets 0 and -3, and at -3 its lowest red row must be exactly
    // 3 pixels lower.
    EXPECT_EQ(lowestStar(-3), plain + 3);
}

// An emoji typed into a field or sent by the server draws in colour, not as an empty box in the text
// colour: the set-up installs a colour emoji font for the fallback to find.
TEST(LabelTest, EmojiDrawInColour) {
    Label label;
    label.setText(QStringLiteral("😀🚚"));
    label.setTextColor(Qt::black);
    label.resize(120, 40);
    QImage image(label.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    label.render(&image);
    // Counts pixels with HSV saturation above 100. Black text on white has none, so more than 40
    // means the glyphs drew in colour.
    int coloured = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (QColor(image.pixel(x, y)).hsvSaturation() > 100)
                ++coloured;
    EXPECT_GT(coloured, 40);
}
// One paste case: the limit (0 for none), the pasted text, what should remain, and whether the
// over-limit callback fires with the limit.
struct LimitCase {
    const char* name;
    int limit;
    QString pasted;
    QString expected;
    bool reported;
};

TEST(TextLimitTest, PasteIsCutByVisibleCharactersInFieldAndView) {
    const QString family = QString::fromUtf8("👨‍👩‍👧");
    // Two flags, each two regional indicators of two UTF-16 units, so flags.left(4) is the first
    // flag whole.
    const QString flags = QString::fromUtf8("🇨🇳🇺🇸");
    // A base letter followed by a combining acute accent, which counts as one visible character.
    const QString accented = QString("e") + QChar(0x0301);
    const std::vector<LimitCase> cases = {
        {"exact fit", 5, "12345", "12345", false},
        {"over the limit", 5, "1234567", "12345", true},
        {"family sequence kept whole", 2, "a" + family + "b", "a" + family, true},
        {"flags not split", 1, flags, flags.left(4), true},
        {"flag after an emoji sequence kept whole", 2, family + flags, family + flags.left(4), true},
        {"combining mark stays", 1, accented + "x", accented, true},
        {"no limit", 0, "1234567", "1234567", false},
    };
    // Each case runs against both a TextField and a TextView, so both controls cut text the same
    // way.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QList<int> reports;
        TextField field;
        field.setTextLimit(c.limit, [&](int limit) { reports << limit; });
        field.insert(c.pasted);
        EXPECT_EQ(field.text(), c.expected);
        EXPECT_EQ(reports, c.reported ? QList<int>{c.limit} : QList<int>{});

        reports.clear();
        TextView view;
        view.setTextLimit(c.limit, [&](int limit) { reports << limit; });
        view.insertPlainText(c.pasted);
        EXPECT_EQ(view.text(), c.expected);
        EXPECT_EQ(reports, c.reported ? QList<int>{c.limit} : QList<int>{});
    }
    // The family, the two flags and the accented e count as 4, one per visible character.
    EXPECT_EQ(ui::TextLimit::count(family + flags + accented), 4);
}

TEST(TextLimitTest, CompositionIsNeverCutOnlyTheCommittedText) {
    TextField field;
    TextView view;
    for (QWidget* control : {static_cast<QWidget*>(&field), static_cast<QWidget*>(&view)}) {
        QList<int> reports;
        QString reported;
        if (control == &field) {
            field.setTextLimit(3, [&](int limit) { reports << limit; });
            QObject::connect(&field, &TextField::editingChanged, [&] { reported = field.text(); });
            field.insert("ab");
        } else {
            view.setTextLimit(3, [&](int limit) { reports << limit; });
            QObject::connect(&view, &TextView::didChange, [&] { reported = view.text(); });
            view.insertPlainText("ab");
        }
        auto text = [&] { return control == &field ? field.text() : view.text(); };

        // A composition longer than the limit is shown but neither cut nor reported; the text
        // stays "ab".
        compose(control, "zhongwen");
        EXPECT_EQ(text(), "ab");
        EXPECT_TRUE(reports.isEmpty());
        if (control == &field) {
            EXPECT_TRUE(field.isComposing());
            EXPECT_EQ(field.markedText(), "zhongwen");
        } else {
            EXPECT_TRUE(view.isComposing());
        }

        // Committing two characters into two with a limit of 3 keeps "ab中" and reports 3. The
        // change signal already sees the cut text.
        commit(control, "中文");
        EXPECT_EQ(text(), "ab中");
        EXPECT_EQ(reports, QList<int>{3});
        EXPECT_EQ(reported, "ab中");
    }
}

TEST(TextFieldTest, ShouldChangeSeesTheEditAndCanRefuseIt) {
    TextField field;
    field.setText("abc");
    QList<std::tuple<int, int, QString>> asked;
    // The hook gets the edit's start, the length it replaces and the replacement, and refuses any
    // replacement containing x.
    field.setShouldChangeText([&](int start, int length, const QString& replacement) {
        asked.append({start, length, replacement});
        return !replacement.contains('x');
    });
    QSignalSpy changed(&field, &TextField::editingChanged);

    field.setCursorPosition(1);
    field.insert("Z");
    EXPECT_EQ(field.text(), "aZbc");
    field.end(false);
    // Backspace at the end of "aZbc" asks as (3, 1, "").
    QTest::keyClick(&field, Qt::Key_Backspace);
    EXPECT_EQ(field.text(), "aZb");
    field.insert("x");
    EXPECT_EQ(field.text(), "aZb");
    // The refused insert leaves the caret where it was, at 3.
    EXPECT_EQ(field.cursorPosition(), 3);
    // The next edit starts from the text shown, never from the one refused.
    field.insert("yx");
    EXPECT_EQ(field.text(), "aZb");

    EXPECT_EQ(asked,
              (QList<std::tuple<int, int, QString>>{{1, 0, "Z"}, {3, 1, ""}, {3, 0, "x"}, {3, 0, "yx"}}));
    // Only the two accepted edits ("Z" and the Backspace) signal a change.
    EXPECT_EQ(changed.count(), 2);
}

// The dots of a password stand no taller than the digits they hide.
TEST(TextFieldTest, SecureEntryDotsAreNoLargerThanTheText) {
    // Measures the height of the dark rows inside a 4-point inset, which keeps the field's frame
    // out of the count; 0 means no ink.
    auto inkHeight = [](bool secure) {
        TextField field;
        field.resize(300, 44);
        field.setSecureTextEntry(secure);
        field.setText(QStringLiteral("123456"));
        QImage image(field.size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        field.render(&image);
        const auto [top, bottom] = darkInkRows(image.copy(field.rect().adjusted(4, 4, -4, -4)));
        return top < 0 ? 0 : bottom - top + 1;
    };
    const int digits = inkHeight(false);
    const int dots = inkHeight(true);
    ASSERT_GT(digits, 0);
    EXPECT_GT(dots, 0);
    // With six digits, the dots may be at most three quarters of the digits' ink height.
    EXPECT_LE(dots, digits * 3 / 4) << "dots " << dots << " px high beside digits " << digits << " px";
}

TEST(TextFieldTest, PlaceholderTakesTheAlignmentSetAfterIt) {
    TextField field;
    field.setPlaceholder(QStringLiteral("车牌号码"));
    field.setAlignment(Qt::AlignCenter);
    EXPECT_EQ(field.placeholderLabel()->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
}

// updateText("hello") matches the current text, so nothing is written and textChanged stays
// silent.
TEST(TextFieldTest, UpdateTextWritesOnlyADifferentTextAndKeepsTheCaret) {
    TextField field;
    field.setText("hello");
    field.setCursorPosition(2);
    QSignalSpy written(&field, &QLineEdit::textChanged);
    field.updateText("hello");
    EXPECT_EQ(written.count(), 0);
    field.updateText("hello world");
    EXPECT_EQ(field.cursorPosition(), 2);
    // The caret is clamped to the new, shorter text: 2 becomes 1 in "h".
    field.updateText("h");
    EXPECT_EQ(field.cursorPosition(), 1);
}

// Only code writes a field that a picker fills: keys, Backspace, a paste, a drop and an input
// method's commit or marked text all leave it as it is, whether Tab or a tap gave it the focus.
TEST(TextFieldTest, APickerFieldTakesNoTextFromTheKeyboardPasteOrDrop) {
    QWidget window;
    window.resize(375, 200);
    auto* before = new TextField(&window);
    before->setGeometry(20, 20, 300, 30);
    auto* field = new TextField(&window);
    field->setGeometry(20, 60, 300, 30);
    field->setText(QStringLiteral("男"));
    field->setFilledByPicker(true);
    QSignalSpy changed(field, &TextField::editingChanged);
    window.show();
    test::Driver driver(&window);

    const auto tryEverything = [&] {
        driver.typeKeys(QStringLiteral("abc\b"));
        driver.paste(QStringLiteral("配偶xyz"));
        QMimeData dragged;
        dragged.setText(QStringLiteral("存qq"));
        QDropEvent drop(QPointF(field->rect().center()), Qt::CopyAction, &dragged, Qt::LeftButton,
                        Qt::NoModifier);
        QApplication::sendEvent(field, &drop);
        compose(field, QStringLiteral("ni"));
        commit(field, QStringLiteral("你"));
    };
    // Focus starts on the field before, so Tab can move it onto the picker field.
    ASSERT_TRUE(driver.type(before, QString()));
    ASSERT_TRUE(driver.tabTo(field));
    tryEverything();
    EXPECT_EQ(field->text(), QStringLiteral("男"));
    EXPECT_EQ(field->displayedText(), QStringLiteral("男"));
    // The second round gives the field focus by a tap instead of Tab.
    ASSERT_TRUE(driver.tap(field));
    ASSERT_TRUE(field->hasFocus());
    tryEverything();
    EXPECT_EQ(field->text(), QStringLiteral("男"));
    EXPECT_EQ(changed.count(), 0);

    // Code can still write the field after all input was refused.
    field->setText(QStringLiteral("女"));
    EXPECT_EQ(field->text(), QStringLiteral("女"));
}

// A field that takes no touches takes no keyboard focus either: Tab and Shift+Tab pass it by. One
// whose taps only fall through to what lies under it still takes the focus.
TEST(TextFieldTest, TabPassesByAFieldThatTakesNoTouches) {
    QWidget window;
    window.resize(375, 200);
    QList<TextField*> fields;
    for (int i = 0; i < 4; ++i) {
        fields.append(new TextField(&window));
        fields[i]->setGeometry(20, 20 + 40 * i, 300, 30);
    }
    // A field that takes no touches is skipped by Tab.
    fields[1]->setUserInteractionEnabled(false);
    // A field whose taps fall through still takes focus; Tab from 0 below must land here.
    fields[2]->setTapsFallThrough(true);
    window.show();
    test::Driver driver(&window);

    ASSERT_TRUE(driver.type(fields[0], QString()));
    EXPECT_FALSE(driver.tabTo(fields[1]));
    // tabTo with true goes backwards; neither direction can stop on fields[1].
    EXPECT_FALSE(driver.tabTo(fields[1], true));
    ASSERT_TRUE(driver.tabTo(fields[3]));
    ASSERT_TRUE(driver.tabTo(fields[0], true));
    driver.press(Qt::Key_Tab);
    EXPECT_TRUE(fields[2]->hasFocus());
    driver.press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(fields[0]->hasFocus());
    driver.typeKeys(QStringLiteral("ab"));
    EXPECT_EQ(fields[0]->text(), QStringLiteral("ab"));
    // Typing reached field 0 and never leaked into the skipped field.
    EXPECT_EQ(fields[1]->text(), QString());

    fields[1]->setUserInteractionEnabled(true);
    // Enabled again, the field is a Tab stop once more.
    EXPECT_TRUE(driver.tabTo(fields[1]));
}

// Tab and Shift+Tab leave a text view for the fields beside it; they type no tab into it.
TEST(TextViewTest, TabLeavesTheViewAndTypesNothing) {
    QWidget window;
    window.resize(375, 200);
    auto* before = new TextField(&window);
    before->setGeometry(20, 20, 300, 30);
    auto* view = new TextView(&window);
    view->setGeometry(20, 60, 300, 80);
    auto* after = new TextField(&window);
    after->setGeometry(20, 150, 300, 30);
    window.show();
    test::Driver driver(&window);

    // After typing, Tab moves on instead of inserting a tab character, as the final text check
    // shows.
    ASSERT_TRUE(driver.type(view, QStringLiteral("原因")));
    driver.press(Qt::Key_Tab);
    EXPECT_TRUE(after->hasFocus());
    ASSERT_TRUE(driver.tabTo(view, true));
    driver.press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_TRUE(before->hasFocus());
    EXPECT_EQ(view->text(), QStringLiteral("原因"));
}

// A disabled text view is no stop for Tab either way, cannot be made to edit, and takes nothing
// typed, pasted or composed; enabled again, it takes them.
TEST(TextViewTest, ADisabledViewTakesNoFocusAndNoTyping) {
    QWidget window;
    window.resize(375, 200);
    auto* before = new TextField(&window);
    before->setGeometry(20, 20, 300, 30);
    auto* view = new TextView(&window);
    view->setGeometry(20, 60, 300, 80);
    view->setText(QStringLiteral("原因"));
    auto* after = new TextField(&window);
    after->setGeometry(20, 150, 300, 30);
    window.show();
    test::Driver driver(&window);
    view->setEnabled(false);

    ASSERT_TRUE(driver.type(before, QString()));
    EXPECT_FALSE(driver.tabTo(view));
    EXPECT_FALSE(driver.tabTo(view, true));
    // A disabled view refuses to become first responder, and setFocus leaves it unfocused.
    EXPECT_FALSE(view->becomeFirstResponder());
    view->setFocus();
    EXPECT_FALSE(view->hasFocus());
    EXPECT_FALSE(view->isEditing());
    driver.typeKeys(QStringLiteral("x"));
    driver.paste(QStringLiteral("y"));
    // A commit sent straight to the view is refused while disabled, just like keys and paste.
    test::Driver::commit(view, QStringLiteral("z"));
    EXPECT_EQ(view->text(), QStringLiteral("原因"));

    view->setEnabled(true);
    ASSERT_TRUE(driver.tabTo(view));
    view->moveCursor(QTextCursor::End);
    driver.typeKeys(QStringLiteral("x"));
    driver.paste(QStringLiteral("y"));
    test::Driver::commit(view, QStringLiteral("z"));
    EXPECT_EQ(view->text(), QStringLiteral("原因xyz"));
}

TEST(TextViewTest, RefusedReturnLeavesTheTextAndAHookMaySetTextItself) {
    TextView view;
    view.setText("line");
    int endRequests = 0;
    // A refused "\n" counts as an end request. For "!" the hook writes its own text through
    // updateText, then refuses the edit.
    view.setShouldChangeText([&](int, int, const QString& replacement) {
        if (replacement == "\n") {
            ++endRequests;
            return false;
        }
        if (replacement == "!") {
            view.updateText("replaced");
            return false;
        }
        return true;
    });
    view.moveCursor(QTextCursor::End);
    // Return is clicked on the viewport and on the view; both must be refused, and at least one
    // must reach the hook.
    QTest::keyClick(view.viewport(), Qt::Key_Return);
    QTest::keyClick(&view, Qt::Key_Return);
    EXPECT_EQ(view.text(), "line");
    EXPECT_GE(endRequests, 1);

    view.insertPlainText("!");
    // The hook's own text wins, not the refused "!".
    EXPECT_EQ(view.text(), "replaced");
}

// The counter grows to the left as its text lengthens, and stays in the corner whole.
TEST(TextViewTest, TheCounterGrowsWithItsTextInTheCorner) {
    QWidget window;
    window.resize(375, 200);
    auto* view = new TextView(&window);
    view->setGeometry(10, 10, 300, 120);
    window.show();
    test::Driver driver(&window);
    for (const QString& count : QStringList{"0/45", "14/45", "145/1450"}) {
        view->counterLabel()->setText(count);
        EXPECT_TRUE(driver.everyTextFits()) << count.toStdString();
        // Each count keeps the counter's right edge 6 points in from the view's right, however
        // long the text.
        EXPECT_EQ(view->counterLabel()->geometry().right(), view->width() - 6) << count.toStdString();
    }
}

// A text longer than the view shows a thin indicator at the view's right edge, never a desktop
// scroll bar; the indicator stops above the counter and the text keeps left of it, which keeps its
// corner whatever the text. The indicator runs from the top of its track to its end as the text scrolls, as
// long as the part of the text shown. The widths are the text row's at 375 and at 320 points.
TEST(TextViewTest, ALongTextShowsAThinIndicatorThatNeverCoversTheCounter) {
    QWidget window;
    window.resize(375, 200);
    auto* view = new TextView(&window);
    view->counterLabel()->setText("43/45");
    window.show();
    test::Driver driver(&window);
    const ScrollIndicator* indicator = view->scrollIndicator();
    QScrollBar* bar = view->verticalScrollBar();
    // Processing events after setValue lets the indicator move before its geometry is read.
    const auto scrollTo = [bar](int value) {
        bar->setValue(value);
        QApplication::processEvents();
    };
    // Total layout lines of every block times the font's line height, giving the laid-out text
    // height.
    const auto textHeight = [view] {
        int lines = 0;
        for (QTextBlock block = view->document()->begin(); block.isValid(); block = block.next())
            lines += block.layout()->lineCount();
        return lines * QFontMetricsF(view->font()).height();
    };

    struct Case {
        const char* what;
        QString text;
        bool overflows;
    };
    // One pass per width, so the corner and indicator rules are checked at both widths.
    for (const int width : {300, 230}) {
        SCOPED_TRACE(width);
        view->setGeometry(10, 10, width, 70);
        QApplication::processEvents();
        const QRect corner = view->counterLabel()->geometry();
        EXPECT_EQ(corner.right(), view->width() - 6);
        for (const Case& c :
             {Case{"short", QStringLiteral("短"), false},
              Case{"many lines", QStringLiteral("加班原因\n").repeated(8), true},
              Case{"one long word", QString(200, QLatin1Char('S')), true},
              Case{"a long reason", QStringLiteral("加班处理设备故障并完成调试验收").repeated(3), true},
              Case{"short again", QStringLiteral("短"), false}}) {
            SCOPED_TRACE(c.what);
            view->setText(c.text);
            QApplication::processEvents();
            EXPECT_FALSE(bar->isVisible());
            EXPECT_FALSE(view->horizontalScrollBar()->isVisible());
            // A maximum of 0 means nothing scrolls sideways, so even a 200-letter word wraps.
            EXPECT_EQ(view->horizontalScrollBar()->maximum(), 0) << "a long word breaks at the edge";
            EXPECT_EQ(indicator->isVisible(), c.overflows);
            EXPECT_EQ(view->counterLabel()->geometry(), corner);
            EXPECT_LT(view->viewport()->geometry().right(), corner.left())
                << "the text keeps left of the counter";
            EXPECT_TRUE(driver.everyTextFits());
            if (!c.overflows)
                continue;
            // The track runs thickness wide, its right edge one point in from the view's right,
            // from y = 2 down to 4 points above the counter's top.
            const QRect track(view->width() - 1 - ScrollIndicator::thickness, 2, ScrollIndicator::thickness,
                              corner.top() - 4);
            QList<QRect> steps;
            // Visits every scroll value, so each step's indicator can be checked against the track
            // and the step before it.
            for (int value = bar->minimum(); value <= bar->maximum(); ++value) {
                scrollTo(value);
                steps << indicator->geometry();
                EXPECT_TRUE(track.contains(steps.last())) << value;
            }
            ASSERT_GE(steps.size(), 2);
            EXPECT_EQ(steps.first().top(), track.top());
            EXPECT_EQ(steps.last().bottom(), track.bottom());
            for (int i = 1; i < steps.size(); ++i)
                EXPECT_GT(steps[i].top(), steps[i - 1].top()) << "the indicator moves with every line";
            // The expected length is the track's height times the share of text the viewport
            // shows, but never less than shortestLength; rounding is allowed 1.5 points.
            const double shown = track.height() * view->viewport()->height() / textHeight();
            EXPECT_NEAR(steps.first().height(), std::max<double>(ScrollIndicator::shortestLength, shown),
                        1.5);
            QTextCursor end(view->document());
            end.movePosition(QTextCursor::End);
            // At the largest scroll value the end of the text lies fully inside the viewport.
            EXPECT_LT(view->cursorRect(end).bottom(), view->viewport()->height())
                << "at the end the last line shows whole";
            // Ctrl+Home moves the caret to the start, which must scroll the view back to its first
            // indicator position.
            QTest::keyClick(view, Qt::Key_Home, Qt::ControlModifier);
            EXPECT_EQ(indicator->geometry(), steps.first()) << "and with the caret's moves";
        }
    }
    view->counterLabel()->setText(QString());
    QApplication::processEvents();
    // With no count the viewport reaches 5 points past width - 1, taking the corner the counter
    // held.
    EXPECT_EQ(view->viewport()->geometry().right(), view->width() - 1 - 5)
        << "without a count the text takes the corner too";

    view->setText(QStringLiteral("加班原因\n").repeated(8));
    scrollTo(0);
    // One notch down (-120) over the text must still scroll the view, though its scroll bar is
    // hidden.
    QWheelEvent wheel(QPointF(50, 40), view->mapToGlobal(QPointF(50, 40)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view->viewport(), &wheel);
    EXPECT_GT(bar->value(), 0) << "the wheel still scrolls the text";
    view->counterLabel()->setText("32/45");
    driver.screenshot(QStringLiteral("textview-thin-indicator"));
}

// A box shows as many whole lines as fit between its insets, never a part of one, whether its text
// fits, runs on and scrolls, or sits at the end; a counter beside the lines keeps them to its left,
// one below them leaves them the box's width. Text that fits shows no indicator; a line more shows
// it. The boxes are the trip place's (55 points), the overtime reason's (70) and a taller one, with a
// counter at the form rows' 17 points and at 12.
TEST(TextViewTest, ABoxShowsItsLinesWholeAndClearOfItsCounter) {
    QWidget window;
    window.resize(375, 200);
    auto* view = new TextView(&window);
    window.show();
    // Joins count copies of one line with newlines, giving exactly count lines.
    const auto lines = [](int count) { return QStringList(count, QStringLiteral("上海Tag")).join('\n'); };
    struct Case {
        const char* what;
        int height;
        int counterSize;
        int lines;          // shown whole
        bool counterBeside; // the counter stands beside the lines shown
    };
    // Each case sets a box height, a counter size, the number of whole lines expected, and whether
    // the text must keep left of the counter.
    for (const Case& c : {Case{"place", 55, 17, 1, true}, Case{"reason", 70, 17, 2, true},
                          Case{"reason, small counter", 80, 12, 2, false}, Case{"tall", 120, 12, 4, true}}) {
        SCOPED_TRACE(c.what);
        view->setGeometry(10, 10, 259, c.height);
        view->counterLabel()->setFont(ui::Style::systemFont(c.counterSize));
        view->counterLabel()->setText(QStringLiteral("30/30"));
        QApplication::processEvents();
        const int textRight = view->viewport()->geometry().right();
        // Whether the text stops left of the counter must match the case; at 80 points with a
        // small counter, the lines take the full width.
        EXPECT_EQ(textRight < view->counterLabel()->x(), c.counterBeside);
        // Exactly the lines that fit, one line more, and a long paragraph that wraps well past the
        // box.
        const std::pair<QString, bool> texts[] = {
            {lines(c.lines), true},
            {lines(c.lines + 1), false},
            {QStringLiteral("加班处理设备故障并完成调试验收").repeated(5), false}};
        for (const auto& [text, fits] : texts) {
            SCOPED_TRACE(text.toStdString());
            view->setText(text);
            // At the start and at the end the box must show exactly c.lines whole lines, with the
            // indicator only for text that overflows.
            for (const auto key : {Qt::Key_Home, Qt::Key_End}) {
                QTest::keyClick(view, key, Qt::ControlModifier);
                EXPECT_TRUE(test::Driver::textBoxReads(view, c.lines));
                EXPECT_EQ(view->scrollIndicator()->isVisible(), !fits);
            }
        }
    }
}

// A view that grows with its text (the record's contact rows) shows every line whole, and still
// does once a border is drawn round it, as in the record's edit mode.
TEST(TextViewTest, AViewThatGrowsWithItsTextShowsEveryLineWholeInsideItsBorder) {
    QWidget window;
    window.resize(375, 200);
    auto* view = new TextView(&window);
    view->setGeometry(10, 10, 200, 40);
    view->setScrollEnabled(false);
    view->setText(QStringLiteral("江苏省南京市玄武区中山路100号\n上海")); // three lines at this width
    window.show();
    // The border is turned on and then off again; both states must still show all three lines
    // whole.
    for (const double border : {0.0, 1.0, 0.0}) {
        SCOPED_TRACE(border);
        view->setBorder(border, Qt::black);
        QApplication::processEvents();
        EXPECT_TRUE(test::Driver::textBoxReads(view, 3));
    }
}

TEST(TextViewTest, PlaceholderFollowsTheTextAndViewGrowsWhenNotScrolling) {
    TextView view;
    view.resize(200, 40);
    view.setPlaceholder("请输入原因");
    view.show();
    EXPECT_TRUE(view.placeholderLabel()->isVisible());
    view.insertPlainText("a");
    EXPECT_FALSE(view.placeholderLabel()->isVisible());
    // Emptying the text brings the placeholder back.
    view.setText("");
    EXPECT_TRUE(view.placeholderLabel()->isVisible());

    view.setScrollEnabled(false);
    const int oneLine = view.height();
    view.setText("1\n2\n3\n4");
    EXPECT_GT(view.height(), oneLine);
    // With scrolling off, the view resizes to the content height of its four lines.
    EXPECT_EQ(view.height(), int(view.contentHeight()));
}

TEST(KeyboardTest, InjectedFramesAndInputViewPanelAnnounceShowAndHide) {
    QList<std::pair<QString, QRectF>> events;
    QObject receiver;
    auto* keyboard = Keyboard::instance();
    QObject::connect(keyboard, &Keyboard::willShow, &receiver, [&](const QRectF& f, double) {
        events.append({"show", f});
    });
    QObject::connect(keyboard, &Keyboard::willHide, &receiver, [&](const QRectF& f, double) {
        events.append({"hide", f});
    });

    // A frame from 476 down to 812 sits on an 812-point screen, so it announces a show. The same
    // frame moved to 812 lies below the screen, so it announces a hide.
    Keyboard::inject(QRectF(0, 476, 375, 336), 0.25);
    Keyboard::inject(QRectF(0, 812, 375, 336), 0.25);
    ASSERT_EQ(events.size(), 2);
    EXPECT_EQ(events[0], std::make_pair(QString("show"), QRectF(0, 476, 375, 336)));
    EXPECT_EQ(events[1].first, "hide");

    events.clear();
    QWidget window;
    window.resize(375, 812);
    auto* field = new TextField(&window);
    auto* wheel = new QWidget;
    wheel->setFixedHeight(216);
    field->setInputView(wheel);
    window.show();
    ASSERT_TRUE(field->becomeFirstResponder());
    EXPECT_EQ(Keyboard::firstResponder(&window), field);
    ASSERT_EQ(events.size(), 1);
    // The 216-point input view shows as a keyboard from 812 - 216 = 596.
    EXPECT_EQ(events[0], std::make_pair(QString("show"), QRectF(0, 812 - 216, 375, 216)));
    EXPECT_TRUE(wheel->isVisible());

    field->setShouldEndEditing([] { return false; });
    // The field refuses to end editing, so a plain endEditing fails and only the forced call
    // succeeds.
    EXPECT_FALSE(Keyboard::endEditing(&window));
    EXPECT_TRUE(Keyboard::endEditing(&window, true));
    EXPECT_EQ(Keyboard::firstResponder(&window), nullptr);
    EXPECT_EQ(events.last().first, "hide");
    // Once hidden, the input view is parented to the field again.
    EXPECT_EQ(wheel->parentWidget(), field);
    EXPECT_FALSE(wheel->isVisible());
}

// A tap on a panel's bar reaches its button while the field goes on editing, and closing the panel
// hands the focus to no other field; Esc closes it too, and Return presses the bar's Done wherever
// it stands among the bar's buttons.
TEST(KeyboardTest, ThePanelsBarLeavesTheFocusWithItsFieldEscClosesItAndReturnPressesDone) {
    QWidget window;
    window.resize(375, 812);
    auto* field = new TextField(&window);
    field->setGeometry(20, 100, 300, 30);
    auto* next = new TextField(&window);
    next->setGeometry(20, 140, 300, 30);
    auto* wheel = new QWidget;
    wheel->setFixedHeight(216);
    field->setInputView(wheel);
    auto* bar = new QWidget;
    bar->setFixedHeight(44);
    auto* done = new ui::Button(bar);
    done->setTitle(QStringLiteral("完成"));
    // This object name marks the button as the bar's Done, which Return presses.
    done->setObjectName(Keyboard::accessoryDoneName);
    done->setRepeatTapGuardExempt(true);
    done->setGeometry(300, 0, 60, 44);
    auto* cancel = new ui::Button(bar); // made after Done, shown before it
    cancel->setTitle(QStringLiteral("取消"));
    cancel->setGeometry(0, 0, 60, 44);
    bool cancelled = false;
    cancel->addAction(&window, QStringLiteral("cancel"), [&] { cancelled = true; });
    field->setInputAccessoryView(bar);
    bool editingAtDone = false;
    done->addAction(&window, QStringLiteral("done"), [&] {
        editingAtDone = field->isEditing();
        field->resignFirstResponder();
    });
    window.show();
    test::Driver driver(&window);

    ASSERT_TRUE(field->becomeFirstResponder());
    ASSERT_TRUE(wheel->isVisible());
    // The field is still editing when Done's action runs, and after it resigns no other field
    // takes focus.
    ASSERT_TRUE(driver.tap(done));
    EXPECT_TRUE(editingAtDone);
    EXPECT_FALSE(wheel->isVisible());
    EXPECT_FALSE(next->isEditing());
    EXPECT_EQ(Keyboard::firstResponder(&window), nullptr);
    EXPECT_FALSE(Keyboard::instance()->isVisible());

    ASSERT_TRUE(field->becomeFirstResponder());
    ASSERT_TRUE(wheel->isVisible());
    // Esc ends editing and hides the wheel and the keyboard.
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_FALSE(field->isEditing());
    EXPECT_FALSE(wheel->isVisible());
    EXPECT_FALSE(Keyboard::instance()->isVisible());

    editingAtDone = false;
    ASSERT_TRUE(field->becomeFirstResponder());
    // Return presses Done, not Cancel, though Cancel comes first in the bar.
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_TRUE(editingAtDone);
    EXPECT_FALSE(cancelled);
    EXPECT_FALSE(wheel->isVisible());
}
