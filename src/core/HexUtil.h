#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Hexadecimal text of byte strings, as the padlock frames and their settings use it.
class HexUtil {
public:
    // Two lower-case digits per byte, no separators.
    static QString toHex(const QByteArray& bytes);
    // Bytes of a text of hexadecimal digit pairs (either case); nothing when the text has an odd
    // length or a character that is not a hexadecimal digit.
    static std::optional<QByteArray> fromHex(const QString& text);
};
