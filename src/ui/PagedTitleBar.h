#pragma once

#include "ui/PagedTabView.h"

#include <QList>
#include <QStringList>
#include <QWidget>

#include <functional>

namespace ui {

// The title bar of a paged tab view. Each title has room for its enlarged size. Titles that fit
// share the width (evenly when every share holds its title); wider title sets are laid out one
// after the other (gap between titles, inset at the ends) and the bar scrolls sideways, bringing
// the selected title towards the middle.
class PagedTitleBar : public QWidget {
    Q_OBJECT
public:
    PagedTitleBar(const PagedTabStyle& style, const QStringList& titles, QWidget* parent);

    void setSelectedIndex(int index);
    int selectedIndex() const { return selected_; }

    // In the bar's coordinates, after scrolling.
    QRectF titleFrame(int index) const;
    QRectF indicatorFrame() const;
    double contentWidth() const;
    double scrollOffset() const { return offset_; }
    void setOnTap(std::function<void(int)> onTap) { onTap_ = std::move(onTap); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QFont zoomedFont() const;
    QFont fontFor(int index) const;
    void measure();
    // Titles that fit: evenly shared where each share holds its title, else one after the other
    // with the room left over spread between them.
    void placeInBar();
    void scrollToSelected();
    double maxOffset() const;

    PagedTabStyle style_;
    QStringList titles_;
    QList<double> widths_;  // room for each title: its width when enlarged
    QList<double> centres_; // text centres, before scrolling
    int selected_ = 0;
    double offset_ = 0;
    QPointF pressPos_;
    double pressOffset_ = 0;
    bool dragged_ = false;
    std::function<void(int)> onTap_;
};

} // namespace ui
