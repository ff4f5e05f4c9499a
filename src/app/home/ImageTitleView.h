#pragma once

#include <QWidget>

namespace ui {
class ImageView;
class Label;
} // namespace ui

// A marquee item: a square picture at the left with a title beside it.
class ImageTitleView : public QWidget {
    Q_OBJECT
public:
    explicit ImageTitleView(QWidget* parent = nullptr);

    ui::ImageView* imageView() const { return imageView_; }
    ui::Label* label() const { return label_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    ui::ImageView* imageView_;
    ui::Label* label_;
};
