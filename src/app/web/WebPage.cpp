/*
 * Answers the engine's synchronous script panels by handing each one to a handler and spinning a
 * local event loop until the handler's completion runs; abandonPanels quits every such loop.
 * Navigation is limited to what WebView::isAllowedAddress allows.
 */
#include "app/web/WebPage.h"

#include "app/web/WebEngine.h"

#include <QEventLoop>
#include <QPointer>

#include <memory>

WebPage::WebPage(QObject* parent) : QWebEnginePage(parent) {}

// `start` gets a completion that answers at most once; the first call wins.
void WebPage::waitFor(const std::function<void(std::function<bool()>)>& start) {
    // Shared with the completion, which may run after waitFor has returned because the panels were
    // abandoned; the QPointer to the destroyed loop is then null, and only the shared flag
    // changes.
    auto finished = std::make_shared<bool>(false);
    auto loop = std::make_shared<QPointer<QEventLoop>>();
    start([finished, loop] {
        if (*finished)
            return false;
        *finished = true;
        if (*loop)
            (*loop)->quit();
        return true;
    });
    // A handler that answered before returning needs no loop.
    if (*finished)
        return;
    QEventLoop eventLoop;
    *loop = &eventLoop;
    waits_.append(&eventLoop);
    // Nested loop: the engine's call stays on the stack until the completion or abandonPanels
    // quits it.
    eventLoop.exec();
    waits_.removeAll(&eventLoop);
}

void WebPage::abandonPanels() {
    alertHandler_ = nullptr;
    confirmHandler_ = nullptr;
    promptHandler_ = nullptr;
    for (const QPointer<QEventLoop>& loop : std::as_const(waits_)) {
        if (loop)
            loop->quit();
    }
}

void WebPage::javaScriptAlert(const QUrl&, const QString& message) {
    if (!alertHandler_)
        return;
    waitFor([&](std::function<bool()> answer) { alertHandler_(message, [answer] { answer(); }); });
}

bool WebPage::javaScriptConfirm(const QUrl&, const QString& message) {
    if (!confirmHandler_)
        return false;
    auto accepted = std::make_shared<bool>(false);
    waitFor([&](std::function<bool()> answer) {
        confirmHandler_(message, [accepted, answer](bool yes) {
            // Only the first answer is stored; an abandoned wait leaves accepted false.
            if (answer())
                *accepted = yes;
        });
    });
    return *accepted;
}

bool WebPage::javaScriptPrompt(const QUrl&, const QString& prompt, const QString& defaultText,
                               QString* result) {
    if (!promptHandler_)
        return false;
    auto typed = std::make_shared<std::optional<QString>>();
    waitFor([&](std::function<bool()> answer) {
        promptHandler_(prompt, defaultText, [typed, answer](std::optional<QString> text) {
            if (answer())
                *typed = std::move(text);
        });
    });
    // No text, from an empty answer or an abandoned wait, tells the engine the prompt was
    // cancelled.
    if (!*typed)
        return false;
    if (result)
        *result = **typed;
    return true;
}

bool WebPage::acceptNavigationRequest(const QUrl& url, NavigationType, bool) {
    return WebView::isAllowedAddress(url);
}
