/*
 * Holds styled text as an ordered list of runs: append adds one and returns *this for chaining,
 * and plainText concatenates the run texts.
 */
#include "ui/StyledText.h"

namespace ui {

StyledText& StyledText::append(const QString& text, std::optional<QColor> color, std::optional<QFont> font,
                               double baselineOffset) {
    runs_.append(Run{text, std::move(font), std::move(color), baselineOffset});
    return *this;
}

QString StyledText::plainText() const {
    QString text;
    for (const auto& run : runs_)
        text += run.text;
    return text;
}

bool StyledText::operator==(const StyledText& other) const {
    if (runs_.size() != other.runs_.size())
        return false;
    for (qsizetype i = 0; i < runs_.size(); ++i) {
        const auto& a = runs_[i];
        const auto& b = other.runs_[i];
        // Equal only when every run matches in order, splits included: one "ab" run differs from
        // "a" plus "b".
        if (a.text != b.text || a.font != b.font || a.color != b.color ||
            a.baselineOffset != b.baselineOffset)
            return false;
    }
    return true;
}

} // namespace ui
