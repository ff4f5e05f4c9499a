#pragma once

#include "ui/RunLoop.h"
#include "ui/ScanStyle.h"

#include <QPixmap>
#include <QWidget>

namespace ui {

// The scan window over a camera preview: dimmed surroundings, a thin frame with coloured corners
// and a line that sweeps from top to bottom while scanning. Touches pass through.
class ScanWindowView : public QWidget {
    Q_OBJECT
public:
    static constexpr double sweepSeconds = 2.0;

    explicit ScanWindowView(QWidget* parent = nullptr);
    ~ScanWindowView() override;

    void setStyle(const ScanStyle& style);
    // The window's square in this view's coordinates.
    QRectF windowRect() const;

    void startAnimating();
    void stopAnimating();
    bool isAnimating() const { return timer_ != 0; }
    double linePosition() const { return progress_; } // 0 top .. 1 bottom

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ScanStyle style_;
    QPixmap line_;
    double progress_ = 0;
    RunLoop::TimerId timer_ = 0;
};

} // namespace ui
