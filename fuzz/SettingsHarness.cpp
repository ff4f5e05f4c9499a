#include "FuzzHarnesses.h"

#include "ui/Config.h"

namespace fuzzharness {

// A file that reads gives "section/key" names only; one that does not names a line it has.
QString settingsFile(const QByteArray& bytes) {
    QMap<QString, QString> values;
    int faultyLine = 0;
    const QString text = QString::fromUtf8(bytes);
    const int lineCount = int(text.count(u'\n')) + 1;
    if (!ui::Config::parse(text, values, &faultyLine)) {
        if (faultyLine < 1 || faultyLine > lineCount)
            return QStringLiteral("faulty line %1 of a text of %2 lines").arg(faultyLine).arg(lineCount);
        return {};
    }
    for (auto it = values.begin(); it != values.end(); ++it)
        if (!it.key().contains(u'/') || it.key().startsWith(u'/') || it.key().endsWith(u'/'))
            return QStringLiteral("a setting named ") + it.key();
    return {};
}

} // namespace fuzzharness
