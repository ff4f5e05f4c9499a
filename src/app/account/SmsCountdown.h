#pragma once

#include "ui/RunLoop.h"

#include <QObject>
#include <QPointer>

namespace ui {
class Button;
}

// The wait after an SMS verification code was sent: the code button is disabled and counts 60s,
// 59s, ... 1s, one second apart, then comes back as "重新获取验证码". Shared by every account
// screen that confirms with an SMS code; it lives as long as its button.
class SmsCountdown : public QObject {
public:
    static constexpr int seconds = 60;

    explicit SmsCountdown(ui::Button* smsButton);

    void start();
    bool isRunning() const;
    int count() const { return count_; }

private:
    void desCode();

    QPointer<ui::Button> smsButton_;
    int count_ = seconds;
    ui::RunLoop::TimerId time_ = 0;
};
