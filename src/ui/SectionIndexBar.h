#pragma once

#include <QStringList>
#include <QWidget>

#include <functional>

namespace ui {

// The column of section titles along a table's right edge. A touch on a title, or a drag
// across them, reports that title's index.
class SectionIndexBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 20;

    explicit SectionIndexBar(QWidget* parent = nullptr);

    void setTitles(const QStringList& titles);
    QStringList titles() const { return titles_; }
    void setOnSelect(std::function<void(int)> onSelect) { onSelect_ = std::move(onSelect); }
    // Where title `index` is drawn, in this widget's coordinates.
    QRect titleRect(int index) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int indexAt(int y) const;
    void select(int y);

    QStringList titles_;
    std::function<void(int)> onSelect_;
    int lastIndex_ = -1;
};

} // namespace ui
