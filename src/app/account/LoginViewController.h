#pragma once

#include "app/Version.h"
#include "ui/RunLoop.h"
#include "ui/ViewController.h"

#include <optional>

namespace ui {
class Button;
class ImageView;
class TextField;
} // namespace ui

// The sign-in screen ("LoginViewController"): account and password, the way to the account
// unlock and password reset screens, the company web site, and the hidden server picker (five
// quick taps on the logo). After an unlock or a reset the opener sets `bdphoneback`, which holds
// the sign-in button back for 120 seconds.
class LoginViewController : public ui::ViewController {
    Q_OBJECT
public:
    static constexpr int loginWaitSeconds = 120;

    explicit LoginViewController(QWidget* parent = nullptr);
    ~LoginViewController() override;

    // Set before the screen is shown.
    void setBdphoneback(bool wait) { bdphoneback = wait; }
    // The account shown at first, in place of the stored mobile number.
    void setAccount(const QString& account) { initialAccount = account; }
    const std::optional<QList<Version>>& latestVersions() const { return versions; }

protected:
    void viewDidLoad() override;
    void viewDidAppear() override;
    void touchesBegan(QWidget* hit, const QPoint& pos, int tapCount) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildViews();
    void layoutViews();

    void onLogin();
    void onForgotPassword();
    void onWeb();
    void onContact();
    void startLoginWait();
    void desCode();
    void checkVersion();
    void loginFailed(qint64 code, const QString& message);
    void showLoginAlert(const QString& message, std::function<void()> confirmed);
    void openPhoneBinding();
    void showServerPicker();
    void endFieldEditing();
    void focusFirstEmptyField();
    // Presents a scene of the main storyboard full screen, with "返回" as its back title and an
    // optional navigation title; nothing when the scene is missing or of another class.
    template <class T> T* presentScene(const QString& identifier, const QString& title = {});

    ui::RunLoop::TimerId time = 0;
    int count = loginWaitSeconds;
    std::optional<bool> bdphoneback;
    std::optional<QString> initialAccount;
    std::optional<QList<Version>> versions;
    bool firstFieldFocused = false;

    ui::ImageView* logoimage = nullptr;
    ui::TextField* mobileTextFiled = nullptr;
    ui::TextField* passwordTextFiled = nullptr;
    ui::Button* submitButton = nullptr;
    ui::Button* forgotButton = nullptr;
    ui::Button* contactButton = nullptr;
    ui::Button* webButton = nullptr;
};
