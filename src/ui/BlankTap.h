#pragma once

#include <QObject>

class QWidget;

namespace ui {

// A tap in a list on no control that takes a click (a label, a blank part, a row) ends the editing
// under way, as a tap beside a field does on a phone; the window then holds the focus itself. The
// list does not take it: a list is no Tab stop, and the next Tab goes on from the control the person
// was in (see FocusStart), not from the list's top. A list on the panel of the control being
// edited (a grid of keys standing in for the keyboard) serves that editing: a tap there keeps it.
class BlankTap : public QObject {
    Q_OBJECT
public:
    // Follows the taps in `window`, and goes with it.
    explicit BlankTap(QWidget* window);
    ~BlankTap() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Walks up from the widget pressed as Qt does to give the focus on a click.
    void pressedOn(QWidget* widget);

    QWidget* window_;
};

} // namespace ui
