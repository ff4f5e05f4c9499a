/*
 * Drives one WebView for a pushed screen. viewDidLoad routes the view's events to this controller
 * and loads the checked address. loadStarted arms a timeout that loadFinished cancels, and a
 * failure or timeout hides the page behind a message label. The left bar buttons are rebuilt after
 * each finish or failure, and script panels become ui::Alert objects kept in panels_ so the
 * destructor can dismiss them.
 */
#include "app/web/WebViewController.h"

#include "app/web/WebEngine.h"
#include "app/web/WebFocusRing.h"
#include "core/UrlHelpers.h"
#include "ui/Alert.h"
#include "ui/BarButtonItem.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/NavigationBar.h"
#include "ui/NavigationController.h"
#include "ui/ProgressBar.h"
#include "ui/Style.h"
#include "ui/TextField.h"

const QString WebViewController::loadFailedMessage = QStringLiteral("页面无法打开，请检查网络或地址");

// webView_ is null when the engine cannot be loaded; the methods that use it without checking are
// reached only through its events or the timer that loadStarted arms.
WebViewController::WebViewController(const QString& url, QWidget* parent)
    : ui::ViewController(parent), url_(url), webView_(WebEngine::createView(this)),
      progressView_(new ui::ProgressBar(this)), loadFailedLabel_(new ui::Label(this)) {
    setHidesBottomBarWhenPushed(true);
    loadFailedLabel_->setObjectName(QStringLiteral("loadFailedLabel"));
    loadFailedLabel_->hide();
}

WebViewController::~WebViewController() {
    // Both timers are cancelled so neither fires after the controller is gone.
    ui::RunLoop::cancel(timeout_);
    ui::RunLoop::cancel(hideProgress_);
    // Panels still open answer as dismissed; the view ends the page's wait for them when it goes.
    for (const QPointer<ui::Alert>& panel : std::as_const(panels_)) {
        if (panel)
            panel->dismiss();
    }
    // The view outlives this destructor as a child widget: nothing it reports may reach the screen.
    if (webView_)
        webView_->setEvents({});
}

void WebViewController::viewDidLoad() {
    progressView_->setTrackTintColor(Qt::white);
    progressView_->setProgressTintColor(ui::Style::darkGray());
    // Shows a sliver of progress before the engine reports any.
    progressView_->setProgress(initialProgress);
    progressView_->show();
    loadFailedLabel_->setText(loadFailedMessage);
    loadFailedLabel_->setTextColor(ui::Style::systemGray());
    loadFailedLabel_->setFont(ui::Style::systemFont(15));
    loadFailedLabel_->setAlignment(Qt::AlignHCenter);
    loadFailedLabel_->setNumberOfLines(0);
    loadFailedLabel_->setBackgroundColor(Qt::white);
    if (!webView_)
        return;
    webView_->setEvents({
        .loadStarted = [this] { loadStarted(); },
        .loadProgress = [this](int percent) { progressChanged(percent); },
        .loadFinished = [this](bool ok) { loadFinished(ok); },
        .loadFailed = [this] { showLoadFailed(); },
        .alert = [this](const QString& m, std::function<void()> done) { showAlertPanel(m, done); },
        .confirm = [this](const QString& m, std::function<void(bool)> done) { showConfirmPanel(m, done); },
        .prompt =
            [this](const QString& p, const QString& text, std::function<void(std::optional<QString>)> done) {
                showPromptPanel(p, text, done);
            },
    });
    layoutViews();
    webView_->widget()->show();
    progressView_->raise();

    // Text that makeWebURL cannot turn into an address, or an address that is neither http(s) with
    // a host nor about:blank, leaves the screen blank and address_ empty.
    const std::optional<QUrl> address = makeWebURL(url_);
    if (!address || !WebView::isAllowedAddress(*address))
        return;
    address_ = *address;
    webView_->load(address_);
}

double WebViewController::topEdge() const {
    return ui::Style::statusBarHeight(this) + 44;
}

void WebViewController::layoutViews() {
    const int top = int(topEdge());
    // Clamped at zero: with a height of 60 and a top of 64, the page gets a height of 0, not -4.
    const QRect page(0, top, width(), std::max(0, height() - top));
    if (webView_)
        webView_->widget()->setGeometry(page);
    loadFailedLabel_->setGeometry(page.adjusted(20, 0, -20, 0));
    progressView_->setGeometry(0, top, width(), 1);
}

void WebViewController::resizeEvent(QResizeEvent* event) {
    ui::ViewController::resizeEvent(event);
    layoutViews();
}

void WebViewController::progressChanged(int percent) {
    // The engine's 0..100 becomes 0.0..1.0; for example, 37 shows 0.37.
    const double progress = percent / 100.0;
    progressView_->show();
    progressView_->setProgress(progress);
    // At 100% the bar stays full for 0.3 s before it hides; any earlier pending hide is cancelled
    // first.
    if (progress >= 1.0) {
        ui::RunLoop::cancel(hideProgress_);
        hideProgress_ = ui::RunLoop::after(
            0.3, [this] { progressView_->hide(); }, this);
    }
}

void WebViewController::loadStarted() {
    // A previous failure's message gives way to the new load.
    loadFailedLabel_->hide();
    webView_->widget()->show();
    // The engine makes the widget that draws the page, and hands it the focus, with a load.
    WebFocusRing::attach(webView_->widget()->focusProxy());
    // Each start replaces the previous timeout, so only the latest load is timed.
    ui::RunLoop::cancel(timeout_);
    timeout_ = ui::RunLoop::after(
        loadTimeoutSeconds, [this] { giveUpLoading(); }, this);
}

