#pragma once

#include <QString>

namespace ui {

// Counting and cutting text by the characters a user sees (extended grapheme clusters), so that a
// limit never splits an emoji sequence, a flag or a letter with its combining marks.
class TextLimit {
public:
    static int count(const QString& text);
    // The first `limit` characters of `text` (all of it when it is shorter).
    static QString truncated(const QString& text, int limit);
    // True when `limit` is at least 1 and `text` has more characters than that.
    static bool exceeds(const QString& text, int limit);
};

} // namespace ui
