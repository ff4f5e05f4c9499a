/*
 * Sets up an isolated environment for one test. The constructor creates subfolders in a temporary
 * folder and points the XDG variables and the app's settings at them, saving the old environment
 * values first. The destructor undoes each of these settings and restores the saved variables.
 */
#include "support/TestHome.h"

#include "ui/Device.h"
#include "ui/Files.h"
#include "ui/Preferences.h"
#include "ui/RunLoop.h"
#include "ui/SecureStore.h"
#include "ui/Toast.h"

#include <QDir>
#include <QTimeZone>

namespace test {

namespace {

const QTimeZone& shanghai() {
    // Built once and shared by the constructor and startTime().
    static const QTimeZone zone("Asia/Shanghai");
    return zone;
}

// The middle part of each name, lower-cased, names its folder. For example, XDG_CACHE_HOME gives
// "cache".
const char* const redirectedFolders[] = {"XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME"};

} // namespace

TestHome::TestHome() {
    if (!dir_.isValid())
        qFatal("TestHome: cannot create a temporary folder");
    // The folders exist before any variable or setting points at them.
    for (const char* name : {"Documents", "Caches", "Preferences", "data", "cache", "config"})
        QDir(root()).mkpath(name);
    for (const char* variable : redirectedFolders) {
        savedEnvironment_.append({variable, qgetenv(variable)});
        const QString folder = QString(variable).section('_', 1, 1).toLower();
        qputenv(variable, QDir(root()).filePath(folder).toUtf8());
    }

    ui::Preferences::setLocation(preferencesFile());
    ui::SecureStore::useMemoryBackend();
    ui::Files::setDocumentsPath(documentsDir());
    ui::Device::setInfo({"iPhone12,1", "测试手机", "17.0", "1.0.0", "1"});
    ui::Toast::clearHistory();
    ui::RunLoop::setTimeZone(shanghai());
    // The time zone is set before the virtual clock starts, so the clock starts in that zone.
    ui::RunLoop::useVirtualClock(startTime());
}

TestHome::~TestHome() {
    ui::RunLoop::useWallClock();
    ui::RunLoop::setTimeZone(QTimeZone::systemTimeZone());
    ui::Toast::clearHistory();
    ui::Device::reset();
    ui::Files::setDocumentsPath({});
    ui::SecureStore::useMemoryBackend();
    ui::Preferences::setLocation({});
    // A variable that was unset before is unset again; a null saved value marks it.
    for (const auto& [variable, value] : savedEnvironment_) {
        if (value.isNull())
            qunsetenv(variable.constData());
        else
            qputenv(variable.constData(), value);
    }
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
