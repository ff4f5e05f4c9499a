#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

// Grouping and search of a list of names by pinyin. Every name's keys (its full pinyin, its pinyin
// initials, its group and its sort key) are computed once, with ICU's "Han-Latin; Latin-ASCII",
// when the index is built; searching only compares texts.
//
// Groups: a name starting with a Latin letter goes under that letter in upper case; an empty name
// under "#"; a name starting with "长" under "C"; any other name under the first letter of its
// pinyin when that is A to Z, else "#". Inside a group, names are ordered by their upper-case
// pinyin (ties keep the list's order); the keys are sorted with "#" last.
//
// Search: a text with Chinese characters matches the names that contain it; any other text matches
// a name with Chinese characters whose full pinyin or pinyin initials contain it (blanks in the
// text are ignored there), or whose own text contains it; all ignoring case.
class PinyinIndex {
public:
    PinyinIndex() = default;
    explicit PinyinIndex(const QStringList& names);

    bool isEmpty() const { return entries_.isEmpty(); }
    // The group keys in display order ("#" last).
    const QStringList& keys() const { return keys_; }
    // Positions (in the list given) of a group's names, in group order.
    QList<int> group(const QString& key) const { return groups_.value(key); }
    const QList<int>& groupAt(int section) const { return groupList_.at(section); }
    // Every position, group after group in key order.
    const QList<int>& all() const { return all_; }
    // The positions whose names match `text`, in the order of `all()`.
    QList<int> search(const QString& text) const;

    // The keys computed for one name (tests and the benchmark).
    struct Keys {
        QString lowerName;
        QString fullPinyin; // lower case, no blanks
        QString initials;   // lower case
        QString sortKey;    // upper-case pinyin
        QString group;
        bool hasHan = false;
    };
    const Keys& keysAt(int position) const { return entries_.at(position); }

    static bool containsHan(const QString& text);

private:
    void buildHaystacks();
    QList<int> scan(const QString& haystack, const QList<qsizetype>& starts, const QString& needle) const;

    QList<Keys> entries_;
    // Every name's keys in the order of all(), one after the other, for a single pass per keystroke:
    // names alone, and (for names with Chinese characters) pinyin, initials and name.
    QString names_;
    QList<qsizetype> nameStarts_;
    QString spellings_;
    QList<qsizetype> spellingStarts_;
    QStringList keys_;
    QHash<QString, QList<int>> groups_;
    QList<QList<int>> groupList_;
    QList<int> all_;
};

// ICU's "Han-Latin; Latin-ASCII" with the reading of each character kept once it is known: the
// pinyin syllables of a name in lower case, one per Chinese character, and each run of other
// characters as one piece.
class PinyinTransliterator {
public:
    PinyinTransliterator();
    ~PinyinTransliterator();

    // The app's one transliterator: ICU builds its rules once per run (main thread only).
    static PinyinTransliterator& shared();
    PinyinTransliterator(const PinyinTransliterator&) = delete;
    PinyinTransliterator& operator=(const PinyinTransliterator&) = delete;

    QStringList syllables(const QString& name);
    // The whole text through ICU at once (the benchmark's baseline).
    QString transliterate(const QString& text);

private:
    QString reading(char32_t codePoint);

    struct Icu;
    std::unique_ptr<Icu> icu_;
    QHash<char32_t, QString> readings_;
};
