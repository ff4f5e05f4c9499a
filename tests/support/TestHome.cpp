#include "support/TestHome.h"

#include "ui/RunLoop.h"

#include <QDir>
#include <QTimeZone>

namespace test {

namespace {
const QTimeZone& shanghai() {
    static const QTimeZone zone("Asia/Shanghai");
    return zone;
}
} // namespace

TestHome::TestHome() {
    if (!dir_.isValid())
        qFatal("TestHome: cannot create a temporary folder");
    QDir(root()).mkpath("Documents");
    QDir(root()).mkpath("Caches");
    ui::RunLoop::setTimeZone(shanghai());
    ui::RunLoop::useVirtualClock(startTime());
}

TestHome::~TestHome() {
    ui::RunLoop::useWallClock();
    ui::RunLoop::setTimeZone(QTimeZone::systemTimeZone());
}

QDateTime TestHome::startTime() {
    return QDateTime(QDate(2026, 3, 16), QTime(9, 0), shanghai());
}

QString TestHome::root() const {
    return dir_.path();
}
QString TestHome::preferencesFile() const {
    return root() + "/Preferences/brisvane.ini";
}
QString TestHome::documentsDir() const {
    return root() + "/Documents";
}
QString TestHome::cacheDir() const {
    return root() + "/Caches";
}

} // namespace test
