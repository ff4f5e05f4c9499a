/*
 * Lays out the nine title-and-value rows of one school record and fills them from a Subproject in
 * configure. No row is marked required or made editable, so edit mode only changes isEditable.
 */
#include "hr/EducationInfoCell.h"

EducationInfoCell::EducationInfoCell(QWidget* parent)
    : EmployeeInfoCell(QStringLiteral("EducationInfoCell"), parent) {
    // The values here are 40 high, so setRowCount(9) gives (9-1)*44+40+8 = 400.
    const RowLook look{8, 40, 8};
    slartTextField = addRow(0, QStringLiteral("学        历"), false, look);
    instiTextField = addRow(1, QStringLiteral("学        校"), false, look);
    slandTextField = addRow(2, QStringLiteral("国        家"), false, look);
    slabsTextField = addRow(3, QStringLiteral("学位名称"), false, look);
    sltp1TextField = addRow(4, QStringLiteral("学位类别"), false, look);
    zmajorTextField = addRow(5, QStringLiteral("专        业"), false, look);
    zfacultyTextField = addRow(6, QStringLiteral("院        系"), false, look);
    zedusysTextField = addRow(7, QStringLiteral("学        制"), false, look);
    zengradeTextField = addRow(8, QStringLiteral("英语等级"), false, look);
    setRowCount(9, look);
}

void EducationInfoCell::configure(const std::optional<Subproject>& item, bool editable) {
    EmployeeInfoCell::configure(item, editable);
    // An absent item shows as a Subproject of empty optionals, which clears all nine fields.
    const Subproject shown = item.value_or(Subproject{});
    setFieldTexts({{slartTextField, shown.slart},
                   {instiTextField, shown.insti},
                   {slandTextField, shown.sland},
                   {slabsTextField, shown.slabs},
                   {sltp1TextField, shown.sltp1},
                   {zmajorTextField, shown.zmajor},
                   {zfacultyTextField, shown.zfaculty},
                   {zedusysTextField, shown.zedusys},
                   {zengradeTextField, shown.zengrade}});
}
