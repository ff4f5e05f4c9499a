#pragma once

#include "ui/ViewController.h"

class SmsCountdown;
namespace ui {
class Button;
class TextField;
} // namespace ui

// "修改密码" before sign-in: sets a new password with an SMS code sent to the typed mobile number,
// ends the stored session and sends the user to a sign-in screen that waits 120 seconds.
class ForgetPasswordViewController : public ui::ViewController {
    Q_OBJECT
public:
    explicit ForgetPasswordViewController(QWidget* parent = nullptr);

    // The first failing check of the form, in the screen's order, or an empty text.
    static QString checkFailure(const QString& mobile, const QString& code, const QString& password,
                                const QString& repassword);

protected:
    void viewDidLoad() override;

private:
    void onSms();
    void onSubmit();
    void OnBack();
    void endFieldEditing();

    ui::TextField* mobileTextField = nullptr;
    ui::Button* smsButton = nullptr;
    ui::TextField* codeTextField = nullptr;
    ui::TextField* passwordTextField = nullptr;
    ui::TextField* repasswordTextField = nullptr;
    ui::Button* submitButton = nullptr;
    ui::Button* backButton = nullptr;
    SmsCountdown* countdown = nullptr;
    QString username;
};
