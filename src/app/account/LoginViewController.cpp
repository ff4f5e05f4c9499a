/*
 * Shows the sign-in screen, built by buildViews and placed by hand in layoutViews on every resize.
 * viewDidLoad fills the account from initialAccount or the stored mobile number, starts the button
 * wait when bdphoneback is set, and checks the version. onLogin checks the fields and calls
 * requestLogin; a success presents the tab bar, and loginFailed turns known failure codes into
 * alerts that lead to the binding, unlock or password screens. startLoginWait and desCode count
 * `count` down on the `time` timer. Five taps on the logo open a server picker.
 */
#include "app/account/LoginViewController.h"

#include "app/account/AccountScreens.h"
#include "app/account/BDMobilePhone.h"
#include "app/account/ForgetPasswordViewController.h"
#include "app/account/UnlockAppViewController.h"
#include "core/AccountModel.h"
#include "core/AppConstants.h"
#include "core/ToastHelpers.h"
#include "core/User.h"
#include "ui/Alert.h"
#include "ui/Button.h"
#include "ui/Config.h"
#include "ui/FocusMark.h"
#include "ui/ImageView.h"
#include "ui/MainButton.h"
#include "ui/NavigationController.h"
#include "ui/Storyboard.h"
#include "ui/Style.h"
#include "ui/TabBarController.h"
#include "ui/TextField.h"
#include "ui/UrlOpener.h"

#include <QUrl>

#include <algorithm>
#include <utility>

namespace {

const QString kDefaultCompanyWebsite = QStringLiteral("http://127.0.0.1:8471/");

// The configured "links/company_website" value wins; without it the built-in default is used.
QString companyWebsite() {
    return ui::Config::shared().value(QStringLiteral("links/company_website"), kDefaultCompanyWebsite);
}

// A borderless, title-only button used for the links under the form.
ui::Button* textButton(const QString& title, QWidget* parent) {
    auto* button = new ui::Button(parent);
    button->setTitle(title);
    button->setTitleColor(ui::Style::buttonBlueColor());
    button->setFont(ui::Style::systemFont(15));
    return button;
}

} // namespace

LoginViewController::LoginViewController(QWidget* parent) : ui::ViewController(parent) {
    setObjectName(QStringLiteral("LoginViewController"));
}

LoginViewController::~LoginViewController() {
    ui::RunLoop::cancel(time);
}

void LoginViewController::buildViews() {
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);

    logoimage = new ui::ImageView(this);
    logoimage->setObjectName(QStringLiteral("logoimage"));
    logoimage->setImageNamed(QStringLiteral("logo.JPG"));
    logoimage->setContentMode(ui::ImageView::ContentMode::AspectFit);

    // Like accountform::field but without a fixed height, since layoutViews sets each field's
    // geometry.
    auto makeField = [this](const QString& name, const QString& placeholder) {
        auto* field = new ui::TextField(this);
        field->setObjectName(name);
        field->setPlaceholder(placeholder);
        field->setFont(ui::Style::systemFont(16));
        field->setBorder(0.5, ui::Style::lightGray());
        field->setCornerRadius(5);
        field->setTextMargins(10, 0, 10, 0);
        return field;
    };
    mobileTextFiled = makeField(QStringLiteral("mobileTextFiled"), QStringLiteral("请输入Notes账号或手机号"));
    passwordTextFiled = makeField(QStringLiteral("passwordTextFiled"), QStringLiteral("请输入密码"));
    passwordTextFiled->setSecureTextEntry(true);

    submitButton = new ui::Button(this);
    submitButton->setObjectName(QStringLiteral("submitButton"));
    submitButton->setTitle(QStringLiteral("登录"));
    submitButton->setTitleColor(Qt::white);
    // The white Disabled title keeps the count-down text readable on the dark grey background of
    // the wait.
    submitButton->setTitleColor(Qt::white, ui::Button::State::Disabled);
    submitButton->setFont(ui::Style::boldSystemFont(17));
    submitButton->setBackgroundColor(ui::Style::systemBlue());
    submitButton->addTarget(this, &LoginViewController::onLogin);
    ui::MainButton::pressOnReturn(submitButton, {passwordTextFiled});

    forgotButton = textButton(QStringLiteral("忘记密码"), this);
    forgotButton->setObjectName(QStringLiteral("forgotButton"));
    forgotButton->addTarget(this, &LoginViewController::onForgotPassword);
    contactButton = textButton(QStringLiteral("解除账号锁定"), this);
    contactButton->setObjectName(QStringLiteral("contactButton"));
    contactButton->addTarget(this, &LoginViewController::onContact);
    webButton = textButton(QStringLiteral("访问公司官网"), this);
    webButton->setObjectName(QStringLiteral("webButton"));
    webButton->setTitleColor(ui::Style::systemGray());
    webButton->addTarget(this, &LoginViewController::onWeb);
}

