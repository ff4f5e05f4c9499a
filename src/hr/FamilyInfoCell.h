#pragma once

#include "hr/EmployeeInfoCell.h"

// "家庭成员/社会关系": one family member or social relation; a tap on the row opens the member's
// dialog on the record screen.
class FamilyInfoCell : public EmployeeInfoCell {
    Q_OBJECT
public:
    explicit FamilyInfoCell(QWidget* parent = nullptr);
    void configure(const std::optional<Subproject>& item, bool editable) override;

    ui::TextField *relationshipLabelTextField, *namexLabelTextField, *namemLabelTextField,
        *genderLabelTextField, *birthDateLabelTextField, *titleLabelTextField, *serviceUnitLabelTextField,
        *aliveLabelTextField, *notesLabelTextField;
};
