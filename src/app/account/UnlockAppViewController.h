#pragma once

#include "ui/ViewController.h"

class SmsCountdown;
namespace ui {
class Button;
class TextField;
} // namespace ui

// "解除账号锁定": unlocks a locked account with an SMS code sent to the typed mobile number, then
// sends the user back to a sign-in screen that waits 120 seconds.
class UnlockAppViewController : public ui::ViewController {
    Q_OBJECT
public:
    explicit UnlockAppViewController(QWidget* parent = nullptr);

    // The account name the server gave for the typed number (empty until a code was requested).
    QString accountName() const { return username; }

protected:
    void viewDidLoad() override;

private:
    void onSms();
    void onSubmit();
    void OnBack();

    ui::TextField* mobileTextField = nullptr;
    ui::Button* smsButton = nullptr;
    ui::TextField* codeTextField = nullptr;
    ui::Button* submitButton = nullptr;
    ui::Button* backButton = nullptr;
    SmsCountdown* countdown = nullptr;
    QString username;
};
