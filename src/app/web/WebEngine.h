#pragma once

#include <QString>
#include <QUrl>
#include <QtPlugin>

#include <functional>
#include <optional>

class QWidget;

// What a web view reports to the screen that shows it. Script panels wait for their `done`.
struct WebViewEvents {
    std::function<void()> loadStarted;
    std::function<void(int percent)> loadProgress;
    std::function<void(bool ok)> loadFinished;
    // The page itself could not be loaded (unknown host, refused connection…). A load that was
    // stopped or replaced by another one is no failure, nor is a frame inside the page, nor an
    // answer with an error status (the server's page shows).
    std::function<void()> loadFailed;
    std::function<void(const QString& message, std::function<void()> done)> alert;
    std::function<void(const QString& message, std::function<void(bool)> done)> confirm;
    std::function<void(const QString& prompt, const QString& defaultText,
                       std::function<void(std::optional<QString>)> done)>
        prompt;
};

// A web page view of the engine library. Its widget belongs to the parent it was made with.
class WebView {
public:
    virtual ~WebView() = default;

    virtual QWidget* widget() = 0;
    virtual void setEvents(WebViewEvents events) = 0;
    virtual void load(const QUrl& url) = 0;
    virtual void back() = 0;
    virtual void stop() = 0;
    virtual bool canGoBack() const = 0;
    virtual QString title() const = 0;
    virtual QUrl url() const = 0;

    // Whether an address may be shown: http and https with a host, and "about:blank".
    static bool isAllowedAddress(const QUrl& url) {
        const QString scheme = url.scheme().toLower();
        if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
            return !url.host().isEmpty();
        return url.toString() == QLatin1String("about:blank");
    }
};

// The entry point of the engine library.
class WebViewFactory {
public:
    virtual ~WebViewFactory() = default;
    virtual WebView* createView(QWidget* parent) = 0;
};

#define WebViewFactory_iid "com.brisvane.WebViewFactory/1"
Q_DECLARE_INTERFACE(WebViewFactory, WebViewFactory_iid)

// The web engine is a library of its own, loaded the first time a page opens, so that a start of
// the app does not pay for it.
namespace WebEngine {

// A new view inside `parent`, or null when the engine library cannot be loaded.
WebView* createView(QWidget* parent);

// Run as root, turns the engine's sandbox off (it would refuse to start), unless the environment
// already says what to do; logs that once. First thing in main(), before any thread starts.
void turnSandboxOffForRoot();

} // namespace WebEngine
