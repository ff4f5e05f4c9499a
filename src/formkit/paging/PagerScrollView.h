#pragma once

#include "ui/RunLoop.h"

#include <QPointF>
#include <QSizeF>
#include <QWidget>

namespace formkit {

// A horizontally scrolling strip for the paging views: a content view moved by the content
// offset, optional paging to whole widths, and the drag, deceleration and animation events the
// title bar follows. A mouse drag scrolls it; the offset can also be set from code.
class PagerScrollView : public QWidget {
    Q_OBJECT
public:
    explicit PagerScrollView(QWidget* parent = nullptr);

    QWidget* contentView() const { return content_; }
    QPointF contentOffset() const { return offset_; }
    void setContentOffset(const QPointF& offset, bool animated = false);
    QSizeF contentSize() const { return contentSize_; }
    void setContentSize(const QSizeF& size);

    bool isPagingEnabled() const { return paging_; }
    void setPagingEnabled(bool paging) { paging_ = paging; }
    bool bounces() const { return bounces_; }
    void setBounces(bool bounces) { bounces_ = bounces; }
    bool isScrollEnabled() const { return scrollEnabled_; }
    void setScrollEnabled(bool enabled) { scrollEnabled_ = enabled; }
    bool showsHorizontalScrollIndicator() const { return showsIndicator_; }
    void setShowsHorizontalScrollIndicator(bool shows) { showsIndicator_ = shows; }
    bool isDragging() const { return dragging_; }
    bool isDecelerating() const { return decelerating_; }

signals:
    void didScroll();
    void willBeginDragging();
    void didEndDragging(bool willDecelerate);
    void willBeginDecelerating();
    void didEndDecelerating();
    void didEndScrollingAnimation();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void applyOffset(const QPointF& offset);
    double maxOffsetX() const;

    QWidget* content_;
    QPointF offset_;
    QSizeF contentSize_;
    bool paging_ = false;
    bool bounces_ = true;
    bool scrollEnabled_ = true;
    bool showsIndicator_ = true;
    bool pressing_ = false;
    bool dragging_ = false;
    bool decelerating_ = false;
    QPointF pressPos_;
    QPointF pressOffset_;
    ui::RunLoop::TimerId animation_ = 0;
};

} // namespace formkit
