#pragma once

#include "ui/IndexPath.h"

#include <QString>
#include <QStringList>

namespace ui {

class TableView;
class TableViewCell;

// What a table asks of the object that holds its rows. Only `numberOfRows` and `cellForRow`
// must be answered; the rest have the usual defaults.
class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;

    virtual int numberOfSections(TableView&) { return 1; }
    virtual int numberOfRows(TableView&, int section) = 0;
    // Either a cell the caller keeps for the row (handed out again on every request), or one
    // taken from `TableView::dequeueReusableCell` and configured for this row.
    virtual TableViewCell* cellForRow(TableView&, const IndexPath&) = 0;

    // Titles along the right edge; none hides the index.
    virtual QStringList sectionIndexTitles(TableView&) { return {}; }
    virtual int sectionForSectionIndexTitle(TableView&, const QString& /*title*/, int index) { return index; }

    // Swipe to delete: rows that answer yes show the delete button; tapping it commits.
    virtual bool canEditRow(TableView&, const IndexPath&) { return false; }
    virtual void commitDelete(TableView&, const IndexPath&) {}
};

} // namespace ui
