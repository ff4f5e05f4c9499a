/*
 * Declares the education section cell; its nine value fields are public and listed in row order.
 */
#pragma once

#include "hr/EmployeeInfoCell.h"

// "教育信息": one school record.
class EducationInfoCell : public EmployeeInfoCell {
    Q_OBJECT
public:
    explicit EducationInfoCell(QWidget* parent = nullptr);
    void configure(const std::optional<Subproject>& item, bool editable) override;

    ui::TextField *slartTextField, *instiTextField, *slandTextField, *slabsTextField, *sltp1TextField,
        *zmajorTextField, *zfacultyTextField, *zedusysTextField, *zengradeTextField;
};
