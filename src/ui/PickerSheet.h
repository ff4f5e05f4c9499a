#pragma once

#include "ui/WheelKeys.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

namespace ui {

class Button;
class Label;
class PickerWheel;

// A bottom sheet of picker wheels over a shaded screen, with a title bar: "取消" on the left, the
// title in the middle and the confirm button ("确认" unless retitled) on the right. Either
// button, or a tap on the shade (as "取消"), closes the sheet first and then reports. The look
// is the one every picker of the app shares: a 44-point system blue bar with white bold 17-point
// buttons, rows 44 high, the selected row bold 20 in system blue.
//
// While it shows, the keyboard of its window is the sheet's: the arrow keys turn the wheels,
// Return confirms, Esc cancels, and no key reaches the screen under the shade.
class PickerSheet : public QWidget {
    Q_OBJECT
public:
    static constexpr int titleBarHeight = 44;
    static constexpr int wheelsHeight = 216;

    // The sheet covers the window of `screen`.
    explicit PickerSheet(QWidget* screen);
    ~PickerSheet() override;

    void setTitle(const QString& title);
    QString title() const;
    void setConfirmTitle(const QString& title);
    QString confirmTitle() const;
    QString cancelTitle() const;
    void setOnCancel(std::function<void()> onCancel) { onCancel_ = std::move(onCancel); }

    // Shows the sheet at once (no animation).
    void showSheet();
    bool isShowing() const { return showing_; }

    // What the buttons do; tests call them too.
    void confirm();
    void cancel();

    // Every wheel of the sheet, left to right.
    virtual QList<PickerWheel*> wheels() const = 0;

    // The sheet on top, or null: tests find the shown picker with it.
    static PickerSheet* current();

protected:
    // The body of the sheet, below the title bar.
    void setContent(QWidget* content);
    // Runs after the sheet has closed on "确认".
    virtual void confirmed() = 0;
    void styleWheel(PickerWheel* wheel) const;

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void close(bool confirmedByUser);
    bool takesKeysFor(QObject* receiver) const;
    void keyPressed(QKeyEvent* event);
    QRect panelRect() const;
    void layoutPanel();

    QPointer<QWidget> screen_;
    QWidget* panel_;
    QWidget* titleBar_;
    Label* titleLabel_;
    Button* cancelButton_;
    Button* confirmButton_;
    QWidget* content_ = nullptr;
    std::function<void()> onCancel_;
    WheelKeys wheelKeys_;
    bool showing_ = false;
    bool closed_ = false;
};

} // namespace ui
