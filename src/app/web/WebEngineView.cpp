#include "app/web/WebEngineView.h"

#include "app/web/WebPage.h"

#include <QWebEngineHistory>
#include <QWebEngineLoadingInfo>
#include <QWebEngineSettings>

WebEngineView::WebEngineView(QWidget* parent) : QWebEngineView(parent), page_(new WebPage(this)) {
    setPage(page_);
    page_->settings()->setAttribute(QWebEngineSettings::PlaybackRequiresUserGesture, false);
    // The screen shows its own message for a page that cannot be loaded.
    page_->settings()->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    connect(this, &QWebEngineView::loadStarted, this, [this] {
        if (events_.loadStarted)
            events_.loadStarted();
    });
    connect(this, &QWebEngineView::loadProgress, this, [this](int percent) {
        if (events_.loadProgress)
            events_.loadProgress(percent);
    });
    connect(this, &QWebEngineView::loadFinished, this, [this](bool ok) {
        if (events_.loadFinished)
            events_.loadFinished(ok);
    });
    connect(page_, &QWebEnginePage::loadingChanged, this, [this](const QWebEngineLoadingInfo& info) {
        // A server that answers with an error status still sends its own page to show.
        const bool failed = info.status() == QWebEngineLoadingInfo::LoadFailedStatus &&
                            info.errorDomain() != QWebEngineLoadingInfo::HttpStatusCodeDomain;
        if (failed && events_.loadFailed)
            events_.loadFailed();
    });
}

WebEngineView::~WebEngineView() {
    // The view must let go of the page before the page goes.
    setPage(nullptr);
    if (!page_->isWaitingForPanel()) {
        delete page_;
        return;
    }
    // The engine is inside the page, waiting for a script panel's answer: end that wait, and let
    // the page go once the engine has returned from it.
    page_->abandonPanels();
    page_->setParent(nullptr);
    page_->deleteLater();
}

void WebEngineView::setEvents(WebViewEvents events) {
    events_ = std::move(events);
    page_->setAlertHandler(events_.alert);
    page_->setConfirmHandler(events_.confirm);
    page_->setPromptHandler(events_.prompt);
}

bool WebEngineView::canGoBack() const {
    return history()->canGoBack();
}
