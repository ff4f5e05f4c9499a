#pragma once

#include <QWebEnginePage>

#include <functional>
#include <optional>

// A web page whose script panels (alert, confirm, prompt) are answered by the screen that shows
// it, and which follows only http and https addresses (and the blank page).
//
// The engine asks for a panel's answer synchronously, so the page waits in a local event loop
// until the handler calls its completion. A panel without a handler answers at once (false, none).
class WebPage : public QWebEnginePage {
    Q_OBJECT
public:
    using AlertHandler = std::function<void(const QString& message, std::function<void()> done)>;
    using ConfirmHandler = std::function<void(const QString& message, std::function<void(bool)> done)>;
    using PromptHandler = std::function<void(const QString& prompt, const QString& defaultText,
                                             std::function<void(std::optional<QString>)> done)>;

    explicit WebPage(QObject* parent = nullptr);

    void setAlertHandler(AlertHandler handler) { alertHandler_ = std::move(handler); }
    void setConfirmHandler(ConfirmHandler handler) { confirmHandler_ = std::move(handler); }
    void setPromptHandler(PromptHandler handler) { promptHandler_ = std::move(handler); }

protected:
    void javaScriptAlert(const QUrl& securityOrigin, const QString& message) override;
    bool javaScriptConfirm(const QUrl& securityOrigin, const QString& message) override;
    bool javaScriptPrompt(const QUrl& securityOrigin, const QString& prompt, const QString& defaultText,
                          QString* result) override;
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;

private:
    // Runs `start` with a completion and waits until that completion has run.
    void waitFor(const std::function<void(std::function<void()>)>& start);

    AlertHandler alertHandler_;
    ConfirmHandler confirmHandler_;
    PromptHandler promptHandler_;
};
