#pragma once

#include "ui/Http.h"
#include "ui/RunLoop.h"
#include "ui/ViewController.h"

class SmsCountdown;
namespace ui {
class Button;
class TextField;
} // namespace ui

// "绑定手机号": binds a mobile number to a Notes account that has none, with an SMS code, then
// signs in again with the account and password the sign-in screen handed over.
class BDMobilePhone : public ui::ViewController {
    Q_OBJECT
public:
    static constexpr double signInDelaySeconds = 5.0;

    explicit BDMobilePhone(QWidget* parent = nullptr);
    ~BDMobilePhone() override;

    // The account and password exactly as typed on the sign-in screen.
    void setAccount(const QString& account, const QString& accountPassword);

protected:
    void viewDidLoad() override;

private:
    void OnSms();
    void OnSubmit();
    void OnBack();
    void endFieldEditing();
    void signInAgain();

    ui::TextField* mobileText = nullptr;
    ui::Button* smsButton = nullptr;
    ui::TextField* codeText = nullptr;
    ui::Button* submitButton = nullptr;
    ui::Button* backButton = nullptr;
    SmsCountdown* countdown = nullptr;
    QString username;
    QString password;
    ui::RunLoop::TimerId delayedSignIn = 0;
    ui::HttpHandle binding;
    ui::HttpHandle signIn;
};
