/*
 * Splits comma-joined record fields into their non-empty pieces and reads pieces by index, giving
 * empty text for a missing field or an index past the end.
 */
#include "forms/common/FieldPieces.h"

namespace fieldpieces {

QStringList pieces(const std::optional<QString>& text) {
    if (!text)
        return {};
    return text->split(QLatin1Char(','), Qt::SkipEmptyParts);
}

QString first(const std::optional<QString>& text) {
    return pieces(text).value(0);
}

QString at(const QStringList& pieces, qsizetype index) {
    return pieces.value(index);
}

} // namespace fieldpieces
