#pragma once

#include "hr/EmployeeInfoCell.h"

#include <functional>

namespace ui {
class TextView;
}

// "通讯信息": five free texts that grow with their text, editable in edit mode; every change is
// reported with all five texts.
class ContactInfoCell : public EmployeeInfoCell {
    Q_OBJECT
public:
    using TextChange =
        std::function<void(const std::optional<QString>& city, const std::optional<QString>& locat,
                           const std::optional<QString>& telephone, const std::optional<QString>& email,
                           const std::optional<QString>& zecontact)>;

    explicit ContactInfoCell(QWidget* parent = nullptr);
    void configure(const std::optional<Subproject>& item, bool editable) override;
    int heightForWidth(int width) const override;

    ui::TextView *cityTextView, *emailTextView, *addressTextView, *phoneTextView, *sosnameTextView;
    ui::Label* sosnamePlaceholderLabel;
    TextChange onTextChange;

private:
    void textViewDidChange(ui::TextView* view);

    bool configuring_ = false;
};
