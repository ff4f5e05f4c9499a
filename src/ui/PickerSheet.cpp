/*
 * A modal sheet that covers its screen's top-level window with a translucent shade, with a white
 * panel along the bottom holding a blue title bar and the subclass's content. showSheet adds the
 * sheet to a process-wide list and installs an application-wide event filter, so it takes the keys
 * of that window while it is the newest sheet still showing. close undoes both, hides the sheet
 * and schedules its deletion. Only after that does it call confirmed() or the cancel callback, and
 * only if the screen still exists. closed_ lets a sheet close once: later confirm, cancel or
 * showSheet calls do nothing.
 */
#include "ui/PickerSheet.h"

#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/PickerWheel.h"
#include "ui/Style.h"
#include "ui/Window.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace ui {
namespace {

constexpr int buttonWidth = 64;
const QColor shadeColor(0, 0, 0, 102);

// Sheets in the order they were shown, so current() can scan from the back and find the newest one
// still showing. The QPointer entries become null when a sheet is destroyed, and the destructor
// removes the sheet as well.
QList<QPointer<PickerSheet>>& shownSheets() {
    static QList<QPointer<PickerSheet>> sheets;
    return sheets;
}

Button* barButton(const QString& title, QWidget* parent) {
    auto* button = new Button(parent);
    button->setTitle(title);
    button->setTitleColor(Qt::white);
    button->setFont(Style::boldSystemFont(17));
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

// Parents itself to the screen's top-level window rather than to the screen, so the shade covers
// the whole window. With a null screen it has no parent, and showSheet refuses to show it. The
// filter installed on the parent below keeps the sheet sized to that window.
PickerSheet::PickerSheet(QWidget* screen)
    : QWidget(screen ? screen->window() : nullptr), screen_(screen), panel_(new QWidget(this)),
      titleBar_(new QWidget(panel_)), titleLabel_(new Label(titleBar_)),
      cancelButton_(barButton("取消", titleBar_)), confirmButton_(barButton("确认", titleBar_)) {
    hide();
    setFocusPolicy(Qt::NoFocus);
    panel_->setAutoFillBackground(true);
    QPalette white = panel_->palette();
    white.setColor(QPalette::Window, Qt::white);
    panel_->setPalette(white);

    titleBar_->setAutoFillBackground(true);
    QPalette blue = titleBar_->palette();
    blue.setColor(QPalette::Window, Style::systemBlue());
    titleBar_->setPalette(blue);
    titleLabel_->setTextColor(Qt::white);
    titleLabel_->setFont(Style::systemFont(16));
    titleLabel_->setAlignment(Qt::AlignHCenter);

    cancelButton_->addAction(this, "cancel", [this] { cancel(); });
    confirmButton_->addAction(this, "confirm", [this] { confirm(); });
    if (parentWidget())
        parentWidget()->installEventFilter(this);
}

// Undoes what showSheet set up for a sheet that is destroyed without going through close, for
// instance together with its window.
PickerSheet::~PickerSheet() {
    QApplication::instance()->removeEventFilter(this);
    shownSheets().removeAll(this);
}

void PickerSheet::setTitle(const QString& title) {
    titleLabel_->setText(title);
}
QString PickerSheet::title() const {
    return titleLabel_->text();
}
void PickerSheet::setConfirmTitle(const QString& title) {
    confirmButton_->setTitle(title);
}
QString PickerSheet::confirmTitle() const {
    return confirmButton_->title();
}
QString PickerSheet::cancelTitle() const {
    return cancelButton_->title();
}

// The content must not be null, since it is used at once. It moves into the panel and is laid out
// immediately.
void PickerSheet::setContent(QWidget* content) {
    content_ = content;
    content_->setParent(panel_);
    layoutPanel();
}

void PickerSheet::styleWheel(PickerWheel* wheel) const {
    wheel->setSelectedFont(Style::boldSystemFont(20));
    wheel->setSelectedTextColor(Style::systemBlue());
    wheel->setSeparatorColor(Style::systemBlue());
    wheel->setTextColor(Qt::black);
}

// Refuses to show twice, after closing, or without a window to cover. The application-wide filter
// goes in last, so from then on the keys of every widget pass through eventFilter.
void PickerSheet::showSheet() {
    if (showing_ || closed_ || !parentWidget())
        return;
    showing_ = true;
    shownSheets().append(this);
    setGeometry(parentWidget()->rect());
    raise();
    show();
    QApplication::instance()->installEventFilter(this);
}

PickerSheet* PickerSheet::current() {
    auto& sheets = shownSheets();
    for (auto it = sheets.rbegin(); it != sheets.rend(); ++it) {
        if (*it && (*it)->showing_)
            return *it;
    }
    return nullptr;
}

void PickerSheet::confirm() {
    close(true);
}
void PickerSheet::cancel() {
    close(false);
}

// Takes the sheet out of the list and the filter, and hides it, before any callback runs, so a
// callback that opens another picker no longer finds this one current. deleteLater keeps the
// object alive while the callbacks below run.
void PickerSheet::close(bool confirmedByUser) {
    if (closed_)
        return;
    closed_ = true;
    showing_ = false;
    QApplication::instance()->removeEventFilter(this);
    shownSheets().removeAll(this);
    hide();
    deleteLater();
    if (!screen_)
        return; // the screen that asked is gone: nobody to tell
    if (confirmedByUser)
        confirmed();
    else if (onCancel_)
        onCancel_();
}

// The panel hugs the bottom edge. For example, an 800-high sheet with a 34-point bottom inset
// gives a panel 44 + 216 + 34 = 294 high, starting at y = 506.
QRect PickerSheet::panelRect() const {
    const int bottomInset = int(Style::safeAreaInsets(this).bottom());
    const int panelHeight = titleBarHeight + wheelsHeight + bottomInset;
    return QRect(0, height() - panelHeight, width(), panelHeight);
}

// Each button takes 64 points at one end of the bar and the label takes the middle: at 375 wide
// the label spans x = 64 to 311. The content sits under the bar at the fixed wheel height, and the
// bottom inset stays blank.
void PickerSheet::layoutPanel() {
    const QRect panel = panelRect();
    panel_->setGeometry(panel);
    titleBar_->setGeometry(0, 0, panel.width(), titleBarHeight);
    cancelButton_->setGeometry(0, 0, buttonWidth, titleBarHeight);
    confirmButton_->setGeometry(panel.width() - buttonWidth, 0, buttonWidth, titleBarHeight);
    titleLabel_->setGeometry(buttonWidth, 0, panel.width() - 2 * buttonWidth, titleBarHeight);
    if (content_)
        content_->setGeometry(0, titleBarHeight, panel.width(), wheelsHeight);
}

void PickerSheet::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), shadeColor);
}

