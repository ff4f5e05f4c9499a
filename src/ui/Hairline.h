#pragma once

#include <QColor>
#include <QWidget>

namespace ui {

// A 0.5-point line along the bottom of its parent, following the parent's size.
class Hairline : public QWidget {
    Q_OBJECT
public:
    static Hairline* addBottom(QWidget* view, const QColor& color, double leftMargin = 0,
                               double rightMargin = 0);

    void setColor(const QColor& color);
    void setMargins(double left, double right);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    explicit Hairline(QWidget* parent);
    void follow();

    QColor color_;
    double left_ = 0;
    double right_ = 0;
};

} // namespace ui
