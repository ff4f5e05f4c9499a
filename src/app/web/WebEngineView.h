#pragma once

#include "app/web/WebEngine.h"

#include <QWebEngineView>

class WebPage;

// The engine's view of one page, with the page's script panels and load events passed on to the
// screen that shows it.
class WebEngineView : public QWebEngineView, public WebView {
    Q_OBJECT
public:
    explicit WebEngineView(QWidget* parent);
    ~WebEngineView() override;

    QWidget* widget() override { return this; }
    void setEvents(WebViewEvents events) override;
    void load(const QUrl& url) override { QWebEngineView::load(url); }
    void back() override { QWebEngineView::back(); }
    void stop() override { QWebEngineView::stop(); }
    bool canGoBack() const override;
    QString title() const override { return QWebEngineView::title(); }
    QUrl url() const override { return QWebEngineView::url(); }

private:
    WebPage* page_;
    WebViewEvents events_;
};
