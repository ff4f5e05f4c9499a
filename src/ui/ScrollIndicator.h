#pragma once

#include <QWidget>

namespace ui {

// The thin bar a phone's scrolling view shows along its edge for where the visible part lies in
// its content: no arrows and no track, it takes no touches and no room from the content. The
// widget is the bar itself; its parent places it along a track of its choice.
class ScrollIndicator : public QWidget {
    Q_OBJECT
public:
    static constexpr int thickness = 3;
    // The bar never gets shorter than this, however long the content.
    static constexpr int shortestLength = 12;

    explicit ScrollIndicator(QWidget* parent);

    // Lays the bar along `track` (parent coordinates, vertical) for the part of `content` from
    // `offset` that is `visible` long; hidden when all of it is visible or the track has no room.
    void follow(const QRect& track, double offset, double visible, double content);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace ui
