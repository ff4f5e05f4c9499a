/*
 * Keeps a section's rows as shared pointers and edits them by index or by identity. Index reads
 * answer null or an empty list outside the rows, and index edits clamp or ignore bad ranges, so no
 * call here reaches past the rows.
 */
#include "formkit/SectionMaker.h"

#include "formkit/BaseHeaderFooterView.h"
#include "formkit/RowMaker.h"
#include "formkit/ViewMaker.h"

namespace formkit {

namespace {

ViewMakerPtr defaultHeader() {
    // Each section gets its own header maker rather than a shared one.
    return std::make_shared<ViewMaker>([] { return new BaseHeaderFooterView; });
}

} // namespace

SectionMaker::SectionMaker() : header_(defaultHeader()) {}

SectionMaker::SectionMaker(std::initializer_list<RowMakerPtr> rows) : rows_(rows), header_(defaultHeader()) {}

SectionMaker::SectionMaker(const QList<RowMakerPtr>& rows) : rows_(rows), header_(defaultHeader()) {}

std::shared_ptr<SectionMaker> SectionMaker::make(const QList<RowMakerPtr>& rows) {
    return std::make_shared<SectionMaker>(rows);
}

RowMakerPtr SectionMaker::firstRowMaker() const {
    return rows_.isEmpty() ? nullptr : rows_.first();
}

RowMakerPtr SectionMaker::lastRowMaker() const {
    return rows_.isEmpty() ? nullptr : rows_.last();
}

RowMakerPtr SectionMaker::rowMaker(int index) const {
    return index >= 0 && index < rows_.size() ? rows_.at(index) : nullptr;
}

QList<RowMakerPtr> SectionMaker::rowMakers(int from, int to) const {
    // E.g. with 5 rows, (-2, 10) becomes (0, 5) and (4, 2) becomes (4, 4), an empty list.
    from = std::clamp(from, 0, int(rows_.size()));
    to = std::clamp(to, from, int(rows_.size()));
    return rows_.mid(from, to - from);
}

int SectionMaker::indexOf(const RowMaker* row) const {
    for (int i = 0; i < rows_.size(); ++i)
        if (rows_.at(i).get() == row)
            return i;
    return -1;
}

SectionMaker& SectionMaker::append(const RowMakerPtr& row) {
    rows_.append(row);
    return *this;
}

SectionMaker& SectionMaker::append(const QList<RowMakerPtr>& rows) {
    rows_.append(rows);
    return *this;
}

SectionMaker& SectionMaker::insertRows(const QList<RowMakerPtr>& rows, int index) {
    if (index >= rows_.size())
        return append(rows);
    index = std::max(index, 0);
    // Inserting at `index + i` keeps the given order: [a, b, c] with [x, y] at 1 becomes [a, x, y,
    // b, c].
    for (int i = 0; i < rows.size(); ++i)
        rows_.insert(index + i, rows.at(i));
    return *this;
}

SectionMaker& SectionMaker::insertRows(const QList<RowMakerPtr>& rows, const RowMakerPtr& before) {
    const int index = indexOf(before.get());
    // A row not found here makes this an append.
    return index < 0 ? append(rows) : insertRows(rows, index);
}

SectionMaker& SectionMaker::insertRowsAfter(const QList<RowMakerPtr>& rows, const RowMakerPtr& after) {
    const int index = indexOf(after.get());
    // After the last row, `index + 1` equals the size and `insertRows` appends.
    return index < 0 ? append(rows) : insertRows(rows, index + 1);
}

SectionMaker& SectionMaker::removeRows(const QList<RowMakerPtr>& rows) {
    int removed = 0;
    // `contains` compares shared pointers, so only the same row objects match. With rows [a, b,
    // a], removing [a] leaves [b, a]; removing [a, a] leaves [b].
    for (int i = 0; i < rows_.size() && removed < rows.size();) {
        if (rows.contains(rows_.at(i))) {
            rows_.removeAt(i);
            ++removed;
        } else {
            ++i;
        }
    }
    return *this;
}

SectionMaker& SectionMaker::remove(int index) {
    // An index outside the rows is ignored.
    if (index >= 0 && index < rows_.size())
        rows_.removeAt(index);
    return *this;
}

SectionMaker& SectionMaker::remove(int from, int to) {
    from = std::clamp(from, 0, int(rows_.size()));
    to = std::clamp(to, from, int(rows_.size()));
    rows_.remove(from, to - from);
    return *this;
}

SectionMaker& SectionMaker::setHeaderViewMaker(ViewMakerPtr maker) {
    header_ = std::move(maker);
    return *this;
}

SectionMaker& SectionMaker::setFooterViewMaker(ViewMakerPtr maker) {
    footer_ = std::move(maker);
    return *this;
}

} // namespace formkit
