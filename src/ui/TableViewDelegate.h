#pragma once

#include "ui/IndexPath.h"

#include <QString>

#include <optional>

class QWidget;

namespace ui {

class TableView;
class TableViewCell;

enum class EditingStyle { None, Delete };

// Questions and events of a table. Every member has a default, so a delegate overrides only
// what it needs. A height left unanswered (nullopt) falls back to the table's own setting.
class TableViewDelegate {
public:
    virtual ~TableViewDelegate() = default;

    virtual std::optional<double> heightForRow(TableView&, const IndexPath&) { return {}; }
    virtual std::optional<double> estimatedHeightForRow(TableView&, const IndexPath&) { return {}; }
    virtual std::optional<double> heightForHeader(TableView&, int /*section*/) { return {}; }
    virtual std::optional<double> heightForFooter(TableView&, int /*section*/) { return {}; }
    // Views stay the caller's (see TableView.h); none leaves the place empty.
    virtual QWidget* viewForHeader(TableView&, int /*section*/) { return nullptr; }
    virtual QWidget* viewForFooter(TableView&, int /*section*/) { return nullptr; }

    // Answer another row to redirect the selection, or nullopt to refuse it.
    virtual std::optional<IndexPath> willSelectRow(TableView&, const IndexPath& path) { return path; }
    virtual void didSelectRow(TableView&, const IndexPath&) {}
    // Answer another row to deselect that one instead, or nullopt to keep the selection.
    virtual std::optional<IndexPath> willDeselectRow(TableView&, const IndexPath& path) { return path; }
    virtual void didDeselectRow(TableView&, const IndexPath&) {}
    virtual bool shouldHighlightRow(TableView&, const IndexPath&) { return true; }
    virtual void didHighlightRow(TableView&, const IndexPath&) {}
    virtual void didUnhighlightRow(TableView&, const IndexPath&) {}

    virtual void willDisplayCell(TableView&, TableViewCell&, const IndexPath&) {}
    virtual void didEndDisplayingCell(TableView&, TableViewCell&, const IndexPath&) {}
    virtual void willDisplayHeaderView(TableView&, QWidget&, int /*section*/) {}
    virtual void willDisplayFooterView(TableView&, QWidget&, int /*section*/) {}
    virtual void didEndDisplayingHeaderView(TableView&, QWidget&, int /*section*/) {}
    virtual void didEndDisplayingFooterView(TableView&, QWidget&, int /*section*/) {}

    virtual void didScroll(TableView&) {}
    virtual void willBeginDragging(TableView&) {}
    // `willDecelerate`: the list goes on moving once the finger lifts (back inside its bounds, or
    // into the refreshing position); willBeginDecelerating and, once it rests, didEndDecelerating
    // follow. A touch or an offset set by code stops the move without didEndDecelerating.
    virtual void didEndDragging(TableView&, bool /*willDecelerate*/) {}
    virtual void willBeginDecelerating(TableView&) {}
    virtual void didEndDecelerating(TableView&) {}
    // An offset change animated by code (setContentOffset, scrollToRow) has arrived.
    virtual void didEndScrollingAnimation(TableView&) {}

    virtual EditingStyle editingStyleForRow(TableView&, const IndexPath&) { return EditingStyle::Delete; }
    virtual QString titleForDeleteConfirmation(TableView&, const IndexPath&) {
        return QStringLiteral("删除");
    }
};

} // namespace ui
