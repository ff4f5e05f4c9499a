#include "ui/TextLimit.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <memory>
#include <vector>

namespace ui {
namespace {

// Ends of the grapheme clusters of `text`, as UTF-16 positions. ICU's character break iterator
// follows the current rules for emoji sequences and flags (Qt's own finder splits a pair of
// flags that follows an emoji sequence).
std::vector<qsizetype> clusterEnds(const QString& text) {
    std::vector<qsizetype> ends;
    if (text.isEmpty())
        return ends;
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> it(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status) || !it) {
        for (qsizetype i = 0; i < text.size(); ++i)
            if (!(text[i].isHighSurrogate() && i + 1 < text.size()))
                ends.push_back(i + 1);
        return ends;
    }
    const icu::UnicodeString unicode(reinterpret_cast<const UChar*>(text.utf16()), int32_t(text.size()));
    it->setText(unicode);
    it->first();
    for (int32_t end = it->next(); end != icu::BreakIterator::DONE; end = it->next())
        ends.push_back(end);
    return ends;
}

} // namespace

int TextLimit::count(const QString& text) {
    return int(clusterEnds(text).size());
}

QString TextLimit::truncated(const QString& text, int limit) {
    if (limit <= 0)
        return QString();
    const auto ends = clusterEnds(text);
    return qsizetype(ends.size()) <= limit ? text : text.left(ends[size_t(limit) - 1]);
}

bool TextLimit::exceeds(const QString& text, int limit) {
    return limit >= 1 && qsizetype(clusterEnds(text).size()) > limit;
}

} // namespace ui
