/*
 * Turns the heights of a table's parts into positions in content coordinates: the table header,
 * then each section's header, rows and footer, then the table footer. The setters store heights,
 * raise negatives to zero and mark the offsets dirty. The next position query runs ensureOffsets,
 * which rebuilds the prefix sums in one pass, so the queries are not const. rowAt, sectionsIn and
 * rowsIn binary-search these sums instead of walking every row.
 */
#include "ui/TableGeometry.h"

#include <algorithm>

namespace ui {

void TableGeometry::reset(std::vector<Section> sections) {
    sections_ = std::move(sections);
    dirty_ = true;
}

void TableGeometry::setTableHeaderHeight(double height) {
    tableHeader_ = std::max(0.0, height);
    dirty_ = true;
}

void TableGeometry::setTableFooterHeight(double height) {
    tableFooter_ = std::max(0.0, height);
    dirty_ = true;
}

// A path outside the current sections and rows is ignored, so a height for a row that a reset has
// removed changes nothing.
void TableGeometry::setRowHeight(const IndexPath& path, double height) {
    if (!contains(path))
        return;
    sections_[path.section].rows[path.row] = std::max(0.0, height);
    dirty_ = true;
}

int TableGeometry::rowCount(int section) const {
    return section >= 0 && section < sectionCount() ? int(sections_[section].rows.size()) : 0;
}

bool TableGeometry::contains(const IndexPath& path) const {
    return path.section >= 0 && path.section < sectionCount() && path.row >= 0 &&
           path.row < rowCount(path.section);
}

// Example: a table header of 10 and one section with header 20, rows 30 and 40 and footer 5 give
// sectionTops_ {10, 105} and rowTops_[0] {0, 30, 70}.
void TableGeometry::ensureOffsets() {
    if (!dirty_)
        return;
    dirty_ = false;
    const int count = sectionCount();
    // The extra last entry is the bottom of the last section, which is where the table footer
    // starts.
    sectionTops_.assign(count + 1, 0);
    rowTops_.resize(count);
    double y = tableHeader_;
    for (int s = 0; s < count; ++s) {
        const Section& section = sections_[s];
        sectionTops_[s] = y;
        auto& tops = rowTops_[s];
        tops.resize(section.rows.size() + 1);
        double rowY = 0;
        for (size_t r = 0; r < section.rows.size(); ++r) {
            tops[r] = rowY;
            rowY += section.rows[r];
        }
        tops[section.rows.size()] = rowY;
        y += section.header + rowY + section.footer;
    }
    sectionTops_[count] = y;
}

double TableGeometry::contentHeight() {
    ensureOffsets();
    return sectionTops_.back() + tableFooter_;
}

double TableGeometry::sectionTop(int section) {
    ensureOffsets();
    return sectionTops_[section];
}

double TableGeometry::sectionBottom(int section) {
    ensureOffsets();
    return sectionTops_[section + 1];
}

// sectionBottom runs ensureOffsets, and taking the footer's height off the section's bottom gives
// where that footer starts.
double TableGeometry::footerTop(int section) {
    return sectionBottom(section) - sections_[section].footer;
}

double TableGeometry::rowTop(const IndexPath& path) {
    ensureOffsets();
    return sectionTops_[path.section] + sections_[path.section].header + rowTops_[path.section][path.row];
}

double TableGeometry::tableFooterTop() {
    ensureOffsets();
    return sectionTops_.back();
}

// The end entry is left out of the search, so a y in the table footer maps to the last section. A
// y above the first section gives -1. With no sections the result is also -1. Example: tops {10,
// 105} and y 50 give index 1 - 1 = section 0.
int TableGeometry::sectionAt(double y) {
    ensureOffsets();
    // Last section whose top is at or above y.
    auto it = std::upper_bound(sectionTops_.begin(), sectionTops_.end() - 1, y);
    return int(it - sectionTops_.begin()) - 1;
}

std::optional<IndexPath> TableGeometry::rowAt(double y) {
    const int s = sectionAt(y);
    if (s < 0 || s >= sectionCount())
        return std::nullopt;
    // A negative value means y is in the section header, and a value at or past the rows' end
    // means y is in the section footer. Neither one has a row.
    const double local = y - sectionTops_[s] - sections_[s].header;
    const auto& tops = rowTops_[s];
    if (local < 0 || local >= tops.back())
        return std::nullopt;
    // A boundary belongs to the lower row: with tops {0, 30, 70}, local 30 gives row 1. A
    // zero-height row is never returned, because the next row shares its top.
    auto it = std::upper_bound(tops.begin(), tops.end() - 1, local);
    return IndexPath{s, int(it - tops.begin()) - 1};
}

std::vector<int> TableGeometry::sectionsIn(double top, double bottom) {
    std::vector<int> result;
    const int count = sectionCount();
    if (count == 0)
        return result;
    // The scan starts at the section under top (0 when top is in the table header) and stops at
    // the first section that starts at or below bottom. A section whose bottom equals top still
    // counts.
    for (int s = std::max(0, sectionAt(top)); s < count && sectionTop(s) < bottom; ++s) {
        if (sectionBottom(s) >= top)
            result.push_back(s);
    }
    return result;
}

std::vector<IndexPath> TableGeometry::rowsIn(double top, double bottom) {
    std::vector<IndexPath> result;
    for (int s : sectionsIn(top, bottom)) {
        const auto& tops = rowTops_[s];
        const double base = sectionTops_[s] + sections_[s].header;
        const int rows = rowCount(s);
        // First row whose bottom reaches the band.
        auto it = std::lower_bound(tops.begin() + 1, tops.end(), top - base);
        for (int r = int(it - tops.begin()) - 1; r < rows; ++r) {
            const double rowTopY = base + tops[r];
            if (rowTopY >= bottom)
                break;
            // A row counts when its bottom passes top. A zero-height row counts when its top lies
            // in [top, bottom).
            if (base + tops[r + 1] > top || (rowTopY >= top && tops[r + 1] == tops[r]))
                result.push_back({s, r});
        }
    }
    return result;
}

} // namespace ui
