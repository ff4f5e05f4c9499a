#pragma once

#include "ui/PickerSheet.h"

#include <QList>
#include <QStringList>

#include <functional>
#include <optional>

namespace ui {

// One entry of a linked picker, from a flat list: the roots have the parent key "-1", the others
// name the key of the root they belong to. A value may be missing (shown as an empty row).
struct PickerItem {
    QString key;
    std::optional<QString> value;
    QString parentKey;
    QString parentValue;
};

// What one wheel of an option picker holds when it reports. A wheel without rows gives row -1
// and no value.
struct PickedOption {
    int row = -1;
    QString key; // the item's key (linked wheels); empty for plain texts
    std::optional<QString> value;
};

// A picker sheet of text wheels: one wheel of options, several independent wheels, or two
// linked wheels whose second shows the children of the first one's choice.
class OptionPicker : public PickerSheet {
    Q_OBJECT
public:
    using Result = std::function<void(const QList<PickedOption>& picked)>;

    explicit OptionPicker(QWidget* screen);

    void setOptions(const QStringList& options) { setColumns({options}); }
    void setColumns(const QList<QStringList>& columns);
    void setLinkedItems(const QList<PickerItem>& items);

    // Preselection, without reporting. A row out of range, an empty value or a value that no
    // row shows leaves that wheel on its first row.
    void selectRows(const QList<int>& rows);
    void selectValues(const QStringList& values);

    // With auto-select on, every row a wheel comes to rest on is reported at once, and "确认"
    // reports again.
    void setAutoSelect(bool autoSelect) { autoSelect_ = autoSelect; }
    void setOnResult(Result onResult) { onResult_ = std::move(onResult); }

    QList<PickedOption> selection() const;
    QList<PickerWheel*> wheels() const override { return wheels_; }

protected:
    void confirmed() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void makeWheels(int count);
    void userTurned(int column);
    void fillChildren();
    QList<PickerItem> childrenOfSelectedRoot() const;
    void layoutWheels();

    QWidget* body_;
    QList<PickerWheel*> wheels_;
    QList<QStringList> columns_;
    QList<PickerItem> roots_;
    QList<PickerItem> linkedItems_;
    bool linked_ = false;
    bool autoSelect_ = false;
    Result onResult_;
};

} // namespace ui
