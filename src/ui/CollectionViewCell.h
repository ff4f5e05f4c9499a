#pragma once

#include "ui/IndexPath.h"

#include <QColor>
#include <QWidget>

namespace ui {

class CollectionView;

// One item of a grid. Subclasses add their views as children of the cell. The cell paints its
// background and its border (width, colour, corner radius) itself. Presses go on to the grid,
// which tells a tap from a drag.
class CollectionViewCell : public QWidget {
    Q_OBJECT
public:
    explicit CollectionViewCell(QWidget* parent = nullptr);

    void setBackgroundColor(const QColor& color);
    QColor backgroundColor() const { return background_; }
    void setBorder(double width, const QColor& color);
    double borderWidth() const { return borderWidth_; }
    QColor borderColor() const { return borderColor_; }
    void setCornerRadius(double radius);
    double cornerRadius() const { return radius_; }

    bool isSelected() const { return selected_; }
    IndexPath indexPath() const { return indexPath_; }
    QString reuseIdentifier() const { return reuseIdentifier_; }

protected:
    // Runs before the grid hands the cell out again for another item.
    virtual void prepareForReuse() {}
    virtual void selectionChanged() {}

    void paintEvent(QPaintEvent* event) override;

private:
    friend class CollectionView;

    QColor background_ = Qt::transparent;
    QColor borderColor_ = Qt::transparent;
    double borderWidth_ = 0;
    double radius_ = 0;
    bool selected_ = false;
    IndexPath indexPath_;
    QString reuseIdentifier_;
};

} // namespace ui
