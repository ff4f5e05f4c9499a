#pragma once

#include "ui/RunLoop.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QQueue>
#include <QWidget>

#include <optional>

class UIRunHouseView;

// What a marquee shows: how many items, how wide each is, and each item's view.
class UIRunHouseViewDatasourse {
public:
    virtual ~UIRunHouseViewDatasourse() = default;
    virtual int numberOfItems(UIRunHouseView& marquee) = 0;
    virtual double widthOfItem(UIRunHouseView& marquee, int index) = 0;
    virtual QWidget* viewForItem(UIRunHouseView& marquee, int index) = 0;
};

// A horizontal marquee: a strip that moves its item views steadily to the left, adds the next item
// at the right end before a gap opens and keeps items that left at the left end for reuse. It runs
// from creation until it is destroyed, one step per display frame.
class UIRunHouseView : public QWidget {
    Q_OBJECT
public:
    static constexpr double frameSeconds = 1.0 / 60;

    explicit UIRunHouseView(QWidget* parent = nullptr);
    ~UIRunHouseView() override;

    double perTranslate = -1; // points per frame
    double space = 30;        // gap between neighbouring items
    double offset = 100;      // look-ahead beyond the right edge

    void setDataSourse(UIRunHouseViewDatasourse* dataSource);
    UIRunHouseViewDatasourse* dataSourse() const { return dataSource_; }

    // Item views of a class registered under an identifier are kept for reuse when they leave.
    void registerItemClass(const QString& className, const QString& reuseIdentifier);
    // A kept view for the identifier (oldest first), or null.
    QWidget* dequeueReusableItem(const QString& reuseIdentifier);

    const QList<QWidget*>& visibleViews() const { return visibleViewArr_; }
    int currentIndex() const { return currentIndex_; }

    // One frame: moves the items and adds or recycles at the ends.
    void run();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void layoutIfFrameChanged();
    void layoutItems();
    double addItem(double x);
    void recycle(QWidget* view);
    void advanceIndex();
    static double rightEdge(const QWidget* view);

    UIRunHouseViewDatasourse* dataSource_ = nullptr;
    int currentIndex_ = 0;
    std::optional<QRect> oldFrame_;
    QList<QWidget*> visibleViewArr_;
    QHash<QString, QQueue<QPointer<QWidget>>> reuseViewCache_;
    QHash<QString, QString> idCache_;
    int itemCount_ = 0;
    QHash<int, double> widthCache_;
    QHash<QWidget*, double> positions_; // each view's x, moved on every frame
    ui::RunLoop::TimerId timer_ = 0;
};
