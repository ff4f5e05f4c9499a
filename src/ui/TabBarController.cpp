/*
 * Shows one child screen at a time above a bar of checkable tool buttons. addTab adopts and hides
 * a screen, then adds a button that selects it by index. setSelectedIndex swaps which screen is
 * visible inside appearance transitions, then refreshes the buttons and the bar. layoutContent
 * gives every screen the area above the bar, or the whole widget while the bar is hidden.
 * selected_ stays -1 until the first tab is added.
 */
#include "ui/TabBarController.h"

#include "ui/FocusMark.h"
#include "ui/NavigationController.h"
#include "ui/Style.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QToolButton>

namespace ui {

namespace {

constexpr int iconSize = 25;

QString buttonStyle(const QColor& tint) {
    // Unselected titles are grey and the checked one takes the tint; the focus mark's rules are
    // appended.
    return QStringLiteral("QToolButton{color:#999999;font-size:10px;border:none;}"
                          "QToolButton:checked{color:%1;}")
               .arg(tint.name()) +
           FocusMark::styleSheet(QStringLiteral("QToolButton"));
}

// The icon's shape filled with `color`.
QIcon tinted(const QIcon& icon, const QColor& color) {
    QPixmap pixmap = icon.pixmap(QSize(iconSize, iconSize));
    QPainter painter(&pixmap);
    // SourceIn keeps the pixmap's alpha but replaces its colour, so the icon's shape is filled
    // with the tint.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(pixmap.rect(), color);
    painter.end();
    return QIcon(pixmap);
}

} // namespace

TabBarController::TabBarController(QWidget* parent)
    : ViewController(parent), bar_(new QWidget(this)), tint_(Style::systemBlue()) {
    bar_->setObjectName(QStringLiteral("tabBar"));
    bar_->setAttribute(Qt::WA_StyledBackground, true);
    bar_->setStyleSheet(QStringLiteral("#tabBar{background:rgb(248,248,248);border-top:1px solid #d0d0d0;}"));
    auto* layout = new QHBoxLayout(bar_);
    layout->setContentsMargins(0, 2, 0, 0);
    layout->setSpacing(0);
    layout->setAlignment(Qt::AlignTop);
}

void TabBarController::addTab(ViewController* vc, const QString& title, const QIcon& image,
                              const QIcon& selectedImage) {
    if (!vc)
        return;
    vc->setParentViewController(this);
    vc->setParent(this);
    vc->hide();
    auto* button = new QToolButton(bar_);
    button->setObjectName(QStringLiteral("tabBarItem"));
    // Ampersands are doubled so a title like "A&B" shows literally instead of making B a shortcut.
    button->setText(QString(title).replace(QLatin1Char('&'), QLatin1String("&&")));
    button->setToolButtonStyle(image.isNull() ? Qt::ToolButtonTextOnly : Qt::ToolButtonTextUnderIcon);
    button->setIconSize(QSize(iconSize, iconSize));
    button->setCheckable(true);
    button->setAutoRaise(true);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->setFixedHeight(47);
    button->setStyleSheet(buttonStyle(tint_));
    // The captured index is this tab's position in tabs_, since the tab is appended just below.
    const int index = int(tabs_.size());
    connect(button, &QToolButton::clicked, this, [this, index] { setSelectedIndex(index); });
    bar_->layout()->addWidget(button);
    tabs_.append({vc, button, image, selectedImage});
    // The first tab added becomes selected at once; later tabs only refresh the buttons' checked
    // state and icons.
    if (selected_ < 0)
        setSelectedIndex(0);
    else
        refreshButtons();
    layoutContent();
}

QList<ViewController*> TabBarController::viewControllers() const {
    QList<ViewController*> list;
    for (const auto& tab : tabs_) {
        if (tab.vc)
            list.append(tab.vc);
    }
    return list;
}

ViewController* TabBarController::selectedViewController() const {
    return selected_ >= 0 && selected_ < tabs_.size() ? tabs_.at(selected_).vc.data() : nullptr;
}

QToolButton* TabBarController::tabButton(int index) const {
    return index >= 0 && index < tabs_.size() ? tabs_.at(index).button : nullptr;
}

void TabBarController::setSelectedIndex(int index) {
    // A tab whose screen has been destroyed, leaving its QPointer null, cannot be selected.
    if (index < 0 || index >= tabs_.size() || !tabs_.at(index).vc)
        return;
    // Selecting the current tab again only refreshes, which re-checks the button a click has just
    // toggled off.
    if (index == selected_) {
        refreshButtons();
        return;
    }
    QPointer<ViewController> old = selectedViewController();
    ViewController* next = tabs_.at(index).vc;
    selected_ = index;
    // Appearance callbacks run only while this controller itself is shown; otherwise the screens
    // are only swapped.
    const bool shown = appearance_ != Appearance::Disappeared;
    if (shown && old)
        old->beginAppearanceTransition(false);
    if (shown)
        next->beginAppearanceTransition(true);
    // Both transitions begin first, the new screen is shown before the old one hides, and after
    // the buttons and bar update both transitions end, the old one first.
    next->loadViewIfNeeded();
    next->show();
    if (old)
        old->hide();
    refreshButtons();
    updateBarVisibility();
    if (shown && old)
        old->endAppearanceTransition();
    if (shown)
        next->endAppearanceTransition();
}

void TabBarController::setTintColor(const QColor& color) {
    tint_ = color;
    for (const Tab& tab : tabs_)
        tab.button->setStyleSheet(buttonStyle(tint_));
    refreshButtons();
}

void TabBarController::refreshButtons() {
    for (int i = 0; i < tabs_.size(); ++i) {
        const Tab& tab = tabs_.at(i);
        const bool selected = i == selected_;
        tab.button->setChecked(selected);
        // The selected tab uses its selectedImage when given, else its image, drawn in the tint;
        // unselected tabs keep the plain image.
        const QIcon& image = selected && !tab.selectedImage.isNull() ? tab.selectedImage : tab.image;
        tab.button->setIcon(selected && !image.isNull() ? tinted(image, tint_) : image);
    }
}

void TabBarController::updateBarVisibility() {
    bool hide = false;
    if (auto* nav = qobject_cast<NavigationController*>(selectedViewController())) {
        const auto stack = nav->viewControllers();
        // Only screens pushed above the stack's root, from index 1 on, can hide the bar; one that
        // asks is enough.
        for (qsizetype i = 1; i < stack.size(); ++i)
            hide = hide || stack.at(i)->hidesBottomBarWhenPushed();
    }
    // Layout is redone only when the hidden state actually changes.
    if (hide == barHidden_)
        return;
    barHidden_ = hide;
    layoutContent();
}

QList<ViewController*> TabBarController::appearanceChildren() const {
    auto* vc = selectedViewController();
    return vc ? QList<ViewController*>{vc} : QList<ViewController*>{};
}

bool TabBarController::holdsChild(const ViewController* child) const {
    for (const auto& tab : tabs_) {
        if (tab.vc == child)
            return true;
    }
    return false;
}

void TabBarController::layoutContent() {
    // The bar height follows the window's height, not this widget's: 83 when the window is 812
    // high, else 49. The bar sits at the bottom and is raised above the screens.
    const int barH = barHeight(window()->height());
    bar_->setGeometry(0, height() - barH, width(), barH);
    bar_->setVisible(!barHidden_);
    bar_->raise();
    const QRect area = barHidden_ ? rect() : QRect(0, 0, width(), height() - barH);
    for (const auto& tab : tabs_) {
        if (tab.vc)
            tab.vc->setGeometry(area);
    }
}

void TabBarController::resizeEvent(QResizeEvent* event) {
    ViewController::resizeEvent(event);
    layoutContent();
}

} // namespace ui
