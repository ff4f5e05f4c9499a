/*
 * Runs the 60-second wait of an SMS code button on a one-second RunLoop timer: start resets the
 * count and disables the button, and each tick of desCode steps the count down.
 */
#include "app/account/SmsCountdown.h"

#include "ui/Button.h"

SmsCountdown::SmsCountdown(ui::Button* smsButton) : QObject(smsButton), smsButton_(smsButton) {}

void SmsCountdown::start() {
    count_ = seconds;
    smsButton_->setTitle(QString::number(count_) + QLatin1Char('s'), ui::Button::State::Disabled);
    smsButton_->setEnabled(false);
    // Cancelling the old timer first keeps a second start from leaving two timers running, which
    // would count down twice a second.
    ui::RunLoop::cancel(time_);
    time_ = ui::RunLoop::every(
        1.0, [this] { desCode(); }, this);
}

bool SmsCountdown::isRunning() const {
    return ui::RunLoop::isPending(time_);
}

void SmsCountdown::desCode() {
    --count_;
    // At zero the button is enabled again with its retry title, and the timer is cancelled and its
    // id reset to 0.
    if (count_ <= 0) {
        smsButton_->setEnabled(true);
        smsButton_->setTitle(QStringLiteral("重新获取验证码"));
        ui::RunLoop::cancel(time_);
        time_ = 0;
        return;
    }
    smsButton_->setTitle(QString::number(count_) + QLatin1Char('s'), ui::Button::State::Disabled);
}
