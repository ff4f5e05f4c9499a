/*
 * Shows one label whose text follows the pull distance and the refreshing flag, and runs the
 * stored action one turn after a refresh begins. Beginning and ending a refresh also notify the
 * nearest enclosing TableView.
 */
#include "ui/RefreshControl.h"

#include "ui/RunLoop.h"
#include "ui/TableView.h"

#include <QLabel>

namespace ui {
namespace {

const QString kPullText = QStringLiteral("下拉可以刷新");
const QString kReleaseText = QStringLiteral("松开立即刷新");
const QString kRefreshingText = QStringLiteral("正在刷新数据中...");

} // namespace

RefreshControl::RefreshControl(QWidget* parent) : QWidget(parent), label_(new QLabel(this)) {
    label_->setTextFormat(Qt::PlainText);
    label_->setAlignment(Qt::AlignCenter);
    QPalette palette = label_->palette();
    palette.setColor(QPalette::WindowText, QColor(102, 102, 102));
    label_->setPalette(palette);
    label_->setText(kPullText);
    resize(375, kHeight);
}

void RefreshControl::setAction(QObject* owner, std::function<void()> action) {
    owner_ = owner;
    // Keeps a null owner apart from one that has since gone: with no owner, the action always
    // runs.
    hasOwner_ = owner != nullptr;
    action_ = std::move(action);
}

void RefreshControl::beginRefreshing() {
    if (refreshing_)
        return;
    refreshing_ = true;
    label_->setText(kRefreshingText);
    notifyTable();
    // With this as the context, the run is dropped if the control is destroyed first. A repeated
    // begin while refreshing posts nothing.
    RunLoop::post([this] { runAction(); }, this);
}

void RefreshControl::endRefreshing() {
    if (!refreshing_)
        return;
    refreshing_ = false;
    label_->setText(kPullText);
    notifyTable();
}

void RefreshControl::runAction() {
    // A refresh that already ended (or whose owner is gone) runs nothing.
    if (!refreshing_ || !action_ || (hasOwner_ && !owner_))
        return;
    // The copy keeps the function alive if the action calls setAction() while it runs.
    auto action = action_;
    action();
}

void RefreshControl::setPullDistance(double distance) {
    label_->resize(size());
    if (!refreshing_)
        label_->setText(distance >= kTriggerDistance ? kReleaseText : kPullText);
}

QString RefreshControl::stateText() const {
    return label_->text();
}

void RefreshControl::notifyTable() {
    // Walks up the ancestors to the first TableView; with none, nothing is told.
    for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
        if (auto* table = qobject_cast<TableView*>(w)) {
            table->refreshStateChanged();
            return;
        }
    }
}

} // namespace ui
