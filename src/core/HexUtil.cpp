/*
 * Converts between bytes and hexadecimal text, rejecting malformed text instead of letting
 * QByteArray::fromHex skip invalid characters.
 */
#include "core/HexUtil.h"

QString HexUtil::toHex(const QByteArray& bytes) {
    return QString::fromLatin1(bytes.toHex());
}

std::optional<QByteArray> HexUtil::fromHex(const QString& text) {
    // Odd length fails, e.g. "abc"; empty text gives an empty byte array.
    if (text.size() % 2 != 0)
        return std::nullopt;
    for (const QChar c : text) {
        const bool digit = (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
        if (!digit)
            return std::nullopt;
    }
    return QByteArray::fromHex(text.toLatin1());
}
