#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

class QLabel;

namespace ui {

// Pull-to-refresh header of a `TableView` (`TableView::setRefreshControl`). Pulling the table
// down past `kTriggerDistance` and letting go, or `beginRefreshing()` from code, shows the
// refreshing state and runs the action on the next turn; `endRefreshing()` puts it away.
class RefreshControl : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 54;
    static constexpr int kTriggerDistance = 54;

    explicit RefreshControl(QWidget* parent = nullptr);

    // The action does nothing once `owner` is gone.
    void setAction(QObject* owner, std::function<void()> action);
    void beginRefreshing();
    void endRefreshing();
    bool isRefreshing() const { return refreshing_; }

    // How far the table is pulled past its top; updates the hint text.
    void setPullDistance(double distance);
    QString stateText() const;

private:
    void runAction();
    void notifyTable();

    QLabel* label_;
    QPointer<QObject> owner_;
    bool hasOwner_ = false;
    std::function<void()> action_;
    bool refreshing_ = false;
};

} // namespace ui
