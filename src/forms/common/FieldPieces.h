#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Per-line fields of the workflow records hold one value per line joined by ",".
namespace fieldpieces {

// The non-empty pieces of the text split at ",", as they are (no trimming).
QStringList pieces(const std::optional<QString>& text);
// The first non-empty piece; empty text when there is none.
QString first(const std::optional<QString>& text);
// Piece `index` of the list, or empty text when the field has fewer pieces.
QString at(const QStringList& pieces, qsizetype index);

} // namespace fieldpieces
