#pragma once

#include "ui/IndexPath.h"

#include <optional>
#include <vector>

namespace ui {

// Vertical positions of a table's parts in content coordinates: the table header, then each
// section's header, rows and footer, then the table footer. Offsets are prefix sums,
// recomputed lazily after a height changes, so finding the rows in a band is a binary search.
class TableGeometry {
public:
    struct Section {
        double header = 0;
        double footer = 0;
        std::vector<double> rows;
    };

    void reset(std::vector<Section> sections);
    void setTableHeaderHeight(double height);
    void setTableFooterHeight(double height);
    void setRowHeight(const IndexPath& path, double height);

    int sectionCount() const { return int(sections_.size()); }
    int rowCount(int section) const;
    bool contains(const IndexPath& path) const;

    double tableHeaderHeight() const { return tableHeader_; }
    double contentHeight();
    double sectionTop(int section);
    double sectionBottom(int section);
    double headerHeight(int section) const { return sections_[section].header; }
    double footerHeight(int section) const { return sections_[section].footer; }
    double footerTop(int section);
    double rowTop(const IndexPath& path);
    double rowHeight(const IndexPath& path) const { return sections_[path.section].rows[path.row]; }
    double tableFooterTop();

    // The row under `y`, if any.
    std::optional<IndexPath> rowAt(double y);
    // Rows and sections that meet the band [top, bottom); empty rows count when they lie in it.
    std::vector<IndexPath> rowsIn(double top, double bottom);
    std::vector<int> sectionsIn(double top, double bottom);

private:
    void ensureOffsets();
    int sectionAt(double y);

    std::vector<Section> sections_;
    std::vector<double> sectionTops_;          // size = sections + 1
    std::vector<std::vector<double>> rowTops_; // per section, size = rows + 1, from the rows' start
    double tableHeader_ = 0;
    double tableFooter_ = 0;
    bool dirty_ = true;
};

} // namespace ui
