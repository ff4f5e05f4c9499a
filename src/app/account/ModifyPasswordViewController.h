#pragma once

#include "ui/ViewController.h"

class SmsCountdown;
namespace ui {
class Button;
class Label;
class TextField;
} // namespace ui

// "修改密码" for a signed-in user: sets a new Notes password, confirmed by an SMS code sent to the
// user's own mobile number, then signs the user out.
class ModifyPasswordViewController : public ui::ViewController {
    Q_OBJECT
public:
    explicit ModifyPasswordViewController(QWidget* parent = nullptr);

protected:
    void viewDidLoad() override;

private:
    void onSms();
    void onSubmit();
    void endFieldEditing();

    ui::Label* mobileLabel = nullptr;
    ui::Button* smsButton = nullptr;
    ui::TextField* codeTextField = nullptr;
    ui::TextField* passwordTextField = nullptr;
    ui::TextField* repasswordTextField = nullptr;
    ui::Button* submitButton = nullptr;
    SmsCountdown* countdown = nullptr;
};
