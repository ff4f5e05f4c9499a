/*
 * Lays out a workflow list card by hand. The constructor makes only the optional labels and button
 * that the Lines flags ask for, fills in the fixed captions, adds a bottom hairline and lays
 * everything out once. Every resize lays it out again. Lines stack in 27-point steps from 8 points
 * down. The state and form number are right-aligned at the width of their text, so layoutViews
 * must run again after those texts change. shownLabels and blankAll cover only the optional labels
 * that exist.
 */
#include "forms/common/WorkflowListCell.h"

#include "ui/Button.h"
#include "ui/Hairline.h"
#include "ui/Label.h"
#include "ui/Style.h"

namespace {

// Layout metrics in points. One line step is kLineHeight plus kLineGap, which is 27.
constexpr int kLeft = 16;
constexpr int kRight = 16;
constexpr int kCaptionRight = 120;
constexpr int kTop = 8;
constexpr int kLineHeight = 22;
constexpr int kLineGap = 5;
constexpr int kButtonWidth = 60;
constexpr int kButtonHeight = 30;

ui::Label* makeCellLabel(QWidget* parent, double size, bool grey, const QString& text) {
    auto* label = new ui::Label(text, parent);
    label->setFont(ui::Style::font(QStringLiteral("PingFangSC-Light"), size));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    if (grey)
        label->setTextColor(ui::Style::systemGray());
    return label;
}

} // namespace

WorkflowListCell::WorkflowListCell(const Lines& lines, const Captions& captions,
                                   const QString& reuseIdentifier, QWidget* parent)
    : ui::TableViewCell(Style::Default, reuseIdentifier, parent) {
    name = makeCellLabel(this, ui::Style::fontSize16, false, captions.name);
    // The state label starts empty and gets its text only from a record.
    states = makeCellLabel(this, ui::Style::fontSize15, true, {});
    reasons = makeCellLabel(this, ui::Style::fontSize15, true, captions.reasons);
    if (lines.extraLine)
        address = makeCellLabel(this, ui::Style::fontSize15, true, {});
    qingjiatime = makeCellLabel(this, ui::Style::fontSize15, true, captions.qingjiatime);
    formno = makeCellLabel(this, ui::Style::fontSize15, true, captions.formno);
    if (lines.nextSigner)
        nextsigner = makeCellLabel(this, ui::Style::fontSize15, true, QStringLiteral("下一签办:"));
    if (lines.voidButton) {
        bohuibutton = new ui::Button(contentView());
        bohuibutton->setTitle(QStringLiteral("作废"));
        bohuibutton->setTitleColor(ui::Style::systemGray());
        bohuibutton->setTitleColor(ui::Style::systemBlue(), ui::Button::State::Highlighted);
        bohuibutton->setFont(ui::Style::font(QStringLiteral("PingFangSC-Light"), ui::Style::fontSize15));
        bohuibutton->setCornerRadius(5);
        bohuibutton->setBorder(0.5, ui::Style::systemGray());
        bohuibutton->resize(kButtonWidth, kButtonHeight);
    }
    // The hairline is made before the first layoutViews, which raises it and so needs it to exist.
    view1 = ui::Hairline::addBottom(this, ui::Style::systemGray());
    layoutViews();
}

QList<ui::Label*> WorkflowListCell::shownLabels() const {
    QList<ui::Label*> labels{name, states, reasons};
    if (address)
        labels.append(address);
    labels.append({qingjiatime, formno});
    if (nextsigner)
        labels.append(nextsigner);
    return labels;
}

void WorkflowListCell::blankAll() {
    for (ui::Label* label : shownLabels())
        label->setText({});
}

void WorkflowListCell::showNextSigner(const std::optional<QString>& signer) {
    if (!nextsigner)
        return;
    // An absent signer and an empty one both clear the whole line, caption included.
    const QString text = signer.value_or(QString());
    nextsigner->setText(text.isEmpty() ? QString() : QStringLiteral("下一签办: ") + text);
}

void WorkflowListCell::resizeEvent(QResizeEvent* event) {
    ui::TableViewCell::resizeEvent(event);
    layoutViews();
}

// The state and the form number take the width of their text at the right end of the first two
// lines; the captions run from the left edge to 120 points before the right edge.
void WorkflowListCell::layoutViews() {
    const int w = width();
    const int step = kLineHeight + kLineGap;
    const int line2 = kTop + step;
    // In a 375-point cell, captions get 375 − 120 − 16 = 239 points. Cells narrower than 136
    // points give them zero instead of a negative width.
    const int captionWidth = std::max(0, w - kCaptionRight - kLeft);
    name->setGeometry(kLeft, kTop, captionWidth, kLineHeight);
    const int statesWidth = states->sizeHint().width();
    // The state hugs its text at the right edge. A 60-point text in a 375-point cell starts at 375
    // − 16 − 60 = 299.
    states->setGeometry(w - kRight - statesWidth, kTop, statesWidth, kLineHeight);
    reasons->setGeometry(kLeft, line2, captionWidth, kLineHeight);
    int formnoLine = line2;
    int timeLine = line2 + step;
    // With the extra line, address takes the third line at y 62, the form number moves onto it,
    // and the time drops to y 89. Without it, the form number stays at y 35 and the time sits at y
    // 62.
    if (address) {
        address->setGeometry(kLeft, timeLine, captionWidth, kLineHeight);
        formnoLine = timeLine;
        timeLine += step;
    }
    const int formnoWidth = formno->sizeHint().width();
    formno->setGeometry(w - kRight - formnoWidth, formnoLine, formnoWidth, kLineHeight);
    // The time line is given at least 150 points of width, even in a narrower cell.
    qingjiatime->setGeometry(kLeft, timeLine, std::max(150, w - kLeft - kRight), kLineHeight);
    if (nextsigner)
        nextsigner->setGeometry(kLeft, timeLine + step, std::max(0, w - kLeft - kRight), kLineHeight);
    if (bohuibutton) {
        QWidget* content = contentView();
        // The button is placed from the content view's size, 16 points from its right and 5 from
        // its bottom, not from the cell's own width.
        bohuibutton->setGeometry(content->width() - kRight - kButtonWidth,
                                 content->height() - 5 - kButtonHeight, kButtonWidth, kButtonHeight);
    }
    // The hairline is raised last so it is drawn above any label placed across it.
    view1->raise();
}
