#pragma once

#include "hr/EmployeeInfoCell.h"

// "身份信息": the identity document's type and number.
class IdentityInfoCell : public EmployeeInfoCell {
    Q_OBJECT
public:
    explicit IdentityInfoCell(QWidget* parent = nullptr);
    void configure(const std::optional<Subproject>& item, bool editable) override;

    ui::TextField* idTypeTextField;
    ui::TextField* idNumberTextField;
};
