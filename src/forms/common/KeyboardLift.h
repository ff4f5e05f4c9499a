#pragma once

#include "ui/Lifeline.h"

#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QString>

#include <vector>

class QWidget;
namespace ui {
class TextView;
class ViewController;
} // namespace ui

// The keyboard of the forms laid out as one scrolling column (leave, vehicle dispatch). It knows
// which text box is being edited (`jiaodian`); when the keyboard's frame changes it moves the
// column up so that the top of that box's block plus `keepAbove` points stays above the keyboard
// (both compared in window coordinates), or puts the column back when no block is being edited.
// A tap outside every text input closes the keyboard and puts the column back; a tap on another
// input only ends the focus on the box.
class KeyboardLift : public QObject {
    Q_OBJECT
public:
    // `column` is the view that moves (the form's scroll view).
    KeyboardLift(ui::ViewController* screen, QWidget* column, int keepAbove);

    // Editing `view` makes `focus` the focus text. While it is, `block` keeps its place above the
    // keyboard; without a block the column goes back at the keyboard's next frame.
    void watch(ui::TextView* view, const QString& focus, QWidget* block = nullptr);

    const QString& jiaodian() const { return jiaodian_; }
    // How far the column is moved up (0 or negative).
    int shift() const { return shift_; }

    // Return typed in the box being edited.
    void clearFocus() { jiaodian_.clear(); }
    // Ends all editing on the screen, clears the focus and puts the column back.
    void dismissKeyboard();

private:
    struct Watched {
        QPointer<ui::TextView> view;
        QString focus;
        QPointer<QWidget> block;
    };

    void kbFrameChanged(const QRectF& endFrame);
    void tapped(QWidget* pressedOn);
    bool isWatched(const QWidget* input) const;
    QWidget* focusedBlock() const;
    void moveColumn(int shift);

    QPointer<ui::ViewController> screen_;
    QPointer<QWidget> column_;
    int keepAbove_;
    QString jiaodian_;
    int shift_ = 0;
    std::vector<Watched> watched_;
    // Ends as the screen begins to go: its column and blocks are whole while frames arrive.
    ui::Lifeline keyboardLine_;
};
