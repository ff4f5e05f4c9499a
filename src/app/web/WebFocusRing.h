#pragma once

#include <QWidget>

// The keyboard focus mark of a web page. The engine draws the page in a widget of its own that
// shows no mark when Tab brings the focus there; this ring lies over that widget, lets every touch
// and click through to the page, and draws the app's mark while the page has the focus.
class WebFocusRing : public QWidget {
    Q_OBJECT
public:
    // Lays a ring over `page`, the engine's widget; nothing when it has one already or is null.
    static void attach(QWidget* page);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    explicit WebFocusRing(QWidget* page);
};
