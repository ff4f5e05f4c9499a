/*
 * Two-row variant of EmployeeInfoCell for an identity document: the constructor adds the type and
 * number fields, and configure fills them from a Subproject or an empty one.
 */
#include "hr/IdentityInfoCell.h"

IdentityInfoCell::IdentityInfoCell(QWidget* parent)
    : EmployeeInfoCell(QStringLiteral("IdentityInfoCell"), parent) {
    const RowLook look{8, 40, 8};
    idTypeTextField = addRow(0, QStringLiteral("证件类型"), false, look);
    idNumberTextField = addRow(1, QStringLiteral("证件号码"), false, look);
    setRowCount(2, look);
}

void IdentityInfoCell::configure(const std::optional<Subproject>& item, bool editable) {
    EmployeeInfoCell::configure(item, editable);
    const Subproject shown = item.value_or(Subproject{});
    setFieldTexts({{idTypeTextField, shown.ictyp}, {idNumberTextField, shown.icnum}});
}
