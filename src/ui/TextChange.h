#pragma once

#include <QString>

namespace ui {

// The one edit that turns `before` into `after`: `length` UTF-16 units at `start` of `before`
// replaced by `replacement`. Never splits a surrogate pair.
struct TextChange {
    int start = 0;
    int length = 0;
    QString replacement;

    static TextChange between(const QString& before, const QString& after) {
        const qsizetype shorter = std::min(before.size(), after.size());
        qsizetype prefix = 0;
        while (prefix < shorter && before[prefix] == after[prefix])
            ++prefix;
        if (prefix > 0 && before[prefix - 1].isHighSurrogate())
            --prefix;
        qsizetype suffix = 0;
        while (suffix < shorter - prefix &&
               before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
            ++suffix;
        if (suffix > 0 && before[before.size() - suffix].isLowSurrogate())
            --suffix;
        return TextChange{int(prefix), int(before.size() - prefix - suffix),
                          after.mid(prefix, after.size() - prefix - suffix)};
    }
};

} // namespace ui
