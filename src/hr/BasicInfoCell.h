#pragma once

#include "hr/EmployeeInfoCell.h"

#include <QStringList>

#include <functional>

namespace ui {
class PickerWheel;
}
class PickerToolbar;

// "个人基本信息": name, gender, birth date, ethnic group, marital status, native place and highest
// education. In edit mode the marital status is chosen on a wheel, which opens at the status shown
// (at the first option for a text that is none of them); each turn and Done report it.
class BasicInfoCell : public EmployeeInfoCell {
    Q_OBJECT
public:
    explicit BasicInfoCell(QWidget* parent = nullptr);
    void configure(const std::optional<Subproject>& item, bool editable) override;

    void donePicker();
    void cancelPicker();

    ui::TextField *nameTextField, *genderTextField, *birthDateTextField, *nationalityTextField,
        *maritalStatusTextField, *hometownTextField, *educationTextField;
    ui::PickerWheel* maritalStatusPicker;
    PickerToolbar* toolbar;
    const QStringList maritalStatusOptions{"未婚", "初婚", "再婚", "离异", "丧偶"};
    std::function<void(const std::optional<QString>&)> onMaritalStatusChange;

private:
    void turnWheelToField();
};
