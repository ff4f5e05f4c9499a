/*
 * Declares the year-month picker controller. selectDate_ seeds the wheel, complateBlock_ receives
 * the result, and the accessors return the wheel and buttons, which stay null until viewDidLoad
 * has run. qxDate and onConfirm are the cancel and confirm actions and can also be called
 * directly. The private finish lets only the first answer through.
 */
#pragma once

#include "ui/ViewController.h"

#include <functional>

namespace ui {
class Button;
class DateWheel;
} // namespace ui

// A year-and-month picker over the dimmed screen below: "确定" answers "yyyyMM", "取消" the empty
// text; either closes it.
class DateViewController : public ui::ViewController {
    Q_OBJECT
public:
    DateViewController(const QString& selectDate, std::function<void(const QString&)> complateBlock,
                       QWidget* parent = nullptr);

    ui::DateWheel* datePicker() const { return datePicker_; }
    ui::Button* cancelButton() const { return cancelButton_; }
    ui::Button* confirmButton() const { return confirmButton_; }
    void qxDate();
    void onConfirm();

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void finish(const QString& result);

    QString selectDate_;
    std::function<void(const QString&)> complateBlock_;
    ui::DateWheel* datePicker_ = nullptr;
    ui::Button* cancelButton_ = nullptr;
    ui::Button* confirmButton_ = nullptr;
    QWidget* panel_ = nullptr;
    bool finished_ = false;
};
