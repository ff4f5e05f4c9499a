/*
 * An application-wide event filter, installed only when the environment variable is set, waits for
 * the first paint of any widget in the given window. It then removes itself and queues quit, so
 * the rest of that frame is finished first. quit prints the monotonic time in nanoseconds and ends
 * the event loop.
 */
#include "app/FirstPaintQuit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <chrono>
#include <cstdio>

void FirstPaintQuit::installIfAsked(QWidget* window) {
    if (qEnvironmentVariableIsSet("BRISVANE_QUIT_AFTER_FIRST_PAINT"))
        QCoreApplication::instance()->installEventFilter(new FirstPaintQuit(window));
}

bool FirstPaintQuit::eventFilter(QObject* watched, QEvent* event) {
    // Whichever widget of the window paints first, the whole frame is painted and flushed before
    // a queued call runs.
    auto* window = static_cast<QWidget*>(parent());
    if (!painted_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == window) {
        painted_ = true;
        QCoreApplication::instance()->removeEventFilter(this);
        QMetaObject::invokeMethod(this, &FirstPaintQuit::quit, Qt::QueuedConnection);
    }
    return false;
}

void FirstPaintQuit::quit() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::printf("first paint %lld\n", static_cast<long long>(std::chrono::nanoseconds(now).count()));
    std::fflush(stdout);
    QCoreApplication::quit();
}