void LoginViewController::layoutViews() {
    // A resize can arrive before viewDidLoad has built the views; until then there is nothing to
    // place.
    if (!logoimage)
        return;
    const int w = width();
    const int margin = 30;
    const int fieldWidth = w - 2 * margin;
    // On a short screen the logo, fields and links move up, so the links keep clear of the web
    // button at the bottom.
    const int webTop = height() - 90;
    const int linksBottomBelowLogoTop = 392;
    // Worked example: the links end 392 below the logo top (360 + 32). With a height of 800,
    // webTop is 710 and 710 - 16 - 392 = 302, so top stays 130. With a height of 600, webTop is
    // 510, so top becomes 102.
    const int top = std::min(130, webTop - 16 - linksBottomBelowLogoTop);
    logoimage->setGeometry((w - 96) / 2, top, 96, 96);
    mobileTextFiled->setGeometry(margin, top + 160, fieldWidth, 46);
    passwordTextFiled->setGeometry(margin, top + 220, fieldWidth, 46);
    submitButton->setGeometry(margin, top + 300, fieldWidth, 46);
    forgotButton->setGeometry(margin, top + 360, 120, 32);
    // The unlock link is right-aligned, opposite the forgot-password link.
    contactButton->setGeometry(w - margin - 120, top + 360, 120, 32);
    webButton->setGeometry((w - 160) / 2, webTop, 160, 32);
}

void LoginViewController::resizeEvent(QResizeEvent* event) {
    ui::ViewController::resizeEvent(event);
    layoutViews();
}

void LoginViewController::viewDidLoad() {
    buildViews();
    submitButton->setCornerRadius(5);
    // A set initialAccount wins over the stored mobile number; with neither, the field starts
    // empty.
    mobileTextFiled->setText(initialAccount ? *initialAccount : User::shared().mobile().value_or(QString()));
    navigationItem()->setBackTitle(QStringLiteral("返回"));
    layoutViews();
    // An unset bdphoneback counts as false.
    if (bdphoneback.value_or(false))
        startLoginWait();
    checkVersion();
}

void LoginViewController::viewDidAppear() {
    // std::exchange sets the flag and returns its old value, so the focus moves only on the first
    // appearance and later returns leave it where it is.
    if (!std::exchange(firstFieldFocused, true))
        focusFirstEmptyField();
}

// The first keys typed land in the first empty field: the password when the account is filled. The
// focus came by no key, so it shows no mark.
void LoginViewController::focusFirstEmptyField() {
    ui::TextField* field = mobileTextFiled->text().isEmpty() ? mobileTextFiled : passwordTextFiled;
    ui::FocusMark::setKeyboardInUse(field, false);
    field->becomeFirstResponder();
}

void LoginViewController::endFieldEditing() {
    mobileTextFiled->resignFirstResponder(true);
    passwordTextFiled->resignFirstResponder(true);
}

// The scene is wrapped in a NavigationController so it gets a back item; the storyboard title is
// kept when `title` is empty, and null is returned when the scene cannot be made.
template <class T> T* LoginViewController::presentScene(const QString& identifier, const QString& title) {
    T* scene = mainStoryboard().instantiateAs<T>(identifier);
    if (!scene)
        return nullptr;
    scene->navigationItem()->setBackTitle(QStringLiteral("返回"));
    if (!title.isEmpty())
        scene->setTitle(title);
    present(new ui::NavigationController(scene), ui::PresentationStyle::FullScreen, true);
    return scene;
}

void LoginViewController::onLogin() {
    endFieldEditing();
    const QString account = mobileTextFiled->text();
    const QString password = passwordTextFiled->text();
    // The account is checked first, so with both fields empty only the account toast shows.
    if (account.isEmpty()) {
        showToast(this, QStringLiteral("请输入账号"));
        return;
    }
    if (password.isEmpty()) {
        showToast(this, QStringLiteral("请输入密码"));
        return;
    }
    showToastActivity(this);
    requestLogin(
        account, password,
        [this](User& user) {
            hideToastActivity(this);
            user.setIslogin(QStringLiteral("true"));
            // tabbar may be null; noteSignInNotKept then does nothing.
            ui::ViewController* tabbar = mainStoryboard().instantiate(QStringLiteral("TabbarViewController"));
            if (tabbar)
                present(tabbar, ui::PresentationStyle::FullScreen, true);
            noteSignInNotKept(tabbar);
        },
        [this](qint64 code, const QString& message) {
            hideToastActivity(this);
            loginFailed(code, message);
        },
        this);
}

void LoginViewController::loginFailed(qint64 code, const QString& message) {
    // Codes 2 to 5 each offer the screen that can deal with their cause; any other code only shows
    // the server's message.
    switch (code) {
    case 2:
        showLoginAlert(QStringLiteral("账号未绑定手机号，是否前往绑定？"), [this] { openPhoneBinding(); });
        break;
    case 3:
        showLoginAlert(QStringLiteral("APP账号被锁定，是否前往解除锁定？"), [this] {
            presentScene<UnlockAppViewController>(QStringLiteral("UnlockAppViewController"),
                                                  QStringLiteral("解除App账号锁定"));
        });
        break;
    case 4:
        showLoginAlert(QStringLiteral("Notes与APP密码不一致，请前往修改密码！"), [this] {
            presentScene<ForgetPasswordViewController>(QStringLiteral("ForgetPasswordViewController"));
        });
        break;
    case 5:
        showLoginAlert(QStringLiteral("超过三个月未登录，请先解锁！"), [this] {
            // Unlike case 3, this keeps the unlock scene's storyboard title.
            presentScene<UnlockAppViewController>(QStringLiteral("UnlockAppViewController"));
        });
        break;
    default:
        showToast(this, message);
    }
}