void WebViewController::giveUpLoading() {
    timeout_ = 0;
    webView_->stop();
    showLoadFailed();
}

// The message takes the page's place until the next load starts. A load that fails from a page
// keeps that page (it is not added to the history): " 返回" shows it again.
void WebViewController::showLoadFailed() {
    webView_->widget()->hide();
    loadFailedLabel_->show();
    loadFailedLabel_->raise();
    progressView_->raise();
    // Rebuilt so that a failure over a loaded page offers back, even when the engine's history has
    // nothing to go back to.
    updateNavigationButtons();
}

bool WebViewController::isShowingLoadFailed() const {
    return !loadFailedLabel_->isHidden();
}

void WebViewController::loadFinished(bool ok) {
    // Tried again at the finish, in case the focus widget was not there when the load started;
    // attach skips a page that already has a ring.
    WebFocusRing::attach(webView_->widget()->focusProxy());
    ui::RunLoop::cancel(timeout_);
    timeout_ = 0;
    if (ok) {
        hasLoadedPage_ = true;
    } else {
        // A failed finish hides the bar at once and drops any delayed hide.
        ui::RunLoop::cancel(hideProgress_);
        progressView_->hide();
    }
    updateNavigationButtons();
}

void WebViewController::goBack() {
    if (!webView_)
        return;
    // The loaded page is still in the view behind the message, so uncovering it is the step back,
    // without using the engine's history.
    if (isShowingLoadFailed() && hasLoadedPage_) {
        loadFailedLabel_->hide();
        webView_->widget()->show();
        updateNavigationButtons();
        return;
    }
    webView_->back();
}

void WebViewController::popViewController() {
    // Pops only when this screen is on top, so a call while another screen is on top pops nothing.
    if (auto* navigation = navigationController(); navigation && navigation->topViewController() == this)
        navigation->pop(true);
}

void WebViewController::makeNavigationButtons() {
    auto* back = new ui::Button;
    back->setObjectName(QStringLiteral("webBackButton"));
    back->setImage(ui::ImageView::imageNamed(QStringLiteral("navi_go_back")));
    back->setTitle(QStringLiteral(" 返回"));
    back->setTitleColor(ui::Style::systemBlue());
    back->setContentInsets(QMarginsF(-8, 0, 8, 0));
    back->resize(back->sizeHint().width(), ui::NavigationBar::rowHeight);
    back->addTarget(this, &WebViewController::goBack);

    auto* close = ui::BarButtonItem::text(QStringLiteral("关闭"), [this] { popViewController(); });
    navigationItem()->setLeftItems({ui::BarButtonItem::custom(back), close});
}

void WebViewController::updateNavigationButtons() {
    // For example, after one page loaded and a later load failed, canGoBack() is false, but the
    // message and hasLoadedPage_ make this true, so " 返回" appears.
    const bool canGoBack = webView_ && (webView_->canGoBack() || (isShowingLoadFailed() && hasLoadedPage_));
    if (auto* navigation = navigationController())
        navigation->setInteractivePopEnabled(!canGoBack);
    if (canGoBack) {
        makeNavigationButtons();
    } else {
        navigationItem()->setLeftItems({});
    }
}

QString WebViewController::pageTitle() const {
    if (!webView_)
        return {};
    // The engine reports the address as the title of a page that has none.
    const QString title = webView_->title();
    const QUrl shown = webView_->url();
    if (title.isEmpty() || title == shown.toString() || title == shown.toString(QUrl::RemoveScheme).mid(2))
        return {};
    return title;
}

// A panel that closes without an answer (discarded, dismissed, or refused because the screen is
// not shown) answers as dismissed; a refused panel is deleted at once.
void WebViewController::presentPanel(ui::Alert* alert, const std::function<void()>& dismissed) {
    // Connected before present. When an action has already answered, this later call on
    // destruction is ignored because the page's completion only accepts its first answer.
    connect(alert, &QObject::destroyed, this, dismissed);
    alert->present(this);
    // Neither showing nor queued means present refused the panel; deleting it fires destroyed,
    // which answers as dismissed.
    if (!alert->isShowing() && !alert->isQueued()) {
        delete alert;
        return;
    }
    panels_.removeAll(nullptr);
    panels_.append(alert);
}

void WebViewController::showAlertPanel(const QString& message, std::function<void()> done) {
    auto* alert = new ui::Alert(pageTitle(), message);
    alert->addAction(QStringLiteral("确定"), ui::Alert::ActionStyle::Cancel, done);
    presentPanel(alert, done);
}

void WebViewController::showConfirmPanel(const QString& message, std::function<void(bool)> done) {
    auto* alert = new ui::Alert(QString(), message);
    alert->addAction(QStringLiteral("确定"), ui::Alert::ActionStyle::Default, [done] { done(true); });
    alert->addAction(QStringLiteral("取消"), ui::Alert::ActionStyle::Default, [done] { done(false); });
    presentPanel(alert, [done] { done(false); });
}

void WebViewController::showPromptPanel(const QString& prompt, const QString& defaultText,
                                        std::function<void(std::optional<QString>)> done) {
    auto* alert = new ui::Alert(prompt, QString());
    ui::TextField* field = alert->addTextField(QString(), defaultText);
    alert->addAction(QStringLiteral("完成"), ui::Alert::ActionStyle::Default, [field, done] {
        const QString text = field->text();
        // An empty field answers like a cancelled prompt.
        done(text.isEmpty() ? std::nullopt : std::optional<QString>(text));
    });
    presentPanel(alert, [done] { done(std::nullopt); });
}
