/*
 * Holds the steps the account screens share: presenting a new sign-in screen, a delayed notice
 * after sign-in, the character counting and checks of mobile numbers and new passwords, and the
 * SMS request chains. Each request path shows the busy indicator first and hides it again on
 * success or failure.
 */
#include "app/account/AccountScreens.h"

#include "app/account/LoginViewController.h"
#include "core/AccountModel.h"
#include "core/AppConstants.h"
#include "core/ModelReply.h"
#include "core/ToastHelpers.h"
#include "core/User.h"
#include "ui/Alert.h"
#include "ui/Storyboard.h"

#include <QPointer>

void presentLoginScreen(ui::ViewController* from, bool wait, const QString& account) {
    // instantiateAs gives null when the scene is missing or of another class, and then nothing is
    // presented.
    auto* login = mainStoryboard().instantiateAs<LoginViewController>(QStringLiteral("LoginViewController"));
    if (!login)
        return;
    if (wait)
        login->setBdphoneback(true);
    if (!account.isEmpty())
        login->setAccount(account);
    from->present(login, ui::PresentationStyle::FullScreen, true);
}

void noteSignInNotKept(ui::ViewController* shown) {
    if (!shown)
        return;
    // The secure store answers the sign-in's writes later.
    QPointer<ui::ViewController> screen(shown);
    User::shared().whenSecretsSettled([screen] {
        if (screen && User::shared().takeSignInNotKeptNotice())
            showToast(screen, QStringLiteral("登录状态无法保存，下次启动需重新登录"));
    });
}

qsizetype characterCount(const QString& text) {
    // Counting UCS-4 code points makes a character outside the basic plane count once: "😀" has a
    // QString size of 2 but counts 1 here.
    return text.toUcs4().size();
}

bool hasElevenCharacters(const QString& text) {
    // Only the count is checked, so eleven letters such as "abcdefghijk" also pass.
    return characterCount(text) == 11;
}

bool mobileAccepted(ui::ViewController* screen, const QString& mobile) {
    if (hasElevenCharacters(mobile))
        return true;
    showToast(screen, QStringLiteral("请输入11位手机号码"));
    return false;
}

QString newPasswordFailure(const QString& code, const QString& password, const QString& repassword) {
    if (code.isEmpty())
        return QStringLiteral("请输入验证码");
    // The length check comes before the repetition check, so an empty password gets this message
    // and not "请输入新密码".
    if (characterCount(password) < 6)
        return QStringLiteral("请输入新密码且密码长度不能小于6位");
    if (repassword.isEmpty())
        return QStringLiteral("请输入新密码");
    if (password != repassword)
        return QStringLiteral("两次输入的密码不一致");
    return {};
}

void showRequestFailure(ui::ViewController* screen, const QString& message) {
    hideToastActivity(screen);
    showToast(screen, message);
}

void requestAccountSmsCode(ui::ViewController* screen, const QString& mobile,
                           std::function<void(const QString&)> gotName, std::function<void()> sent) {
    showToastActivity(screen);
    // The same failure handler serves both requests, so a failure at either step hides the busy
    // indicator and shows its message.
    auto failed = [screen](qint64, const QString& message) { showRequestFailure(screen, message); };
    auto codeSent = [screen, sent](const AppResponse&) {
        hideToastActivity(screen);
        showToast(screen, QStringLiteral("验证码发送成功"));
        sent();
    };
    // gotName runs before the code request is sent, so the name is kept even when that second
    // request fails.
    auto nameKnown = [screen, mobile, gotName, codeSent, failed](const QueryUsername& name) {
        gotName(name.username);
        sendApiRequest(QStringLiteral("/main/verifyRegistReCode"), {{QStringLiteral("mobile"), mobile}},
                       codeSent, failed, screen);
    };
    sendApiRequest(
        QStringLiteral("/main/appusername"), {{QStringLiteral("mobile"), mobile}},
        [nameKnown, failed](const AppResponse& reply) {
            // The code request is sent only from nameKnown, so it never goes out unless this reply
            // has been read as a QueryUsername record.
            deliverRecord<QueryUsername>(reply, nameKnown, failed);
        },
        failed, screen);
}

void requestOwnSmsCode(ui::ViewController* screen, std::function<void()> sent) {
    showToastActivity(screen);
    sendApiRequest(
        QStringLiteral("/main/verifyRegistReCode"), {},
        [screen, sent](const AppResponse&) {
            hideToastActivity(screen);
            showToast(screen, QStringLiteral("验证码发送成功"));
            sent();
        },
        [screen](qint64, const QString& message) { showRequestFailure(screen, message); }, screen);
}
