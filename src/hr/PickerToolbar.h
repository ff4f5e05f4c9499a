#pragma once

#include <QWidget>

#include <functional>

namespace ui {
class Button;
}

// The bar over a picker wheel that stands in for the keyboard: "取消" on the left, Done on the right.
class PickerToolbar : public QWidget {
    Q_OBJECT
public:
    static constexpr int barHeight = 44;

    PickerToolbar(std::function<void()> cancel, std::function<void()> done, QWidget* parent = nullptr);

    ui::Button* cancelButton() const { return cancel_; }
    ui::Button* doneButton() const { return done_; }

    QSize sizeHint() const override { return {375, barHeight}; }

private:
    ui::Button* cancel_;
    ui::Button* done_;
};
