/*
 * Lays out a course entry cell as a grid: the end date and the hours share the first row, and the
 * course name spans both columns below. Every label wraps freely. setTrainingRecordsSub rewrites
 * the three labels from a Detailone through captioned.
 */
#include "hr/TrainingRecordsTableViewCell.h"

#include "ui/Label.h"
#include "ui/Style.h"

#include <QGridLayout>

namespace {

// Returns the caption alone when the value is absent or empty. Otherwise it returns the caption, a
// space, then the value; for example, "课程名称:" with "Safety" gives "课程名称: Safety".
QString captioned(const QString& caption, const std::optional<QString>& value) {
    if (!value || value->isEmpty())
        return caption;
    return caption + QLatin1Char(' ') + *value;
}

} // namespace

TrainingRecordsTableViewCell::TrainingRecordsTableViewCell(QWidget* parent)
    : ui::TableViewCell(Style::Default, QStringLiteral("TrainingRecordsTableViewCell"), parent) {
    setSelectionStyle(SelectionStyle::None);
    auto* grid = new QGridLayout(contentView());
    grid->setContentsMargins(16, 12, 16, 16);
    grid->setVerticalSpacing(12);
    const auto makeLabel = [this](const QString& text) {
        auto* label = new ui::Label(text, contentView());
        label->setFont(ui::Style::font(QStringLiteral("PingFangSC-Light"), 16));
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setNumberOfLines(0);
        return label;
    };
    enddate_ = makeLabel(QStringLiteral("结束时间:"));
    realtime_ = makeLabel(QStringLiteral("实际课时"));
    trainname_ = makeLabel(QStringLiteral("课程名称:"));
    grid->addWidget(enddate_, 0, 0);
    grid->addWidget(realtime_, 0, 1);
    grid->addWidget(trainname_, 1, 0, 1, 2);
    // Only column 0 stretches, so the hours label keeps its natural width on the right.
    grid->setColumnStretch(0, 1);
    setSeparator(true, 0, 0, ui::Style::systemGray());
}

void TrainingRecordsTableViewCell::setTrainingRecordsSub(const std::optional<Detailone>& entry) {
    // The entry is stored even when empty, so after an empty entry the stored value and the shown
    // texts can differ.
    TrainingRecordsSub_ = entry;
    if (!entry)
        return;
    enddate_->setText(captioned(QStringLiteral("结束时间:"), entry->enddate));
    realtime_->setText(captioned(QStringLiteral("实际课时:"), entry->real_time));
    trainname_->setText(captioned(QStringLiteral("课程名称:"), entry->trainname));
}
