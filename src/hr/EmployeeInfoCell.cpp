/*
 * Supplies the shared parts of the section cells. addRow builds a title label, a right-aligned
 * value field and a one-pixel rule for one row and hands them to a RowPlacer. The RowPlacer places
 * them at once and again on every resize of the content view. setRowCount fixes the height that
 * heightForWidth reports, and setFieldTexts fills fields, clearing those with absent values. The
 * base configure only records whether the cell is in edit mode.
 */
#include "hr/EmployeeInfoCell.h"

#include "ui/Label.h"
#include "ui/Style.h"
#include "ui/StyledText.h"
#include "ui/TextField.h"

#include <QEvent>

namespace {

const QColor kTitleBlue(0, 0, 255);
// Row i starts at i*44, whatever field height the look uses.
constexpr double kRowPitch = 44;
constexpr double kTitleWidth = 90;
constexpr double kTitleHeight = 40;

// Keeps a value field beside its title across the cell's width.
class RowPlacer : public QObject {
public:
    // The RowPlacer is owned by the content view as its QObject parent, so it lives as long as the
    // rows. Its filter sits on that view, so every resize of the view reaches eventFilter.
    RowPlacer(QWidget* content, ui::Label* title, ui::TextField* field, QWidget* line, double top, double gap,
              double fieldHeight)
        : QObject(content), content_(content), title_(title), field_(field), line_(line), top_(top),
          gap_(gap), fieldHeight_(fieldHeight) {
        content->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Resize)
            place();
        // Returning false lets the resize go on to the content view as usual.
        return false;
    }
    void place() {
        const int w = content_->width();
        // The title is at x 16 and is 90 wide. The field starts at 16+90+gap and ends 16 from the
        // right: a 375-wide cell with gap 8 gives a field from x 114 that is 245 wide. qMax keeps
        // that width from going negative on a narrow cell, and the rule sits under the 40-high
        // title.
        title_->setGeometry(16, int(top_), int(kTitleWidth), int(kTitleHeight));
        const int left = int(16 + kTitleWidth + gap_);
        field_->setGeometry(left, int(top_), qMax(0, w - 16 - left), int(fieldHeight_));
        line_->setGeometry(0, int(top_ + kTitleHeight), w, 1);
    }

private:
    QWidget* content_;
    ui::Label* title_;
    ui::TextField* field_;
    QWidget* line_;
    double top_, gap_, fieldHeight_;
};

} // namespace

EmployeeInfoCell::EmployeeInfoCell(const QString& reuseIdentifier, QWidget* parent)
    : ui::TableViewCell(Style::Default, reuseIdentifier, parent) {
    setSelectionStyle(SelectionStyle::None);
}

void EmployeeInfoCell::configure(const std::optional<Subproject>&, bool editable) {
    isEditable_ = editable;
}

ui::StyledText EmployeeInfoCell::markedTitle(const QString& title) {
    ui::StyledText text;
    text.append(title, kTitleBlue, std::nullopt, 0);
    text.append(QStringLiteral("*"), QColor(255, 0, 0), std::nullopt, -3);
    return text;
}

int EmployeeInfoCell::heightForWidth(int) const {
    return height_;
}

void EmployeeInfoCell::setRowCount(int rows, const RowLook& look) {
    // The last row adds its field height and bottom inset instead of a full 44 pitch.
    height_ = int((rows - 1) * kRowPitch + look.fieldHeight + look.bottomInset);
}

ui::TextField* EmployeeInfoCell::addRow(int index, const QString& title, bool marked, const RowLook& look) {
    auto* label = new ui::Label(contentView());
    label->setFont(ui::Style::systemFont17());
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setTextColor(kTitleBlue);
    if (marked)
        label->setStyledText(markedTitle(title));
    else
        label->setText(title);
    auto* field = new ui::TextField(contentView());
    field->setFont(ui::Style::systemFont16());
    field->setTextColor(Qt::black);
    field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Fields start read-only; a subclass turns on touches in configure for the ones it makes
    // editable.
    field->setUserInteractionEnabled(false);
    auto* line = new QWidget(contentView());
    line->setAttribute(Qt::WA_StyledBackground);
    line->setStyleSheet(QStringLiteral("background: rgb(170, 170, 170);"));
    auto* placer =
        new RowPlacer(contentView(), label, field, line, index * kRowPitch, look.gap, look.fieldHeight);
    // Rows are placed now as well as on every later resize.
    placer->place();
    return field;
}

void EmployeeInfoCell::setFieldTexts(const QList<std::pair<ui::TextField*, std::optional<QString>>>& values) {
    for (const auto& [field, value] : values)
        field->setText(value.value_or(QString()));
}
