/*
 * Lays out a booking row as four stacked labels in the content view, and configure fills each with
 * a caption and a value. captioned builds the two-run text: a bold 16-point caption in the default
 * colour, then the value in grey light 15-point type.
 */
#include "info/MeetingTableViewCell.h"

#include "info/MeetingModel.h"
#include "ui/Label.h"
#include "ui/Style.h"
#include "ui/StyledText.h"

#include <QVBoxLayout>

namespace {

ui::StyledText captioned(const QString& caption, const QString& value) {
    ui::StyledText text;
    text.append(caption, std::nullopt, ui::Style::boldSystemFont(16));
    text.append(value, ui::Style::systemGray(), ui::Style::font(QStringLiteral("PingFangSC-Light"), 15));
    return text;
}

} // namespace

MeetingTableViewCell::MeetingTableViewCell(Style style, const QString& reuseIdentifier, QWidget* parent)
    : ui::TableViewCell(style, reuseIdentifier, parent) {
    setSelectionStyle(SelectionStyle::None);
    // Margins of 15 and 10 pixels with 5 pixels between lines; the labels stack in the order they
    // are added.
    auto* column = new QVBoxLayout(contentView());
    column->setContentsMargins(15, 10, 15, 10);
    column->setSpacing(5);
    const auto makeLabel = [&] {
        auto* label = new ui::Label(contentView());
        label->setFont(ui::Style::font(QStringLiteral("PingFangSC-Light"), 15));
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setTextColor(ui::Style::systemGray());
        column->addWidget(label);
        return label;
    };
    reservedForLabel_ = makeLabel();
    resourceNameLabel_ = makeLabel();
    topicLabel_ = makeLabel();
    timeLabel_ = makeLabel();
    // A range too long for a narrow row goes on in a second line, and the row grows with it.
    timeLabel_->setNumberOfLines(0);
}

void MeetingTableViewCell::configure(const Meeting& meeting) {
    reservedForLabel_->setStyledText(captioned(QStringLiteral("预约人: "), meeting.reservedfor));
    // The spaces pad the two-character captions toward the width of the three-character one.
    resourceNameLabel_->setStyledText(captioned(QStringLiteral("资    源: "), meeting.resourcename));
    topicLabel_->setStyledText(captioned(QStringLiteral("主    题: "), meeting.topic));
    // Start and end are joined with " - ", so "S" and "E" show as "S - E".
    timeLabel_->setStyledText(
        captioned(QStringLiteral("时    间: "), meeting.startdate + QStringLiteral(" - ") + meeting.enddate));
}
