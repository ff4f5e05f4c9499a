#pragma once

#include "ui/TableView.h"

#include <QList>

#include <map>
#include <memory>
#include <optional>

namespace ui {

class ExpandableTableView;

// What an expandable table asks of its screen: parent rows as in a plain table, and for a row
// being opened its sub-row cells (taken from `dequeueReusableCell` or kept by the screen).
class ExpandableTableDelegate {
public:
    virtual ~ExpandableTableDelegate() = default;

    virtual int numberOfSections(ExpandableTableView&) { return 1; }
    virtual int numberOfRows(ExpandableTableView&, int section) = 0;
    virtual TableViewCell* cellForRow(ExpandableTableView&, const IndexPath&) = 0;
    virtual std::optional<double> heightForRow(ExpandableTableView&, const IndexPath&) { return {}; }
    virtual std::optional<double> heightForHeader(ExpandableTableView&, int /*section*/) { return {}; }
    virtual QWidget* viewForHeader(ExpandableTableView&, int /*section*/) { return nullptr; }

    // The cells under the opened row; nullopt keeps the row closed (an empty list opens it
    // with nothing under it).
    virtual std::optional<QList<TableViewCell*>> expandedCells(ExpandableTableView&, const IndexPath&) {
        return std::nullopt;
    }
    // Heights of the sub-rows in order; the last value serves the rest (one value for all).
    virtual QList<double> heightsForExpandedRows(ExpandableTableView&, const IndexPath&) { return {}; }

    virtual bool shouldHighlightRow(ExpandableTableView&, const IndexPath&) { return true; }
    virtual bool shouldHighlightExpandedRow(ExpandableTableView&, const IndexPath& /*row*/, int /*subRow*/) {
        return true;
    }
    virtual void didSelectRow(ExpandableTableView&, const IndexPath&) {}
    virtual void didSelectExpandedRow(ExpandableTableView&, const IndexPath& /*row*/, int /*subRow*/) {}
    // A row the user closed with a tap.
    virtual void didCloseRow(ExpandableTableView&, const IndexPath&) {}
};

// A table whose rows open, on a tap, into sub-rows that the delegate supplies, and close on the
// next tap. Opening and closing animate the sub-rows' heights. Index paths given to the
// delegate are those of the parent rows; `TableView`'s own lookups use the shown rows.
class ExpandableTableView : public TableView {
    Q_OBJECT
public:
    static constexpr double kAnimationSeconds = 0.3;

    explicit ExpandableTableView(Style style = Style::Plain, QWidget* parent = nullptr);
    ~ExpandableTableView() override;

    void setExpandableDelegate(ExpandableTableDelegate* delegate) { expandableDelegate_ = delegate; }
    ExpandableTableDelegate* expandableDelegate() const { return expandableDelegate_; }

    bool isOpen(const IndexPath& row) const { return open_.count(row) > 0; }
    void openRow(const IndexPath& row, bool animated = true);
    void closeRow(const IndexPath& row, bool animated = true);
    // Closes every open row at once (no close callbacks).
    void closeAll();
    // The parent row's cell on screen, or null.
    TableViewCell* cellForParentRow(const IndexPath& row) const;

private:
    class Adaptor;
    friend class Adaptor;

    struct OpenRow {
        QList<QPointer<TableViewCell>> cells;
        QList<double> heights;
        double progress = 1;
        bool closing = false;
        quint64 animation = 0;
    };
    struct Place {
        IndexPath row;
        int subRow = -1; // -1: the parent row itself
    };

    Place placeOf(const IndexPath& shown) const;
    IndexPath shownPath(const IndexPath& row, int subRow = -1) const;
    int openCountBefore(const IndexPath& row) const;
    double subRowHeight(const OpenRow& open, int subRow) const;
    void rowTapped(const IndexPath& row);
    void removeOpenRow(const IndexPath& row, bool notify);
    void setArrow(const IndexPath& row, bool expanded);
    void animate(const IndexPath& row, double from, double to, std::function<void()> done);
    void pruneOpenRows();

    std::unique_ptr<Adaptor> adaptor_;
    ExpandableTableDelegate* expandableDelegate_ = nullptr;
    std::map<IndexPath, OpenRow> open_;
};

} // namespace ui
