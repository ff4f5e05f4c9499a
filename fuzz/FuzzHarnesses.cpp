/*
 * Sets up the process-wide state the harnesses depend on and lists each harness by name. prepare
 * moves preferences to a file in the given folder, switches secrets to memory, resets the shared
 * user and reloads the committed settings.
 */
#include "FuzzHarnesses.h"

#include "core/User.h"
#include "ui/Config.h"
#include "ui/Preferences.h"
#include "ui/SecureStore.h"

namespace fuzzharness {

void prepare(const QString& folder) {
    ui::Preferences::setLocation(folder + QStringLiteral("/preferences.ini"));
    ui::SecureStore::useMemoryBackend();
    User::resetShared();
    // The settings are cleared first so that only the committed file's values stand.
    ui::Config::shared().clear();
    ui::Config::shared().readFile(QStringLiteral(BRISVANE_SOURCE_DIR "/config/brisvane.ini"));
}

QList<Harness> allHarnesses() {
    return {{"replyDispatch", replyDispatch},   {"recordConversion", recordConversion},
            {"keyedArchive", keyedArchive},     {"padlockFrame", padlockFrame},
            {"scannedAddress", scannedAddress}, {"handOverUrl", handOverUrl},
            {"settingsFile", settingsFile}};
}

} // namespace fuzzharness
