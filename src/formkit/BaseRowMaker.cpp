/*
 * Implements the colour memory the rows share. While a row is disabled or being edited, the
 * label's normal text colour is kept in an optional. When the row is enabled again, that colour is
 * applied and then cleared. The label overload wraps the label's getter and setter. The title rule
 * adds the editing case and otherwise falls back to the disabled rule.
 */
#include "formkit/BaseRowMaker.h"

#include "ui/Label.h"
#include "ui/Style.h"

namespace formkit {

BaseRowMaker::BaseRowMaker(CellFactory cellType)
    : RowMaker(std::move(cellType)), titleDisabledColor(ui::Style::lightGray()) {}

void BaseRowMaker::applyColorRule(bool enabled, std::optional<QColor>& remembered,
                                  const std::optional<QColor>& disabledColor, const ColorGetter& current,
                                  const ColorSetter& apply) {
    if (enabled) {
        if (remembered)
            apply(*remembered);
        remembered.reset();
        return;
    }
    // Only the first disabled pass records the colour; on later passes the label already shows the
    // disabled colour, and that colour must not be remembered as the normal one.
    if (!remembered)
        remembered = current().value_or(QColor(Qt::black));
    // With no disabled colour set, the label keeps its current colour, but the normal colour is
    // still remembered.
    if (disabledColor)
        apply(*disabledColor);
}

void BaseRowMaker::applyColorRule(bool enabled, std::optional<QColor>& remembered,
                                  const std::optional<QColor>& disabledColor, ui::Label* label) {
    // With no label the memory still follows the state, so a label attached later does not receive
    // a stale colour.
    if (!label) {
        if (!enabled && !remembered)
            remembered = QColor(Qt::black);
        if (enabled)
            remembered.reset();
        return;
    }
    applyColorRule(
        enabled, remembered, disabledColor, [label] { return label->textColor(); },
        [label](const QColor& color) { label->setTextColor(color); });
}

void BaseRowMaker::rememberColor(std::optional<QColor>& remembered, ui::Label* label) {
    if (!remembered)
        remembered = label ? label->textColor().value_or(QColor(Qt::black)) : QColor(Qt::black);
}

void BaseRowMaker::applyTitleColor(const std::optional<QColor>& editingColor, ui::Label* label) {
    // When editing ends on an enabled row, the next call takes the rule below and gives the
    // remembered normal colour back.
    if (enabled() && isEditing) {
        rememberColor(titleColor, label);
        if (editingColor && label)
            label->setTextColor(*editingColor);
        return;
    }
    applyColorRule(enabled(), titleColor, titleDisabledColor, label);
}

void BaseRowMaker::writeTitle(ui::Label* label) const {
    if (!label)
        return;
    if (title)
        label->setText(*title);
    // When both are set, the styled title is written second and is the one that stays.
    if (attributedTitle)
        label->setStyledText(*attributedTitle);
}

} // namespace formkit
