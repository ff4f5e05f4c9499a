#pragma once

#include <QEventLoop>
#include <QList>
#include <QPointer>
#include <QWebEnginePage>

#include <functional>
#include <optional>

// A web page whose script panels (alert, confirm, prompt) are answered by the screen that shows
// it, and which follows only http and https addresses (and the blank page).
//
// The engine asks for a panel's answer synchronously, so the page waits in a local event loop
// until the handler calls its completion (the first call counts). A panel without a handler answers
// at once (false, none).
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

    // Whether a script panel is waiting for its answer.
    bool isWaitingForPanel() const { return !waits_.isEmpty(); }
    // Answers every waiting panel as dismissed (false, none) and drops the handlers: the screen
    // that would answer is going away.
    void abandonPanels();

protected:
    void javaScriptAlert(const QUrl& securityOrigin, const QString& message) override;
    bool javaScriptConfirm(const QUrl& securityOrigin, const QString& message) override;
    bool javaScriptPrompt(const QUrl& securityOrigin, const QString& prompt, const QString& defaultText,
                          QString* result) override;
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;

private:
    // Runs `start` with a completion and waits until that completion has run (or the panels are
    // abandoned). The completion answers true the first time only.
    void waitFor(const std::function<void(std::function<bool()>)>& start);

    QList<QPointer<QEventLoop>> waits_;
    AlertHandler alertHandler_;
    ConfirmHandler confirmHandler_;
    PromptHandler promptHandler_;
};
