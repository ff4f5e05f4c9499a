/*
 * Configures form-kit rows and footers the way the workflow fill-in forms use them: person rows
 * with clear and pick buttons, counted and read-only text rows, and blue footer buttons. Most
 * set-ups store values and callbacks on the row and style its cell through configureCell.
 * showPersonRowText and setupReadOnlyText change the row's existing cell directly.
 */
#include "forms/common/FormRows.h"

#include "core/ToastHelpers.h"
#include "formkit/ButtonFooter.h"
#include "formkit/SectionMaker.h"
#include "formkit/TextFieldButtonRow.h"
#include "formkit/TextViewRow.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Style.h"
#include "ui/TableView.h"
#include "ui/TextField.h"
#include "ui/TextView.h"
#include "ui/ViewController.h"

#include <QFontMetricsF>
#include <QPointer>

#include <cmath>

namespace formrows {

void setupPersonRow(formkit::TextFieldButtonRow& row, const QString& title, const QString& addImage,
                    std::function<void()> clear, std::function<void()> add) {
    row.title = title;
    row.rowHeight = 40;
    row.filledByPicker = true;
    row.configureCell([addImage](formkit::TextFieldButtonCell* cell) {
        setButtonImage(cell->leftButton, QStringLiteral("delete.png"), QStringLiteral("清除"));
        setButtonImage(cell->rightButton, addImage, QStringLiteral("挑选"));
        // The clear button starts hidden; showPersonRowText shows it once a person is picked.
        cell->leftButton->hide();
    });
    row.onLeftButtonClick = std::move(clear);
    row.onRightButtonClick = std::move(add);
}

void showPersonRowText(formkit::TextFieldButtonRow& row, const QString& text, bool showDelete) {
    row.text = text;
    row.cell()->leftButton->setVisible(showDelete);
    row.update();
}

void setupCountedText(formkit::TextViewRow& row, ui::ViewController* screen, int limit,
                      const QString& placeholder) {
    // total is the fixed "/limit" tail of the counter; with limit 200 the subtitle starts as
    // "0/200".
    const QString total = QLatin1Char('/') + QString::number(limit);
    row.subTitle = QStringLiteral("0") + total;
    row.textLimit = limit;
    row.placeholder = placeholder;
    row.text = QString();
    row.configureCell([](formkit::TextViewCell* cell) {
        cell->textView->setBorder(0.5, ui::Style::lightGray());
        cell->textView->setCornerRadius(5);
    });
    // The text-changed callback keeps a raw pointer to the row, so the row must outlive the edits
    // to its text.
    formkit::TextViewRow* counted = &row;
    row.onTextChanged = [counted, limit, total](const QString& typed) {
        // Counts code points, so a character outside the basic plane counts once; the count is
        // capped at the limit, so 205 typed characters with limit 200 show "200/200".
        const int count = std::min<int>(int(typed.toUcs4().size()), limit);
        counted->subTitle = QString::number(count) + total;
        counted->update();
    };
    QPointer<ui::ViewController> guard(screen);
    // Captures the screen through a QPointer, so an alert after the screen is gone shows nothing.
    row.onLimitAlert = [guard](int reached) {
        if (guard)
            showToast(guard,
                      QStringLiteral("最多可输入") + QString::number(reached) + QStringLiteral("个字"));
    };
}

void setupReadOnlyText(formkit::TextViewRow& row, const QString& text) {
    row.text = text;
    // Measured against the form's own width, which a window narrower than the phone's screen wraps
    // into more lines.
    row.dynamicRowHeight([text](ui::TableView* table, const ui::IndexPath&) {
        return readOnlyTextHeight(text, table ? table->width() : ui::Style::screenWidth());
    });
    ui::TextView* view = row.cell()->textView;
    view->setEditable(false);
    view->setScrollEnabled(false); // the row is as tall as the text
    view->setTextInsets(QMarginsF(0, 0, 0, 0));
}

double readOnlyTextHeight(const QString& text, double formWidth) {
    const QFontMetricsF font16(ui::Style::systemFont(16));
    const QFontMetricsF font17(ui::Style::systemFont(17));
    const double lineHeight = std::ceil(font16.height());
    // room is the width left for the text beside the title: the form width less 50 and less the
    // width of four 17-point characters.
    const double room = formWidth - 50 - font17.horizontalAdvance(QStringLiteral("计算宽度"));
    // For example, text 600 wide with room 250 gives ceil(2.4) = 3 lines; with a line height of 19
    // the height is 3 × 19 + 20 = 77.
    const double lines = std::ceil(font16.horizontalAdvance(text) / room);
    // Empty text gives zero lines, so the 40 minimum applies.
    return std::max(40.0, lineHeight * lines + 20);
}

void setupFooterButton(formkit::ButtonFooter& footer, const QString& title, std::function<void()> action) {
    // Every footer set up here is 60 high.
    footer.viewHeight = 60;
    footer.configure([title](formkit::ButtonFooterView* view) {
        view->button->setBackgroundColor(ui::Style::buttonBlueColor());
        view->button->setTitle(title);
    });
    footer.buttonClick = std::move(action);
}

void setupCountAndFileFooters(formkit::SectionMaker& first, formkit::SectionMaker& second,
                              const std::shared_ptr<formkit::ButtonFooter>& count,
                              const std::shared_ptr<formkit::ButtonFooter>& file,
                              std::function<void()> countAction, std::function<void()> fileAction) {
    setupFooterButton(*count, QStringLiteral("计算天数"), std::move(countAction));
    setupFooterButton(*file, QStringLiteral("存档送签"), std::move(fileAction));
    first.setFooterViewMaker(count);
    second.setFooterViewMaker(file);
}

} // namespace formrows
