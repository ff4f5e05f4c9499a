#pragma once

#include "formkit/RowMaker.h"

#include <QColor>

namespace ui {
class Label;
}

namespace formkit {

// The base of every concrete row: the title colours of the disabled state, and the colour memory
// that keeps a label's normal colour while it shows a disabled or editing colour.
class BaseRowMaker : public RowMaker, public Formable {
    Q_OBJECT
public:
    explicit BaseRowMaker(CellFactory cellType);

    std::optional<QColor> titleDisabledColor;
    // While the title shows another colour, its normal colour, given back when the row is enabled.
    std::optional<QColor> titleColor;

protected:
    using ColorGetter = std::function<std::optional<QColor>()>;
    using ColorSetter = std::function<void(const QColor&)>;

    // Enabled: a remembered colour is applied and forgotten. Disabled: the current colour (black when
    // none) is remembered unless one is already, then the disabled colour is applied.
    static void applyColorRule(bool enabled, std::optional<QColor>& remembered,
                               const std::optional<QColor>& disabledColor, const ColorGetter& current,
                               const ColorSetter& apply);
    static void applyColorRule(bool enabled, std::optional<QColor>& remembered,
                               const std::optional<QColor>& disabledColor, ui::Label* label);
    // Remembers the label's colour (black when none) unless one is remembered already.
    static void rememberColor(std::optional<QColor>& remembered, ui::Label* label);
    // The title colour rule, except that an enabled row being edited shows `editingColor`.
    void applyTitleColor(const std::optional<QColor>& editingColor, ui::Label* label);
    // Writes `title`, then `attributedTitle`, into the label; absent values leave it as it is.
    void writeTitle(ui::Label* label) const;
};

// Binds a row maker to its cell class: the row class the screens create (for example
// `LabelRow`, a `LabelRowMaker` with a `LabelCell`). Gives the cell typed.
template <class Maker, class Cell> class FormRow : public Maker {
    static_assert(std::is_base_of_v<typename Maker::CellProtocol, Cell>,
                  "the cell does not offer the accessors its row maker needs");

public:
    FormRow() : Maker([] { return new Cell; }) { this->didInitialize(); }

    Cell* cell() { return static_cast<Cell*>(this->cellInstance()); }

    FormRow& cellSetup(std::function<void(Cell*)> closure) {
        Maker::cellSetup([closure](BaseCell* cell) { closure(static_cast<Cell*>(cell)); });
        return *this;
    }
    // Runs the closure at once with the cell, made when needed.
    FormRow& configureCell(const std::function<void(Cell*)>& closure) {
        closure(cell());
        return *this;
    }
};

} // namespace formkit
