#pragma once

#include <QList>

#include <initializer_list>
#include <memory>

namespace formkit {

class RowMaker;
class ViewMaker;
using RowMakerPtr = std::shared_ptr<RowMaker>;
using ViewMakerPtr = std::shared_ptr<ViewMaker>;

// One section of a form: its rows in display order, a header maker (by default an empty header that
// takes no visible height) and an optional footer maker. Rows are matched by identity.
class SectionMaker {
public:
    SectionMaker();
    SectionMaker(std::initializer_list<RowMakerPtr> rows);
    explicit SectionMaker(const QList<RowMakerPtr>& rows);
    // A shared section of the given rows: `form->appendSections({SectionMaker::make({a, b})})`.
    static std::shared_ptr<SectionMaker> make(const QList<RowMakerPtr>& rows = {});

    const QList<RowMakerPtr>& rowMakers() const { return rows_; }
    const ViewMakerPtr& headerViewMaker() const { return header_; }
    const ViewMakerPtr& footerViewMaker() const { return footer_; }

    int numberOfRows() const { return int(rows_.size()); }
    RowMakerPtr firstRowMaker() const;
    RowMakerPtr lastRowMaker() const;
    // None for an index outside the rows.
    RowMakerPtr rowMaker(int index) const;
    QList<RowMakerPtr> rowMakers(int from, int to) const; // half-open, clamped to the rows
    int indexOf(const RowMaker* row) const;               // -1 when not in the section

    SectionMaker& append(const RowMakerPtr& row);
    SectionMaker& append(const QList<RowMakerPtr>& rows);
    // At or past the end (or into an empty section) appends; a negative index inserts at the front.
    SectionMaker& insertRows(const QList<RowMakerPtr>& rows, int index);
    SectionMaker& insertRows(const QList<RowMakerPtr>& rows, const RowMakerPtr& before);
    SectionMaker& insertRowsAfter(const QList<RowMakerPtr>& rows, const RowMakerPtr& after);
    // Removes each row identical to one of the given ones, first occurrences first, no more than
    // were given.
    SectionMaker& removeRows(const QList<RowMakerPtr>& rows);
    SectionMaker& remove(int index);
    SectionMaker& remove(int from, int to); // half-open, clamped to the rows

    SectionMaker& setHeaderViewMaker(ViewMakerPtr maker);
    SectionMaker& setFooterViewMaker(ViewMakerPtr maker);

private:
    QList<RowMakerPtr> rows_;
    ViewMakerPtr header_;
    ViewMakerPtr footer_;
};

using SectionMakerPtr = std::shared_ptr<SectionMaker>;

} // namespace formkit
