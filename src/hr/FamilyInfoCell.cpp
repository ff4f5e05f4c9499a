/*
 * Builds a nine-row family-member card on top of EmployeeInfoCell and fills it from a Subproject
 * record. The constructor adds one labelled field per row through addRow, all with the same
 * RowLook. It keeps each field pointer so configure can write the record's members into them in a
 * single setFieldTexts call.
 */
#include "hr/FamilyInfoCell.h"

FamilyInfoCell::FamilyInfoCell(QWidget* parent) : EmployeeInfoCell(QStringLiteral("FamilyInfoCell"), parent) {
    setSelectionStyle(SelectionStyle::Default);
    const RowLook look{0, 40, 0};
    relationshipLabelTextField = addRow(0, QStringLiteral("成员关系"), true, look);
    namexLabelTextField = addRow(1, QStringLiteral("姓        氏"), true, look);
    namemLabelTextField = addRow(2, QStringLiteral("名        字"), true, look);
    genderLabelTextField = addRow(3, QStringLiteral("性        别"), false, look);
    birthDateLabelTextField = addRow(4, QStringLiteral("出生日期"), true, look);
    titleLabelTextField = addRow(5, QStringLiteral("称        谓"), false, look);
    serviceUnitLabelTextField = addRow(6, QStringLiteral("服务单位"), false, look);
    aliveLabelTextField = addRow(7, QStringLiteral("存        殁"), false, look);
    notesLabelTextField = addRow(8, QStringLiteral("联系方式"), false, look);
    // The count matches the nine addRow indices 0 to 8 above.
    setRowCount(9, look);
}

void FamilyInfoCell::configure(const std::optional<Subproject>& item, bool editable) {
    // The base class runs first with the same arguments, and the texts are set after it.
    EmployeeInfoCell::configure(item, editable);
    // With no record every field is still written, from a default-constructed Subproject, rather
    // than left as it was.
    const Subproject shown = item.value_or(Subproject{});
    setFieldTexts({{relationshipLabelTextField, shown.famsa},
                   {namexLabelTextField, shown.fanam},
                   {namemLabelTextField, shown.favor},
                   {genderLabelTextField, shown.gender},
                   {birthDateLabelTextField, shown.fgbdt},
                   {titleLabelTextField, shown.ztitle},
                   {serviceUnitLabelTextField, shown.zsevorg},
                   {aliveLabelTextField, shown.zalive},
                   {notesLabelTextField, shown.znotes}});
}
