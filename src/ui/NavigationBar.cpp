#include "ui/NavigationBar.h"

#include "ui/Button.h"
#include "ui/Style.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace ui {
namespace {

constexpr int sideMargin = 8;
constexpr int itemSpacing = 8;

QPixmap backChevron() {
    QPixmap pixmap(12, 22);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Style::systemBlue(), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(QPolygonF({QPointF(10, 2), QPointF(2, 11), QPointF(10, 20)}));
    return pixmap;
}

// Bar buttons take taps over the bar's whole height and at least 30 points across.
Button* barButton(const QString& text) {
    auto* button = Button::systemButton(text);
    button->setFont(Style::systemFont(17));
    button->setMinimumSize(30, NavigationBar::rowHeight);
    return button;
}

} // namespace

NavigationBar::NavigationBar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("navigationBar"));
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(
        QStringLiteral("#navigationBar{background:rgb(248,248,248);border-bottom:1px solid #d0d0d0;}"));
    row_ = new QWidget(this);
    auto* layout = new QHBoxLayout(row_);
    layout->setContentsMargins(sideMargin, 0, sideMargin, 0);
    layout->setSpacing(0);
    left_ = new QHBoxLayout;
    left_->setSpacing(itemSpacing);
    right_ = new QHBoxLayout;
    right_->setSpacing(itemSpacing);
    layout->addLayout(left_);
    layout->addStretch(1);
    layout->addLayout(right_);
    title_ = new QLabel(this);
    title_->setObjectName(QStringLiteral("navigationTitle"));
    title_->setTextFormat(Qt::PlainText);
    title_->setAlignment(Qt::AlignCenter);
    title_->setAttribute(Qt::WA_TransparentForMouseEvents);
    QFont font = title_->font();
    font.setPixelSize(17);
    font.setBold(true);
    title_->setFont(font);
}

void NavigationBar::display(NavigationItem* item, const QString& backTitle,
                            std::function<void()> backAction) {
    if (item_ != item) {
        if (item_)
            disconnect(item_, nullptr, this, nullptr);
        item_ = item;
        if (item)
            connect(item, &NavigationItem::changed, this, &NavigationBar::itemChanged);
    }
    backTitle_ = backTitle;
    backAction_ = std::move(backAction);
    rebuild();
}

void NavigationBar::setTranslucent(bool translucent) {
    translucent_ = translucent;
}

QString NavigationBar::titleText() const {
    return title_->text();
}

QString NavigationBar::backButtonTitle() const {
    return backButton_ && !backButton_->isHidden() ? backTitle_ : QString();
}

// Custom views belong to their item; when the bar stops showing them they go back, hidden, to it.
void NavigationBar::releaseCustomViews() {
    for (auto& view : customViews_) {
        if (!view)
            continue;
        if (auto* owner = qobject_cast<QWidget*>(view->property("ownerScreen").value<QObject*>()))
            view->setParent(owner);
        view->hide();
    }
    customViews_.clear();
}

// A button tapped or pressed that changes its own item (编辑 becoming 保存) keeps the focus, so Tab
// goes on from it; without this the focus would be nowhere, and Tab would land on the new button.
void NavigationBar::itemChanged() {
    const FocusedButton focused = focusedButton();
    rebuild();
    giveFocusBack(focused);
}

NavigationBar::FocusedButton NavigationBar::focusedButton() const {
    QWidget* focus = QApplication::focusWidget();
    if (!focus || !row_->isAncestorOf(focus))
        return {};
    if (focus == backButton_)
        return {nullptr, nullptr, true};
    for (const auto& [widget, item] : itemWidgets_)
        if (widget && (widget == focus || widget->isAncestorOf(focus)))
            return {focus, item, false};
    return {};
}

void NavigationBar::giveFocusBack(const FocusedButton& focused) {
    QWidget* target = nullptr;
    if (focused.back)
        target = backButton_;
    else if (focused.widget && focused.widget->isVisible())
        target = focused.widget; // a view of the screen's own, shown again
    else
        for (const auto& [widget, item] : itemWidgets_)
            if (item && item == focused.item)
                target = widget;
    const QWidget* now = QApplication::focusWidget();
    if (target && target->isVisible() && target->isEnabled() && (!now || now == window()))
        target->setFocus(Qt::OtherFocusReason);
}

