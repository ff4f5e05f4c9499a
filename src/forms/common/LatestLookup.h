#pragma once

#include "core/ApiRequest.h"
#include "core/ToastHelpers.h"
#include "ui/ViewController.h"

#include <QPointer>
#include <QString>

#include <functional>

// A look-up under the busy indicator (a day or hour count) of which only the latest applies:
// a new one, or `forget()`, makes those under way stale. A stale reply, or one that comes after
// its screen closed, is dropped; `forget()` takes the busy indicator of the look-up under way
// away with it. The screen that starts the look-ups owns this.
class LatestLookup {
public:
    void forget() {
        ++latest_;
        if (busy_)
            hideToastActivity(busy_);
        busy_ = nullptr;
    }

    // `send` posts the request; `apply` takes the reply and `failed` the failure's message, each
    // after the busy indicator has gone.
    template <class R>
    void start(ui::ViewController* screen,
               const std::function<void(std::function<void(const R&)> success, ApiFailure failure)>& send,
               std::function<void(const R&)> apply, std::function<void(const QString& message)> failed) {
        const int lookup = ++latest_;
        showToastActivity(screen);
        busy_ = screen;
        QPointer<ui::ViewController> guard(screen);
        send(
            [this, guard, lookup, apply](const R& reply) {
                if (!guard || lookup != latest_)
                    return;
                answered(guard);
                apply(reply);
            },
            [this, guard, lookup, failed](qint64, const QString& message) {
                if (!guard || lookup != latest_)
                    return;
                answered(guard);
                failed(message);
            });
    }

private:
    void answered(ui::ViewController* screen) {
        busy_ = nullptr;
        hideToastActivity(screen);
    }

    int latest_ = 0;
    QPointer<ui::ViewController> busy_; // the screen showing the indicator of the look-up under way
};
