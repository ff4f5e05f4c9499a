#pragma once

#include <QList>
#include <QObject>

class QWidget;

namespace ui {

class Button;

// A screen's main button ("登录", "绑定", "确定"…) pressed by Return in the screen's last field, as a
// dialog's default button is on a desktop. Return presses it as a tap does, so nothing happens while
// it is locked (disabled while its request runs, or within its repeat-tap interval) or hidden.
class MainButton : public QObject {
    Q_OBJECT
public:
    // Return or Enter in any of `sources` (fields, or the button itself) presses `button`. Holds
    // for as long as the button lives.
    static void pressOnReturn(Button* button, const QList<QWidget*>& sources);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit MainButton(Button* button);

    Button* button_;
};

} // namespace ui
