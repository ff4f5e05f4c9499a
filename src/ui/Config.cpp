/*
 * Loads INI-style settings into a single process-wide map of "section/key" strings. load clears
 * the map, merges the committed file, then merges the per-user file when it exists, so user keys
 * override committed ones. Each file is decoded as UTF-8 and parsed into a scratch map that is
 * merged only when the whole file parses, so a faulty file changes nothing and leaves one warning
 * in the log.
 */
#include "ui/Config.h"

#include <QFile>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QtDebug>

namespace ui {

namespace {

QString unquoted(const QString& text) {
    // Strips one pair of surrounding double quotes, so "a b" in quotes becomes a b; a single quote
    // character on its own stays as it is.
    if (text.size() >= 2 && text.startsWith('"') && text.endsWith('"'))
        return text.mid(1, text.size() - 2);
    return text;
}

// Section and key names must be non-empty and may hold only letters, digits, '_', '-' and '.'.
bool isValidName(const QString& name) {
    if (name.isEmpty())
        return false;
    for (const QChar c : name)
        if (!(c.isLetterOrNumber() || c == '_' || c == '-' || c == '.'))
            return false;
    return true;
}

} // namespace

Config& Config::shared() {
    static Config config;
    return config;
}

QString Config::committedFile() {
    const auto chosen = qEnvironmentVariable("BRISVANE_CONFIG");
    // A set, non-empty environment variable wins; otherwise the path is built from a
    // source-directory macro fixed at compile time.
    return chosen.isEmpty() ? QStringLiteral(BRISVANE_SOURCE_DIR "/config/brisvane.ini") : chosen;
}

QString Config::userFile() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/Brisvane/brisvane.ini";
}

void Config::load() {
    auto& config = shared();
    config.clear();
    QString problem;
    if (!config.readFile(committedFile(), &problem))
        qWarning().noquote() << problem + "; using the built-in defaults";
    // A missing user file is normal and stays silent; only an unreadable or malformed one warns.
    if (QFile::exists(userFile()) && !config.readFile(userFile(), &problem))
        qWarning().noquote() << problem + "; the per-user settings are ignored";
}

bool Config::parse(const QString& text, QMap<QString, QString>& values, int* faultyLine) {
    QMap<QString, QString> read;
    QString section;
    const auto lines = text.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        const auto line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(';') || line.startsWith('#'))
            continue;
        // A bracket line with an invalid name falls through and then fails as a key line, as it
        // has no '=' or no valid key.
        if (line.startsWith('[') && line.endsWith(']') &&
            isValidName(line.mid(1, line.size() - 2).trimmed())) {
            section = line.mid(1, line.size() - 2).trimmed();
            continue;
        }
        const auto eq = line.indexOf('=');
        const auto key = line.left(eq).trimmed();
        // Keys before any section header are rejected; "port = 80" under "[net]" is stored as
        // "net/port" with value "80".
        if (eq < 0 || section.isEmpty() || !isValidName(key)) {
            if (faultyLine)
                *faultyLine = i + 1;
            return false;
        }
        read.insert(section + '/' + key, unquoted(line.mid(eq + 1).trimmed()));
    }
    // Nothing reaches the caller's map until every line has parsed; a key repeated within a file
    // keeps its last value.
    values.insert(read);
    return true;
}

bool Config::readFile(const QString& path, QString* problem) {
    auto fail = [&](const QString& why) {
        if (problem)
            *problem = why;
        return false;
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(QString("Settings file %1 cannot be read").arg(path));
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(file.readAll());
    // Invalid UTF-8 rejects the whole file rather than importing replacement characters.
    if (utf8.hasError())
        return fail(QString("Settings file %1 is not UTF-8 text").arg(path));
    QMap<QString, QString> read;
    int faultyLine = 0;
    if (!parse(text, read, &faultyLine))
        return fail(
            QString("Settings file %1 is malformed at line %2").arg(path, QString::number(faultyLine)));
    // Inserting a map overwrites keys already present, which is how the user file overrides the
    // committed one.
    values_.insert(read);
    return true;
}

QString Config::value(const QString& key, const QString& fallback) const {
    return values_.value(key, fallback);
}

} // namespace ui
