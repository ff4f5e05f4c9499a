#pragma once

#include "formkit/BaseCell.h"
#include "formkit/Formable.h"
#include "ui/StyledText.h"
#include "ui/TableView.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

namespace formkit {

class FormMaker;

// The model and controller of one form row: it holds the row's data, makes its one cell on first
// use, writes its data into the cell at every update and reacts when the row is selected.
class RowMaker : public QObject {
    Q_OBJECT
public:
    using CellFactory = std::function<BaseCell*()>;
    using CellClosure = std::function<void(BaseCell*)>;
    using RowClosure = std::function<void(RowMaker&)>;
    using HeightClosure = std::function<double(ui::TableView*, const ui::IndexPath&)>;

    explicit RowMaker(CellFactory cellType);
    ~RowMaker() override;

    // Set by the form the first time the table asks for the row's cell.
    QPointer<FormMaker> maker;
    double rowHeight = 44;
    bool isEditing = false;
    std::optional<QString> title;
    // Written after `title`, so it wins when both are set.
    std::optional<ui::StyledText> attributedTitle;
    std::optional<QImage> titleImage;

    bool enabled() const { return enabled_; }
    // Stores the value and updates the row at once (which makes the cell when needed).
    void setEnabled(bool enabled);

    RowMaker& cellSetup(CellClosure closure);
    RowMaker& onSelected(RowClosure closure);
    RowMaker& onUpdate(RowClosure closure);
    RowMaker& dynamicRowHeight(HeightClosure closure);

    // The height for the table: the dynamic closure's answer, kept in `rowHeight`, when there is one.
    virtual double heightFor(ui::TableView* table, const ui::IndexPath& indexPath);

    virtual bool canStartEditing() const { return false; }
    // Whether a selection of the row opens something (runs `onSelected`); such a row takes the
    // keyboard focus, and Return or Space selects it.
    virtual bool opensOnSelection() const { return enabled_ && onSelected_ != nullptr; }
    virtual void didInitialize() {}
    // The cell takes touches exactly when the row is enabled, and the keyboard focus when it opens
    // something; then `onUpdate`; then the cell refreshes.
    virtual void update();
    // Runs `onSelected` when the row is enabled.
    virtual void rowSelected(const ui::IndexPath& indexPath);

    BaseCell* cellInstance();
    bool hasCell() const { return cell_ != nullptr; }
    virtual void cellCreated(BaseCell*) {}

protected:
    void runOnSelected();
    // Asks the form, when there is one, to deselect its remembered row with animation.
    void deselectInForm();

private:
    CellFactory cellType_;
    QPointer<BaseCell> cell_;
    bool enabled_ = true;
    CellClosure cellSetup_;
    RowClosure onSelected_;
    RowClosure onUpdate_;
    HeightClosure dynamicRowHeight_;
};

} // namespace formkit