// A press on the shade outside the panel cancels the sheet. Presses inside the panel's rectangle
// that reach the sheet do nothing here.
void PickerSheet::mousePressEvent(QMouseEvent* event) {
    if (!panelRect().contains(event->position().toPoint()))
        cancel();
}

void PickerSheet::resizeEvent(QResizeEvent*) {
    layoutPanel();
}

// Does two jobs. As the parent's filter it follows the window's resizes. As the app-wide filter it
// swallows key presses, key releases and input-method events meant for this window, acting only on
// presses. Returning true keeps them from the screen beneath.
bool PickerSheet::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    const QEvent::Type type = event->type();
    const bool typing = type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::InputMethod;
    if (typing && takesKeysFor(watched)) {
        if (type == QEvent::KeyPress)
            keyPressed(static_cast<QKeyEvent*>(event));
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Keys meant for any widget of the sheet's window, while this sheet is the one on top there and
// the window takes input (a lock screen keeps them).
bool PickerSheet::takesKeysFor(QObject* receiver) const {
    if (!showing_ || current() != this || !receiver->isWidgetType() ||
        static_cast<QWidget*>(receiver)->window() != window())
        return false;
    if (auto* shownIn = qobject_cast<const Window*>(window());
        shownIn && !shownIn->isUserInteractionEnabled())
        return false;
    // Something raised over the whole sheet since (an alert, say) has the keys.
    const QObjectList& siblings = parentWidget()->children();
    // Children later in the parent's list are stacked above the sheet. Any visible one whose
    // geometry contains the whole sheet takes the keys; one that only overlaps it does not.
    for (qsizetype i = siblings.indexOf(this) + 1; i < siblings.size(); ++i) {
        const auto* above = qobject_cast<const QWidget*>(siblings[i]);
        if (above && above->isVisible() && above->geometry().contains(geometry()))
            return false;
    }
    return true;
}

// Other keys, the arrows among them, go to wheelKeys_ together with the subclass's wheels.
void PickerSheet::keyPressed(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        confirm();
        break;
    case Qt::Key_Escape:
        cancel();
        break;
    default:
        wheelKeys_.handle(event, wheels());
        break;
    }
}

} // namespace ui
