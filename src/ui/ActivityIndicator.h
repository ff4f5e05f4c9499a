#pragma once

#include "ui/RunLoop.h"

#include <QColor>
#include <QWidget>

namespace ui {

// A spinning busy indicator, small (20 points) or large (37 points), turned by the run loop.
class ActivityIndicator : public QWidget {
    Q_OBJECT
public:
    enum class Size { Small, Large };

    explicit ActivityIndicator(Size size = Size::Small, QWidget* parent = nullptr);
    ~ActivityIndicator() override;

    void startAnimating();
    void stopAnimating();
    bool isAnimating() const { return timer_ != 0; }
    void setColor(const QColor& color);
    QColor color() const { return color_; }
    // Hidden while stopped (on by default).
    void setHidesWhenStopped(bool hides);
    int step() const { return step_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Size size_;
    QColor color_;
    bool hidesWhenStopped_ = true;
    int step_ = 0;
    RunLoop::TimerId timer_ = 0;
};

} // namespace ui
