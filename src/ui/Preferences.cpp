/*
 * Backs the static Preferences calls with one QSettings INI file, opened on first use and kept in
 * function-local state along with the chosen location. Every value is stored as a string, so its
 * kind survives the file: integers are wrapped in a marker, texts starting with "@" get one more
 * "@", and each reader rejects what does not match its kind. setLocation syncs the current
 * QSettings and drops it, so the next access opens the new file.
 */
#include "ui/Preferences.h"

#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>

#include <memory>

namespace ui {
namespace {

// An INI file keeps only text, so integers carry a marker ("@Int(42)") and a text that starts
// with "@" gets one more "@" in front.
const QString integerPrefix = QStringLiteral("@Int(");

struct PreferencesState {
    QString location;
    std::unique_ptr<QSettings> settings;
};

PreferencesState& preferencesState() {
    static PreferencesState s;
    return s;
}

QString defaultLocation() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/preferences.ini");
}

QSettings& settings() {
    auto& s = preferencesState();
    if (!s.settings) {
        const QString file = s.location.isEmpty() ? defaultLocation() : s.location;
        s.settings = std::make_unique<QSettings>(file, QSettings::IniFormat);
    }
    return *s.settings;
}

// Anything that does not read back as a string, whether absent or of another type, counts as
// absent.
std::optional<QString> stored(const QString& key) {
    const QVariant value = settings().value(key);
    if (!value.isValid() || value.metaType().id() != QMetaType::QString)
        return std::nullopt;
    return value.toString();
}

} // namespace

void Preferences::setLocation(const QString& iniFile) {
    auto& s = preferencesState();
    if (s.settings)
        s.settings->sync();
    s.settings.reset();
    s.location = iniFile;
}

QString Preferences::location() {
    return settings().fileName();
}

std::optional<QString> Preferences::text(const QString& key) {
    const auto raw = stored(key);
    if (!raw)
        return std::nullopt;
    // Undoes setText's escape, so "@@x" reads as "@x". Any other text starting with "@" carries
    // another kind's marker, such as an integer's.
    if (raw->startsWith(QLatin1String("@@")))
        return raw->mid(1);
    if (raw->startsWith(QLatin1Char('@')))
        return std::nullopt; // another kind
    return raw;
}

std::optional<qint64> Preferences::integer(const QString& key) {
    const auto raw = stored(key);
    if (!raw || !raw->startsWith(integerPrefix) || !raw->endsWith(QLatin1Char(')')))
        return std::nullopt;
    bool ok = false;
    // Strips the prefix and the closing parenthesis, so "@Int(42)" gives 42. Digits that do not
    // parse, or overflow qint64, read as absent.
    const qint64 value =
        raw->mid(integerPrefix.size(), raw->size() - integerPrefix.size() - 1).toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

void Preferences::setText(const QString& key, const QString& value) {
    settings().setValue(key, value.startsWith(QLatin1Char('@')) ? QLatin1Char('@') + value : value);
}

void Preferences::setInteger(const QString& key, qint64 value) {
    settings().setValue(key, integerPrefix + QString::number(value) + QLatin1Char(')'));
}

void Preferences::remove(const QString& key) {
    settings().remove(key);
}

bool Preferences::contains(const QString& key) {
    return settings().contains(key);
}

// status() reflects the sync, so a failure such as a file that cannot be written makes this false.
bool Preferences::flush() {
    settings().sync();
    return settings().status() == QSettings::NoError;
}

} // namespace ui
