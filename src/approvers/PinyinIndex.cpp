/*
 * Builds each name's pinyin keys with one shared ICU transliterator, groups and orders the names,
 * then lays the keys out as two long texts so that a search is one substring scan per text.
 * PinyinTransliterator caches each code point's reading. The PinyinIndex constructor fills
 * entries_, then groups_, keys_, groupList_ and all_, and only then calls buildHaystacks, which
 * walks all_. A match offset is mapped back to its entry by binary search over the entries' start
 * offsets.
 */
#include "approvers/PinyinIndex.h"

#include <QStringMatcher>

#include <unicode/translit.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <iterator>
#include <utility>

struct PinyinTransliterator::Icu {
    std::unique_ptr<icu::Transliterator> transliterator;
};

PinyinTransliterator::PinyinTransliterator() : icu_(std::make_unique<Icu>()) {
    UErrorCode status = U_ZERO_ERROR;
    icu_->transliterator.reset(icu::Transliterator::createInstance(
        icu::UnicodeString::fromUTF8("Han-Latin; Latin-ASCII"), UTRANS_FORWARD, status));
    // When ICU cannot build the rules the pointer is null, and transliterate returns its text
    // unchanged.
    if (U_FAILURE(status))
        icu_->transliterator.reset();
}

PinyinTransliterator::~PinyinTransliterator() = default;

PinyinTransliterator& PinyinTransliterator::shared() {
    static PinyinTransliterator transliterator;
    return transliterator;
}

QString PinyinTransliterator::transliterate(const QString& text) {
    if (!icu_->transliterator)
        return text;
    // QString and ICU both hold UTF-16, so the buffer is read as UChar directly; transliterate
    // rewrites value in place.
    icu::UnicodeString value(reinterpret_cast<const UChar*>(text.utf16()), int32_t(text.size()));
    icu_->transliterator->transliterate(value);
    return QString(reinterpret_cast<const QChar*>(value.getBuffer()), value.length());
}

QString PinyinTransliterator::reading(char32_t codePoint) {
    const auto it = readings_.constFind(codePoint);
    if (it != readings_.constEnd())
        return *it;
    // Example: '张' comes back as 'zhang' and is cached, so each distinct character goes through
    // ICU only once.
    QString read = transliterate(QString::fromUcs4(&codePoint, 1)).trimmed().toLower();
    read.remove(QLatin1Char(' '));
    readings_.insert(codePoint, read);
    return read;
}

QStringList PinyinTransliterator::syllables(const QString& name) {
    QStringList pieces;
    QString run;
    // Each Han character becomes its own piece; ASCII characters gather into a run, lowered as
    // they come; other characters are transliterated onto the run. Example: 'Amy王' gives ['amy',
    // 'wang'].
    for (const char32_t c : name.toUcs4()) {
        if (QChar::script(c) == QChar::Script_Han) {
            // std::exchange hands over the run and leaves it empty, so a run ends at every Han
            // character.
            if (!run.isEmpty())
                pieces.append(std::exchange(run, QString()));
            pieces.append(reading(c));
        } else if (c < 0x80) {
            run.append(QChar(char16_t(c)).toLower());
        } else {
            run.append(reading(c));
        }
    }
    if (!run.isEmpty())
        pieces.append(run);
    return pieces;
}