QWidget* NavigationBar::widgetFor(BarButtonItem* item) {
    switch (item->kind()) {
    case BarButtonItem::Kind::FixedSpace: {
        auto* space = new QWidget;
        space->setFixedWidth(item->width());
        return space;
    }
    case BarButtonItem::Kind::Custom: {
        QWidget* view = item->customView();
        if (!view)
            return nullptr;
        view->setProperty("ownerScreen", QVariant::fromValue<QObject*>(item_ ? item_->parent() : nullptr));
        // A view given its own frame keeps it: the bar's layout would shrink it to its text.
        if (view->testAttribute(Qt::WA_Resized))
            view->setMinimumSize(view->size());
        customViews_.append(view);
        view->show();
        return view;
    }
    case BarButtonItem::Kind::Text:
    case BarButtonItem::Kind::Image: {
        auto* button = barButton(item->kind() == BarButtonItem::Kind::Text ? item->title() : QString());
        button->setObjectName(QStringLiteral("navigationBarItem"));
        if (item->kind() == BarButtonItem::Kind::Image)
            button->setImage(item->icon().pixmap(QSize(24, 24)));
        button->setEnabled(item->isEnabled());
        QPointer<BarButtonItem> guard(item);
        button->addAction(this, QStringLiteral("trigger"), [guard] {
            if (guard)
                guard->trigger();
        });
        return button;
    }
    }
    return nullptr;
}

void NavigationBar::rebuild() {
    for (auto* layout : {left_, right_}) {
        while (auto* child = layout->takeAt(0)) {
            if (QWidget* w = child->widget(); w && !customViews_.contains(w)) {
                w->hide();
                w->deleteLater();
            }
            delete child;
        }
    }
    releaseCustomViews();
    itemWidgets_.clear();
    backButton_ = nullptr;
    title_->setText(item_ ? item_->title() : QString());
    if (!item_) {
        placeTitle();
        return;
    }
    const auto leftItems = item_->leftItems();
    if (leftItems.isEmpty() && !backTitle_.isNull() && !item_->hidesBackButton()) {
        backButton_ = barButton(backTitle_);
        backButton_->setObjectName(QStringLiteral("navigationBackButton"));
        backButton_->setImage(backChevron());
        backButton_->addAction(this, QStringLiteral("back"), [this] {
            if (backAction_)
                backAction_();
        });
        left_->addWidget(backButton_);
        backButton_->show();
    }
    for (auto* item : leftItems) {
        if (item->isHidden())
            continue;
        if (auto* w = widgetFor(item)) {
            itemWidgets_.append({w, item});
            left_->addWidget(w);
            w->show();
        }
    }
    const auto rightItems = item_->rightItems();
    // The first right item stands at the right edge, the next ones to its left.
    for (auto it = rightItems.crbegin(); it != rightItems.crend(); ++it) {
        if ((*it)->isHidden())
            continue;
        if (auto* w = widgetFor(*it)) {
            itemWidgets_.append({w, *it});
            right_->addWidget(w);
            w->show();
        }
    }
    placeTitle();
}

void NavigationBar::placeTitle() {
    const int status = height() - rowHeight;
    row_->setGeometry(0, status, width(), rowHeight);
    row_->layout()->activate();
    // Each side's room comes from what its items ask for: the laid-out geometry lags behind while
    // the bar is not yet shown, and an empty side's zero-width container would read as the full width.
    const auto sideRoom = [](const QHBoxLayout* side) {
        return side->isEmpty() ? 0 : sideMargin + side->sizeHint().width();
    };
    const int leftWidth = sideRoom(left_);
    const int rightWidth = sideRoom(right_);
    const int sideWidth = std::max(leftWidth, rightWidth) + itemSpacing;
    const int centredWidth = std::max(0, width() - 2 * std::max(sideWidth, 60));
    const int needed = QFontMetrics(title_->font()).horizontalAdvance(title_->text());
    if (needed <= centredWidth) {
        title_->setGeometry((width() - centredWidth) / 2, status, centredWidth, rowHeight);
    } else {
        // Too wide for the middle of the bar (a narrow window, wide items on one side): the title
        // takes all the room between the two sides.
        const int from = leftWidth + itemSpacing;
        title_->setGeometry(from, status, std::max(0, width() - rightWidth - itemSpacing - from), rowHeight);
    }
    title_->raise();
}

void NavigationBar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeTitle();
}

} // namespace ui