void LoginViewController::showLoginAlert(const QString& message, std::function<void()> confirmed) {
    auto* alert = new ui::Alert(QStringLiteral("登录提示"), message);
    // The cancel action has no handler and only closes the alert.
    alert->addAction(QStringLiteral("取消"), ui::Alert::ActionStyle::Cancel);
    alert->addAction(QStringLiteral("确认"), ui::Alert::ActionStyle::Default, std::move(confirmed));
    alert->present(this);
}

void LoginViewController::openPhoneBinding() {
    auto* binding = mainStoryboard().instantiateAs<BDMobilePhone>(QStringLiteral("BDMobilePhone"));
    if (!binding)
        return;
    // The texts go over exactly as typed, because the binding screen signs in with them again
    // afterwards.
    binding->setAccount(mobileTextFiled->text(), passwordTextFiled->text());
    binding->navigationItem()->setBackTitle(QStringLiteral("返回"));
    binding->setTitle(QStringLiteral("绑定手机号"));
    present(new ui::NavigationController(binding), ui::PresentationStyle::FullScreen, true);
}

void LoginViewController::onForgotPassword() {
    presentScene<ForgetPasswordViewController>(QStringLiteral("ForgetPasswordViewController"));
}

void LoginViewController::onContact() {
    endFieldEditing();
    presentScene<UnlockAppViewController>(QStringLiteral("UnlockAppViewController"),
                                          QStringLiteral("解除账号锁定"));
}

void LoginViewController::onWeb() {
    endFieldEditing();
    const QUrl address(companyWebsite(), QUrl::StrictMode);
    // In strict mode an invalid value, or one without a scheme, makes the button do nothing.
    if (!address.isValid() || address.scheme().isEmpty())
        return;
    // When no browser opens, the toast shows the address so the user can type it in.
    ui::UrlOpener::open(address, this, [this, address] {
        showToast(this, QStringLiteral("无法打开浏览器，请访问 ") + address.toDisplayString());
    });
}

void LoginViewController::startLoginWait() {
    // The title is set for the Disabled state, because the button stays disabled while the wait
    // lasts.
    submitButton->setTitle(QStringLiteral("等待%1秒后登录").arg(count), ui::Button::State::Disabled);
    submitButton->setBackgroundColor(ui::Style::darkGray());
    submitButton->setEnabled(false);
    // The timer id is kept in `time` so that desCode and the destructor can cancel it.
    time = ui::RunLoop::every(
        1.0, [this] { desCode(); }, this);
}

void LoginViewController::desCode() {
    // Worked example: with count at 3 the title first reads 3; the ticks show 2 and then 1, and
    // the third tick re-enables the button.
    --count;
    if (count > 0) {
        submitButton->setTitle(QStringLiteral("等待%1秒后登录").arg(count), ui::Button::State::Disabled);
        return;
    }
    submitButton->setEnabled(true);
    submitButton->setTitle(QStringLiteral("登录"));
    // Zeroing after the cancel keeps the destructor from cancelling a timer that has already
    // ended.
    ui::RunLoop::cancel(time);
    time = 0;
    submitButton->setBackgroundColor(ui::Style::systemBlue());
}

// The update alert takes the keys while it shows; once it closes they come back to the fields.
void LoginViewController::checkVersion() {
    ::checkVersion(
        this, [this](const Version& version) { versions = QList<Version>{version}; },
        [this] {
            // When the alert's button has already presented another screen, the fields are left
            // alone so that screen keeps the keys.
            if (!presentedViewController())
                focusFirstEmptyField();
        });
}

void LoginViewController::touchesBegan(QWidget* hit, const QPoint& pos, int tapCount) {
    Q_UNUSED(hit);
    endFieldEditing();
    // Every tap ends editing, and only a fifth or later tap on the logo opens the picker.
    if (logoimage->geometry().contains(pos) && tapCount >= 5)
        showServerPicker();
}

void LoginViewController::showServerPicker() {
    auto* sheet = new ui::Alert(QStringLiteral("请选择服务器"), {}, ui::Alert::Style::ActionSheet);
    // Each choice sets the base URL and the test-server flag together, so the two always agree.
    sheet->addAction(QStringLiteral("正式系统服务器"), ui::Alert::ActionStyle::Default, [] {
        setBaseURL(productionEndpoint());
        setIsTestServer(false);
    });
    sheet->addAction(QStringLiteral("测试系统服务器"), ui::Alert::ActionStyle::Default, [] {
        setBaseURL(testEndpoint());
        setIsTestServer(true);
    });
    sheet->addAction(QStringLiteral("取消"), ui::Alert::ActionStyle::Cancel);
    sheet->present(this);
}
