#pragma once

#include "ui/ScrollView.h"

#include <QPointer>

namespace ui {

// One view that scrolls up and down, such as a column of form rows: as wide as the scroll view and
// as high as its layout needs. A finger moves it from anywhere on it that takes no touches itself
// (blank space, a label, a row), and the wheel does too; it shows no scroll bars.
class ContentScrollView : public ScrollView {
    Q_OBJECT
public:
    explicit ContentScrollView(QWidget* parent = nullptr);

    // Takes `content` in; a view given before is deleted.
    void setWidget(QWidget* content);
    QWidget* widget() const { return content_; }

    QSizeF contentSize() override;
    void setContentHeight(double height) override;

protected:
    void layoutForOffset() override;
    void resizeEvent(QResizeEvent* event) override;
    // The content's layout asks for a new size when its rows change.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void pressed(const QPoint& pos) override;
    void moved(const QPoint& pos) override;
    void released(const QPoint& pos) override;

private:
    double neededHeight() const;
    void placeContent();

    QPointer<QWidget> content_;
    double minimumContentHeight_ = 0;
    bool pressing_ = false;
    QPoint pressPos_;
    double pressOffset_ = 0;
};

} // namespace ui
