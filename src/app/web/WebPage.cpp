#include "app/web/WebPage.h"

#include "app/web/WebEngine.h"

#include <QEventLoop>
#include <QPointer>

#include <memory>

WebPage::WebPage(QObject* parent) : QWebEnginePage(parent) {}

void WebPage::waitFor(const std::function<void(std::function<void()>)>& start) {
    auto finished = std::make_shared<bool>(false);
    auto loop = std::make_shared<QPointer<QEventLoop>>();
    start([finished, loop] {
        *finished = true;
        if (*loop)
            (*loop)->quit();
    });
    if (*finished)
        return;
    QEventLoop eventLoop;
    *loop = &eventLoop;
    eventLoop.exec();
}

void WebPage::javaScriptAlert(const QUrl&, const QString& message) {
    if (!alertHandler_)
        return;
    waitFor([&](std::function<void()> done) { alertHandler_(message, done); });
}

bool WebPage::javaScriptConfirm(const QUrl&, const QString& message) {
    if (!confirmHandler_)
        return false;
    auto answer = std::make_shared<bool>(false);
    waitFor([&](std::function<void()> done) {
        confirmHandler_(message, [answer, done](bool accepted) {
            *answer = accepted;
            done();
        });
    });
    return *answer;
}

bool WebPage::javaScriptPrompt(const QUrl&, const QString& prompt, const QString& defaultText,
                               QString* result) {
    if (!promptHandler_)
        return false;
    auto answer = std::make_shared<std::optional<QString>>();
    waitFor([&](std::function<void()> done) {
        promptHandler_(prompt, defaultText, [answer, done](std::optional<QString> text) {
            *answer = std::move(text);
            done();
        });
    });
    if (!*answer)
        return false;
    if (result)
        *result = **answer;
    return true;
}

bool WebPage::acceptNavigationRequest(const QUrl& url, NavigationType, bool) {
    return WebView::isAllowedAddress(url);
}
