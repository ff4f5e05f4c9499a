/*
 * Prints a text in double quotes and a list as { "a", "b" }. An empty list prints as {}.
 */
#include "support/QtPrinters.h"

void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

void PrintTo(const QStringList& texts, std::ostream* out) {
    *out << '{';
    for (qsizetype i = 0; i < texts.size(); ++i) {
        *out << (i ? ", " : " ");
        PrintTo(texts[i], out);
    }
    *out << (texts.isEmpty() ? "}" : " }");
}