namespace {

const QString kOtherGroup = QStringLiteral("#");

bool isLatinLetter(QChar c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

QString groupOf(const QString& name, const QString& fullPinyin) {
    if (name.isEmpty())
        return kOtherGroup;
    // Latin first letters are checked before '长', which is filed under C whatever its pinyin.
    if (isLatinLetter(name.front()))
        return name.front().toUpper();
    if (name.startsWith(u'长'))
        return QStringLiteral("C");
    // Example: '王' has fullPinyin 'wang' and goes under 'W'; a name starting with a digit goes
    // under '#'.
    if (!fullPinyin.isEmpty() && isLatinLetter(fullPinyin.front()))
        return fullPinyin.front().toUpper();
    return kOtherGroup;
}

} // namespace

bool PinyinIndex::containsHan(const QString& text) {
    for (const char32_t c : text.toUcs4())
        if (QChar::script(c) == QChar::Script_Han)
            return true;
    return false;
}

PinyinIndex::PinyinIndex(const QStringList& names) {
    PinyinTransliterator& transliterator = PinyinTransliterator::shared();
    entries_.reserve(names.size());
    for (const QString& name : names) {
        Keys keys;
        keys.lowerName = name.toLower();
        keys.hasHan = containsHan(name);
        const QStringList pieces = transliterator.syllables(name);
        for (const QString& piece : pieces) {
            keys.fullPinyin += piece;
            // An empty piece adds nothing to initials.
            if (!piece.isEmpty())
                keys.initials += piece.front();
        }
        keys.fullPinyin.remove(QLatin1Char(' '));
        // Upper case makes 'li' and 'Li' tie, and stable_sort then keeps their list order.
        keys.sortKey = keys.fullPinyin.toUpper();
        // Filed under "C", a name of "长" sorts as "CHANG" there too.
        if (name.startsWith(u'长') && !pieces.isEmpty())
            keys.sortKey = QStringLiteral("CHANG") + keys.sortKey.mid(pieces.first().size());
        keys.group = groupOf(name, keys.fullPinyin);
        entries_.append(std::move(keys));
    }

    // Positions go in ascending list order, which stable_sort keeps among equal sort keys.
    for (int i = 0; i < entries_.size(); ++i)
        groups_[entries_[i].group].append(i);
    keys_ = groups_.keys();
    // '#' sorts after every other key; the rest compare as strings, so A to Z.
    std::sort(keys_.begin(), keys_.end(), [](const QString& a, const QString& b) {
        if ((a == kOtherGroup) != (b == kOtherGroup))
            return b == kOtherGroup;
        return a < b;
    });
    for (const QString& key : keys_) {
        QList<int>& members = groups_[key];
        std::stable_sort(members.begin(), members.end(),
                         [this](int a, int b) { return entries_[a].sortKey < entries_[b].sortKey; });
        // groupList_ holds the groups by section in keys_ order; all_ is their concatenation and
        // defines the positions that search works in.
        groupList_.append(members);
        all_ += members;
    }
    buildHaystacks();
}

namespace {
// Between two entries of a haystack; nobody types it.
constexpr QChar kEntryEnd = QChar(0x1E);
constexpr QChar kKeyEnd = QChar(0x1F);
} // namespace

// Entry k of each text starts at nameStarts_[k] or spellingStarts_[k], k being a position in all_.
// A name without Han gets a spelling entry of just the separator, so its starts stay aligned with
// names_.
void PinyinIndex::buildHaystacks() {
    nameStarts_.reserve(all_.size());
    spellingStarts_.reserve(all_.size());
    for (int i : all_) {
        const Keys& keys = entries_[i];
        nameStarts_.append(names_.size());
        names_ += keys.lowerName;
        names_ += kEntryEnd;
        spellingStarts_.append(spellings_.size());
        if (keys.hasHan) {
            spellings_ += keys.fullPinyin;
            // The separator keeps a match from spanning pinyin and initials: for 'wangwei' and
            // 'ww', the query 'eiw' would otherwise match.
            spellings_ += kKeyEnd;
            spellings_ += keys.initials;
            spellings_ += kKeyEnd;
        }
        spellings_ += kEntryEnd;
    }
}

// The positions in all() whose entry in `haystack` holds `needle`, each once, in order.
QList<int> PinyinIndex::scan(const QString& haystack, const QList<qsizetype>& starts,
                             const QString& needle) const {
    QList<int> found;
    if (needle.isEmpty())
        return found;
    const QStringMatcher matcher(needle);
    qsizetype from = 0;
    while ((from = matcher.indexIn(haystack, from)) >= 0) {
        // upper_bound finds the first start after the match, so the entry before it holds the
        // match. Example: starts [0, 4, 9] and a match at 6 give entry 1.
        const auto it = std::upper_bound(starts.cbegin(), starts.cend(), from);
        const qsizetype entry = (it - starts.cbegin()) - 1;
        found.append(int(entry));
        // Scanning resumes at the next entry's start, so each entry is reported once and positions
        // come out ascending.
        from = entry + 1 < starts.size() ? starts[entry + 1] : haystack.size();
    }
    return found;
}

QList<int> PinyinIndex::search(const QString& text) const {
    const QString query = text.toLower();
    if (query.isEmpty())
        return {};
    QList<int> positions = scan(names_, nameStarts_, query);
    // A query with Han matches names only; otherwise blanks are dropped and spelling matches join
    // the name matches.
    if (!containsHan(query)) {
        QString spelled = query;
        spelled.remove(QLatin1Char(' '));
        const QList<int> bySpelling = scan(spellings_, spellingStarts_, spelled);
        QList<int> merged;
        merged.reserve(positions.size() + bySpelling.size());
        // Both lists are ascending with no repeats, so set_union gives one sorted list in which a
        // name found both ways appears once.
        std::set_union(positions.cbegin(), positions.cend(), bySpelling.cbegin(), bySpelling.cend(),
                       std::back_inserter(merged));
        positions = std::move(merged);
    }
    QList<int> found;
    found.reserve(positions.size());
    // Turns positions in all() into indexes in the list given to the constructor.
    for (int position : positions)
        found.append(all_[position]);
    return found;
}
