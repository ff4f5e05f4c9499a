#pragma once

#include "ui/ViewController.h"

class SmsCountdown;
namespace ui {
class Button;
class Label;
class TextField;
} // namespace ui

// "Notes账号解锁": a signed-in user asks the server to unlock the Notes account, confirmed by an
// SMS code sent to the user's own mobile number.
class UnlockNotesViewController : public ui::ViewController {
    Q_OBJECT
public:
    explicit UnlockNotesViewController(QWidget* parent = nullptr);

protected:
    void viewDidLoad() override;

private:
    void onSms();
    void onSubmit();

    ui::Label* mobileLabel = nullptr;
    ui::Button* smsButton = nullptr;
    ui::TextField* codeTextField = nullptr;
    ui::Button* submitButton = nullptr;
    SmsCountdown* countdown = nullptr;
};
