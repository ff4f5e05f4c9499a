#pragma once

#include <QWidget>

namespace ui {
class Label;
}

// A marquee item that is one label filling the item.
class CustomRunHouseView : public QWidget {
    Q_OBJECT
public:
    explicit CustomRunHouseView(QWidget* parent = nullptr);

    ui::Label* label() const { return label_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    ui::Label* label_;
};
