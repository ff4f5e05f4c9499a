/*
 * Lays out the seven title-and-value rows of the basic section and fills them from a Subproject in
 * configure. Only the marital status row can be edited, and only in edit mode: its field takes a
 * PickerWheel as input view with a PickerToolbar above it. turnWheelToField sets the wheel when
 * editing begins. Each wheel turn and Done write the chosen option into the field and report it
 * through onMaritalStatusChange. Cancel only ends editing.
 */
#include "hr/BasicInfoCell.h"

#include "hr/PickerToolbar.h"
#include "ui/PickerWheel.h"
#include "ui/TextField.h"

BasicInfoCell::BasicInfoCell(QWidget* parent) : EmployeeInfoCell(QStringLiteral("BasicInfoCell"), parent) {
    // These rows are 8 from their titles and 36 high, with 8 below the last one, so setRowCount(7)
    // makes the cell (7-1)*44+36+8 = 308 high.
    const RowLook look{8, 36, 8};
    nameTextField = addRow(0, QStringLiteral("姓        名"), false, look);
    genderTextField = addRow(1, QStringLiteral("性        别"), false, look);
    birthDateTextField = addRow(2, QStringLiteral("出生日期"), false, look);
    nationalityTextField = addRow(3, QStringLiteral("民        族"), false, look);
    // This is the only title here that carries the red "*" of a required value.
    maritalStatusTextField = addRow(4, QStringLiteral("婚姻状况"), true, look);
    hometownTextField = addRow(5, QStringLiteral("籍        贯"), false, look);
    educationTextField = addRow(6, QStringLiteral("最高学历"), false, look);
    setRowCount(7, look);

    maritalStatusPicker = new ui::PickerWheel;
    maritalStatusPicker->setItems(maritalStatusOptions);
    // A turned wheel changes the status shown at once, so it is reported as an edit too.
    maritalStatusPicker->setOnSelect([this](int row) {
        maritalStatusTextField->setText(maritalStatusOptions.value(row));
        if (onMaritalStatusChange)
            onMaritalStatusChange(maritalStatusTextField->text());
    });
    toolbar = new PickerToolbar([this] { cancelPicker(); }, [this] { donePicker(); });
    maritalStatusTextField->setFilledByPicker(true);
    maritalStatusTextField->setInputView(maritalStatusPicker);
    maritalStatusTextField->setInputAccessoryView(toolbar);
    connect(maritalStatusTextField, &ui::TextField::didBeginEditing, this, &BasicInfoCell::turnWheelToField);
}

void BasicInfoCell::turnWheelToField() {
    // indexOf gives -1 for a text that is none of the options, such as an empty status, and max
    // turns that into row 0, the first option.
    maritalStatusPicker->selectRow(
        std::max(0, int(maritalStatusOptions.indexOf(maritalStatusTextField->text()))));
}

void BasicInfoCell::configure(const std::optional<Subproject>& item, bool editable) {
    EmployeeInfoCell::configure(item, editable);
    // In view mode the field takes no touches and loses its frame and side margins, so it lines up
    // with the rows that are never editable.
    maritalStatusTextField->setUserInteractionEnabled(editable);
    maritalStatusTextField->setBorder(editable ? 1 : 0,
                                      editable ? QColor(Qt::black) : QColor(Qt::transparent));
    // Inside its edit frame the value keeps off the line, as the contact texts do.
    maritalStatusTextField->setTextMargins(editable ? 6 : 0, 0, editable ? 6 : 0, 0);
    // An absent item shows as a Subproject of empty optionals, so every field is cleared rather
    // than keeping earlier texts.
    const Subproject shown = item.value_or(Subproject{});
    setFieldTexts({{nameTextField, shown.sname},
                   {genderTextField, shown.zgesch},
                   {birthDateTextField, shown.zgbdat},
                   {nationalityTextField, shown.zracky},
                   {maritalStatusTextField, shown.zfamst},
                   {hometownTextField, shown.zhtown},
                   {educationTextField, shown.zeducation}});
}

void BasicInfoCell::donePicker() {
    // QList::value gives an empty text for a row outside the options, so an out-of-range selection
    // clears the field.
    maritalStatusTextField->setText(maritalStatusOptions.value(maritalStatusPicker->selectedRow()));
    maritalStatusTextField->resignFirstResponder(true);
    if (onMaritalStatusChange)
        onMaritalStatusChange(maritalStatusTextField->text());
}

// Cancel only ends editing. A status already written by a wheel turn stays in the field and has
// already been reported.
void BasicInfoCell::cancelPicker() {
    maritalStatusTextField->resignFirstResponder(true);
}
