#pragma once

#include "ui/RunLoop.h"
#include "ui/ViewController.h"

#include <QList>
#include <QPointer>
#include <QUrl>

class WebView;

namespace ui {
class Alert;
class Label;
class ProgressBar;
} // namespace ui

// One web page inside the app, pushed by its opener with an address. A thin progress bar runs
// under the navigation bar; once the page has history, " 返回" steps back in the page and "关闭"
// leaves the screen. Script panels show as alerts. Only http and https addresses are loaded; a
// load gives up after 60 seconds. A page that cannot be loaded shows a short message in its place.
class WebViewController : public ui::ViewController {
    Q_OBJECT
public:
    static constexpr double loadTimeoutSeconds = 60;
    static constexpr double initialProgress = 0.05;
    static const QString loadFailedMessage;

    explicit WebViewController(const QString& url, QWidget* parent = nullptr);
    ~WebViewController() override;

    QString url() const { return url_; }
    // The page's view, or null when the web engine could not be loaded.
    WebView* webView() const { return webView_; }
    ui::ProgressBar* progressView() const { return progressView_; }
    // The message shown in place of a page that could not be loaded.
    ui::Label* loadFailedLabel() const { return loadFailedLabel_; }
    // The address the screen loads, or an empty one when the text gives none it may load.
    QUrl loadedAddress() const { return address_; }

    void goBack();
    void popViewController();

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent* event) override;

    virtual void makeNavigationButtons();
    virtual void updateNavigationButtons();

private:
    void layoutViews();
    void progressChanged(int percent);
    void loadStarted();
    void loadFinished(bool ok);
    void showLoadFailed();
    void giveUpLoading();
    bool isShowingLoadFailed() const;
    void presentPanel(ui::Alert* alert, const std::function<void()>& dismissed);
    void showAlertPanel(const QString& message, std::function<void()> done);
    void showConfirmPanel(const QString& message, std::function<void(bool)> done);
    void showPromptPanel(const QString& prompt, const QString& defaultText,
                         std::function<void(std::optional<QString>)> done);
    QString pageTitle() const;
    double topEdge() const;

    QString url_;
    QUrl address_;
    WebView* webView_;
    ui::ProgressBar* progressView_;
    ui::Label* loadFailedLabel_;
    bool hasLoadedPage_ = false; // a page loaded, and stays behind a later failure's message
    ui::RunLoop::TimerId timeout_ = 0;
    ui::RunLoop::TimerId hideProgress_ = 0;
    QList<QPointer<ui::Alert>> panels_;
};
