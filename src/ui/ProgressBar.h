/*
 * A passive progress bar: it holds a value kept within 0 to 1 and two tint colours set by its
 * owner, and prefers a wide strip 2 points high.
 */
#pragma once

#include <QColor>
#include <QWidget>

namespace ui {

// A thin bar showing a progress from 0 to 1.
class ProgressBar : public QWidget {
    Q_OBJECT
public:
    explicit ProgressBar(QWidget* parent = nullptr);

    void setProgress(double progress);
    double progress() const { return progress_; }
    void setProgressTintColor(const QColor& color);
    void setTrackTintColor(const QColor& color);

    QSize sizeHint() const override { return QSize(150, 2); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double progress_ = 0;
    QColor progressTint_;
    QColor trackTint_;
};

} // namespace ui
