#pragma once

#include <QWidget>

namespace ui {
class ImageView;
class Label;
} // namespace ui

// The header of the older home screen's grid: an icon and a label on a plain view.
class CollectionHeaderView : public QWidget {
    Q_OBJECT
public:
    explicit CollectionHeaderView(QWidget* parent = nullptr);

    QWidget* view() const { return view_; }
    ui::Label* label() const { return label_; }
    ui::ImageView* image() const { return image_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* view_;
    ui::Label* label_;
    ui::ImageView* image_;
};
