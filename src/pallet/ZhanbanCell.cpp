/*
 * Shows one pallet record as a table cell of titled values on four lines. The constructor makes
 * every label through makeLabel and lays them out. setModel writes the fixed titles and the
 * record's values and lays out again, and resizeEvent repeats the layout at the new width.
 * setupSubviews sizes each label to its current text, so it has to run after the texts change,
 * which setModel does.
 */
#include "pallet/ZhanbanCell.h"

#include "ui/Hairline.h"
#include "ui/Label.h"
#include "ui/Style.h"

namespace {

constexpr int kZhanbanCellSide = 16;
// A right-hand title ends at most 34 from the cell's right edge.
constexpr int kZhanbanCellTitleRight = 34;
constexpr int kZhanbanCellTop = 8;
constexpr int kZhanbanCellLine = 22;
constexpr int kZhanbanCellGap = 5;
// This is the gap between the two placeholder labels on the fourth line.
constexpr int kZhanbanCellPlaceholderGap = 20;
// This is the least gap between a right-hand title and its value.
constexpr int kZhanbanCellValueGap = 4;

// An absent field shows as empty text.
QString zhanbanText(const std::optional<QString>& value) {
    return value.value_or(QString());
}

// Each label is as wide as its preferred size, so its width follows its current text.
int textWidth(const ui::Label* label) {
    return label->sizeHint().width();
}

} // namespace

ZhanbanCell::ZhanbanCell(const QString& reuseIdentifier, QWidget* parent)
    : ui::TableViewCell(Style::Default, reuseIdentifier, parent) {
    // The form-number line uses size 16; the other labels use 15 and are grey.
    const double small = ui::Style::fontSize15;
    formnoLabel = makeLabel(ui::Style::fontSize16, false, Qt::AlignLeft);
    formnoValueLabel = makeLabel(ui::Style::fontSize16, false, Qt::AlignLeft);
    usageTitleLabel = makeLabel(small, true, Qt::AlignRight);
    statesLabel = makeLabel(small, true, Qt::AlignRight);
    entryDateLabel = makeLabel(small, true, Qt::AlignLeft);
    entryDateValueLabel = makeLabel(small, true, Qt::AlignLeft);
    customerNameLabel = makeLabel(small, true, Qt::AlignLeft);
    customerNameValueLabel = makeLabel(small, true, Qt::AlignLeft);
    plateNumberLabel = makeLabel(small, true, Qt::AlignLeft);
    plateNumberValueLabel = makeLabel(small, true, Qt::AlignLeft);
    usageLabel = makeLabel(small, true, Qt::AlignLeft);
    usageValueLabel = makeLabel(small, true, Qt::AlignLeft);
    damagedLabel = makeLabel(small, true, Qt::AlignLeft);
    damagedValueLabel = makeLabel(small, true, Qt::AlignLeft);
    placeholder1Label = makeLabel(small, true, Qt::AlignLeft);
    placeholder2Label = makeLabel(small, true, Qt::AlignLeft);
    bottomLine = ui::Hairline::addBottom(this, ui::Style::lightGray());
    setupSubviews();
}

ui::Label* ZhanbanCell::makeLabel(double size, bool grey, Qt::Alignment alignment) {
    auto* label = new ui::Label(QString(), this);
    label->setFont(ui::Style::font(QStringLiteral("PingFangSC-Light"), size));
    label->setAlignment(alignment | Qt::AlignVCenter);
    if (grey)
        label->setTextColor(ui::Style::systemGray());
    return label;
}

void ZhanbanCell::setModel(const ZhanbanData& record) {
    // The record is kept so that model() can return it later.
    Model = record;
    formnoLabel->setText(QStringLiteral("单号:"));
    usageTitleLabel->setText(QStringLiteral("使用数量:"));
    entryDateLabel->setText(QStringLiteral("录入日期:"));
    plateNumberLabel->setText(QStringLiteral("车牌号码:"));
    customerNameLabel->setText(QStringLiteral("客户名称:"));
    usageLabel->setText(QStringLiteral("合格数量:"));
    damagedLabel->setText(QStringLiteral("破损数量:"));
    // A record without a form number shows empty values even for fields it has. With a number,
    // missing fields show empty. statesLabel holds the used quantity beside the used-quantity
    // title.
    const bool numbered = record.frmno.has_value();
    const auto value = [numbered](const std::optional<QString>& field) {
        return numbered ? zhanbanText(field) : QString();
    };
    formnoValueLabel->setText(value(record.frmno));
    statesLabel->setText(value(record.customerusageqty));
    entryDateValueLabel->setText(value(record.inspectdate));
    plateNumberValueLabel->setText(value(record.vehiclenumber));
    customerNameValueLabel->setText(value(record.customername));
    usageValueLabel->setText(value(record.qualifiedqty));
    damagedValueLabel->setText(value(record.damagedqty));
    placeholder1Label->setText(QString());
    placeholder2Label->setText(QString());
    setupSubviews();
}

void ZhanbanCell::resizeEvent(QResizeEvent* event) {
    ui::TableViewCell::resizeEvent(event);
    setupSubviews();
}

// Four lines: a title with its value after it on the left, a value with its title before it on the
// right. Labels are as wide as their texts.
void ZhanbanCell::setupSubviews() {
    const int w = width();
    const auto placeLeft = [](ui::Label* title, ui::Label* value, int top) {
        title->setGeometry(kZhanbanCellSide, top, textWidth(title), kZhanbanCellLine);
        value->setGeometry(kZhanbanCellSide + textWidth(title), top, textWidth(value), kZhanbanCellLine);
    };
    // Right-hand pairs are placed value first. For example, with w = 375 and a 40-wide value, the
    // value starts at 319 and the title ends at min(341, 315) = 315. A 10-wide value instead
    // starts at 349, and its title ends at 341.
    const auto placeRight = [w](ui::Label* title, ui::Label* value, int top) {
        value->setGeometry(w - kZhanbanCellSide - textWidth(value), top, textWidth(value), kZhanbanCellLine);
        // 34 from the right edge, moved left as far as a long value needs.
        const int right = std::min(w - kZhanbanCellTitleRight, value->x() - kZhanbanCellValueGap);
        title->setGeometry(right - textWidth(title), top, textWidth(title), kZhanbanCellLine);
    };
    // The four lines start at 8, 35, 62 and 89.
    int top = kZhanbanCellTop;
    placeLeft(formnoLabel, formnoValueLabel, top);
    placeRight(usageTitleLabel, statesLabel, top);
    top += kZhanbanCellLine + kZhanbanCellGap;
    placeLeft(entryDateLabel, entryDateValueLabel, top);
    placeRight(usageLabel, usageValueLabel, top);
    top += kZhanbanCellLine + kZhanbanCellGap;
    placeLeft(plateNumberLabel, plateNumberValueLabel, top);
    placeRight(damagedLabel, damagedValueLabel, top);
    top += kZhanbanCellLine + kZhanbanCellGap;
    placeLeft(customerNameLabel, customerNameValueLabel, top);
    // The fourth line's right side holds the two placeholders, which setModel empties. They are
    // placed from the right edge leftward, 20 apart.
    const int p1 = textWidth(placeholder1Label);
    placeholder1Label->setGeometry(w - kZhanbanCellSide - p1, top, p1, kZhanbanCellLine);
    const int p2 = textWidth(placeholder2Label);
    placeholder2Label->setGeometry(w - kZhanbanCellSide - p1 - kZhanbanCellPlaceholderGap - p2, top, p2,
                                   kZhanbanCellLine);
    // The hairline is raised so it stays above the labels after they are placed.
    bottomLine->raise();
}
