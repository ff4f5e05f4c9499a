#include "ui/Alert.h"
#include "ui/Keyboard.h"

#include "ui/RunLoop.h"
#include "ui/Style.h"
#include "ui/TextField.h"
#include "ui/ViewController.h"
#include "ui/Window.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace ui {
namespace {

constexpr int alertWidth = 270;
constexpr int sheetMargin = 8;
constexpr int sheetBottomMargin = 34;
constexpr int buttonHeight = 44;

QLabel* plainLabel(const QString& text, int pointSize, bool bold, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    QFont font = label->font();
    font.setPixelSize(pointSize);
    font.setBold(bold);
    label->setFont(font);
    return label;
}

// Button texts are plain: an "&" is shown, never taken as a shortcut mark.
QString plainButtonText(QString text) {
    return text.replace(QLatin1Char('&'), QLatin1String("&&"));
}

QPushButton* actionButton(const QString& title, Alert::ActionStyle style) {
    auto* button = new QPushButton(plainButtonText(title));
    button->setObjectName(QStringLiteral("alertAction"));
    button->setFlat(true);
    button->setFixedHeight(buttonHeight);
    button->setCursor(Qt::PointingHandCursor);
    // A press leaves the field being edited alone: ending its editing would close its picker and
    // move the alert away from the finger before the release. Tab still reaches the button.
    button->setFocusPolicy(Qt::TabFocus);
    QFont font = button->font();
    font.setPixelSize(17);
    font.setBold(style == Alert::ActionStyle::Cancel);
    button->setFont(font);
    const QString colour = style == Alert::ActionStyle::Destructive ? "#ff3b30" : "#007aff";
    button->setStyleSheet(QStringLiteral("QPushButton{color:%1;border:none;border-top:1px solid #dcdcdc;"
                                         "background:transparent;}"
                                         "QPushButton:pressed{background:#e5e5e5;}"
                                         "QPushButton:focus{background:#e5e5e5;}")
                              .arg(colour));
    return button;
}

// The height the widget's layout needs at that width (wrapping lines included).
int heightAtWidth(QWidget* widget, int width) {
    QLayout* layout = widget->layout();
    return layout && layout->hasHeightForWidth() ? layout->totalHeightForWidth(width)
                                                 : widget->sizeHint().height();
}

} // namespace

Alert::Alert(const QString& title, const QString& message, Style style)
    : title_(title), message_(message), style_(style) {
    setAttribute(Qt::WA_StyledBackground, true);
    setObjectName(QStringLiteral("alert"));
    setStyleSheet(QStringLiteral("#alert{background:rgba(0,0,0,102);}"));
    buildBox();
    hide();
    connect(Keyboard::instance(), &Keyboard::willChangeFrame, lifeline_.context(), [this] {
        if (state_ == State::Showing)
            layoutBox();
    });
    connect(qApp, &QApplication::focusChanged, lifeline_.context(), [this](QWidget*, QWidget* now) {
        if (state_ != State::Showing)
            return;
        if (now && isAncestorOf(now))
            lastFocused_ = now;
        keepFocusInView();
    });
}

Alert::~Alert() {
    // Taking the fields away moves the focus and hides the keyboard panel: nothing of that reaches
    // an alert in pieces.
    lifeline_.end();
    QApplication::instance()->removeEventFilter(this);
    if (window_ && window_->currentAlert_ == this) {
        QPointer<Window> window = window_;
        window->currentAlert_ = nullptr;
        RunLoop::post([window] { showNext(window); }, window);
    }
}

// The box: title, message and fields in a scrolling area (scrolled only when the room is short),
// then the buttons.
void Alert::buildBox() {
    box_ = new QWidget(this);
    box_->setObjectName(QStringLiteral("alertBox"));
    box_->setAttribute(Qt::WA_StyledBackground, true);
    box_->setStyleSheet(QStringLiteral("#alertBox{background:#f7f7f7;border-radius:13px;}"));
    auto* layout = new QVBoxLayout(box_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    scroll_ = new QScrollArea(box_);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setFocusPolicy(Qt::NoFocus);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setWidgetResizable(true);
    // The texts take what the buttons leave: a scroll area would ask for room for its scroll bars
    // even with none shown, squeezing the buttons of a sheet whose texts are short.
    scroll_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    scroll_->viewport()->setAutoFillBackground(false);
    content_ = new QWidget;
    content_->setAutoFillBackground(false);
    scroll_->setWidget(content_);
    layout->addWidget(scroll_, 1);

    fieldsLayout_ = new QVBoxLayout;
    fieldsLayout_->setSpacing(4);
    auto* texts = new QVBoxLayout(content_);
    texts->setContentsMargins(0, 0, 0, 0);
    texts->setSpacing(4);
    if (!title_.isEmpty() || !message_.isEmpty())
        texts->setContentsMargins(16, 18, 16, 14);
    if (!title_.isEmpty()) {
        auto* label = plainLabel(title_, style_ == Style::Alert ? 17 : 13, style_ == Style::Alert, content_);
        label->setObjectName(QStringLiteral("alertTitle"));
        texts->addWidget(label);
    }
    if (!message_.isEmpty()) {
        auto* label = plainLabel(message_, 13, false, content_);
        label->setObjectName(QStringLiteral("alertMessage"));
        texts->addWidget(label);
    }
    texts->addLayout(fieldsLayout_);
    buttonsArea_ = new QWidget(box_);
    layout->addWidget(buttonsArea_);
}

void Alert::addAction(const QString& title, ActionStyle style, std::function<void()> handler) {
    actions_.append({title, style, std::move(handler), nullptr});
}

TextField* Alert::addTextField(const QString& placeholder, const QString& text) {
    auto* field = new TextField(content_);
    field->setPlaceholder(placeholder);
    field->setText(text);
    field->setObjectName(QStringLiteral("alertTextField"));
    // A framed white box with an inner margin, so the field reads as a field on the grey alert.
    field->setBackgroundColor(Qt::white);
    field->setBorder(1, ui::Style::lightGray());
    field->setCornerRadius(4);
    field->setTextMargins(4, 2, 4, 2);
    fieldsLayout_->addWidget(field);
    fields_.append(field);
    return field;
}

QStringList Alert::actionTitles() const {
    QStringList titles;
    for (const auto& action : actions_)
        titles.append(action.title);
    return titles;
}

QList<Alert::ActionStyle> Alert::actionStyles() const {
    QList<ActionStyle> styles;
    for (const auto& action : actions_)
        styles.append(action.style);
    return styles;
}

// Builds the action buttons: side by side for an alert with two actions, else one per row; an
// action sheet shows its cancel action last.
void Alert::buildButtons() {
    delete buttonsArea_->layout();
    for (auto& action : actions_) {
        delete action.button;
        action.button = nullptr;
    }
    const bool sideBySide = style_ == Style::Alert && actions_.size() == 2;
    QBoxLayout* buttons = sideBySide ? static_cast<QBoxLayout*>(new QHBoxLayout(buttonsArea_))
                                     : static_cast<QBoxLayout*>(new QVBoxLayout(buttonsArea_));
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(0);
    QList<int> order;
    for (int i = 0; i < actions_.size(); ++i) {
        if (style_ == Style::Alert || actions_[i].style != ActionStyle::Cancel)
            order.append(i);
    }
    for (int i = 0; i < actions_.size(); ++i) {
        if (!order.contains(i))
            order.append(i);
    }
    for (int i : order) {
        auto* button = actionButton(actions_[i].title, actions_[i].style);
        button->setParent(buttonsArea_);
        connect(button, &QPushButton::clicked, this, [this, i] { tapped(i); });
        buttons->addWidget(button);
        actions_[i].button = button;
    }
    // The box may have measured the area before it had buttons; that measure is stale now.
    buttonsArea_->updateGeometry();
}

void Alert::layoutBox() {
    const int width = style_ == Style::Alert ? alertWidth : this->width() - 2 * sheetMargin;
    box_->setFixedWidth(width);
    // Wrapping title and message lines need the height they take at this width, more than the
    // plain size hint allows for them. Where the room is short the fields scroll; the buttons
    // always keep their row.
    const int buttonsHeight = buttonsArea_->sizeHint().height();
    const int room = std::max(0, roomBottom() - roomTop());
    const int height =
        std::min(heightAtWidth(content_, width) + buttonsHeight, std::max(room, buttonsHeight));
    if (style_ == Style::Alert) {
        // Centred in the room.
        const int top = std::max(roomTop(), (roomBottom() - height) / 2);
        box_->setGeometry((this->width() - width) / 2, top, width, height);
    } else {
        box_->setGeometry(sheetMargin, roomBottom() - height, width, height);
    }
    box_->layout()->activate();
    keepFocusInView();
}

// The room between the status bar and the keyboard (or the bottom of the window).
int Alert::roomTop() const {
    return int(ui::Style::safeAreaInsets(this).top());
}

int Alert::roomBottom() const {
    const Keyboard* keyboard = Keyboard::instance();
    const int bottom = keyboard->isVisible() ? std::min(height(), int(keyboard->frame().top())) : height();
    return style_ == Style::Alert ? bottom : bottom - sheetBottomMargin;
}

// The field being edited stays in view when the fields scroll.
void Alert::keepFocusInView() {
    QWidget* focused = QApplication::focusWidget();
    if (focused && content_->isAncestorOf(focused)) {
        content_->layout()->activate();
        scroll_->ensureWidgetVisible(focused, 0, 8);
    }
}

void Alert::present(ViewController* presenter, std::function<void()> completion) {
    if (state_ != State::Idle || !presenter || !presenter->isInHierarchy())
        return;
    Window* window = presenter->viewWindow();
    if (!window)
        window = Window::keyWindow();
    if (!window)
        return;
    presenter_ = presenter;
    window_ = window;
    setParent(window);
    hide();
    if (window->currentAlert_) {
        state_ = State::Queued;
        window->alertQueue_.append(this);
    } else {
        showNow(window);
    }
    if (completion)
        RunLoop::postDetached(std::move(completion));
}

void Alert::showNow(Window* window) {
    state_ = State::Showing;
    window->currentAlert_ = this;
    buildButtons();
    setGeometry(window->rect());
    show();
    raise();
    layoutBox();
    if (!isAncestorOf(QApplication::focusWidget()))
        focusBelow_.remember();
    takeFocus();
    QApplication::instance()->installEventFilter(this);
}

// The keyboard comes to the alert: to its first field that takes the focus, else to the alert
// itself (a button takes it only from Tab). Whatever was edited below ends its editing.
void Alert::takeFocus() {
    const QList<QWidget*> chain = focusChain();
    for (TextField* field : fields_) {
        if (chain.contains(field)) {
            field->setFocus();
            return;
        }
    }
    setFocus();
}

void Alert::dismiss(std::function<void()> completion) {
    if (state_ == State::Queued) {
        if (window_)
            window_->alertQueue_.removeAll(this);
        state_ = State::Idle;
        emit closed();
        releaseUnlessShownAgain();
    } else if (state_ == State::Showing) {
        QPointer<Window> window = window_;
        finishClose();
        showNext(window);
    }
    if (completion)
        RunLoop::postDetached(std::move(completion));
}

void Alert::finishClose() {
    QApplication::instance()->removeEventFilter(this);
    endEditingInside();
    hide();
    state_ = State::Idle;
    if (window_ && window_->currentAlert_ == this)
        window_->currentAlert_ = nullptr;
    focusBelow_.restore();
    emit closed();
    releaseUnlessShownAgain();
}

// Editing in a field ends with the alert; hiding a focused field would hand the focus on to a
// control of the screen below.
void Alert::endEditingInside() {
    Keyboard::endEditing(this, true);
    if (QWidget* focused = QApplication::focusWidget(); focused && (focused == this || isAncestorOf(focused)))
        focused->clearFocus();
}

// A closed alert goes on the next turn, unless it is kept or a handler has presented it again.
void Alert::releaseUnlessShownAgain() {
    if (keptWhenClosed_ && presenter_) {
        setParent(presenter_);
        return;
    }
    QPointer<Alert> self(this);
    RunLoop::post(
        [self] {
            if (self && self->state_ == State::Idle)
                delete self.data();
        },
        this);
}

void Alert::tapped(int index) {
    if (state_ != State::Showing || index < 0 || index >= actions_.size())
        return;
    QPointer<Window> window = window_;
    auto handler = actions_[index].handler;
    // Handlers act on the screen that presented the alert: once it is gone, the tap only closes.
    const bool presenterAlive = !presenter_.isNull();
    finishClose();
    if (handler && presenterAlive)
        handler();
    showNext(window);
}

bool Alert::trigger(const QString& actionTitle) {
    if (state_ != State::Showing)
        return false;
    for (int i = 0; i < actions_.size(); ++i) {
        if (actions_[i].title == actionTitle) {
            tapped(i);
            return true;
        }
    }
    return false;
}

void Alert::showNext(Window* window) {
    if (!window || window->currentAlert_)
        return;
    while (!window->alertQueue_.isEmpty()) {
        QPointer<Alert> next = window->alertQueue_.takeFirst();
        if (!next)
            continue;
        if (!next->presenter_ || !next->presenter_->isInHierarchy()) {
            next->state_ = State::Idle;
            emit next->closed();
            next->deleteLater();
            continue;
        }
        next->showNow(window);
        return;
    }
}

Alert* Alert::current(Window* window) {
    if (!window)
        window = Window::keyWindow();
    return window ? window->currentAlert_.data() : nullptr;
}

int Alert::queueLength(Window* window) {
    if (!window)
        window = Window::keyWindow();
    if (!window)
        return 0;
    window->alertQueue_.removeAll(nullptr);
    return int(window->alertQueue_.size());
}

// The fields that take the keyboard focus, then the buttons as they stand.
QList<QWidget*> Alert::focusChain() const {
    QList<QWidget*> chain;
    for (TextField* field : fields_) {
        if (field->isVisibleTo(this) && field->isEnabled() && (field->focusPolicy() & Qt::TabFocus))
            chain.append(field);
    }
    if (QLayout* buttons = buttonsArea_->layout()) {
        for (int i = 0; i < buttons->count(); ++i) {
            if (QWidget* button = buttons->itemAt(i)->widget())
                chain.append(button);
        }
    }
    return chain;
}

// Tab and Shift+Tab go round the alert and never leave it. With nothing focused (a picker's Done
// ends the editing), they go on from what had the focus last.
bool Alert::focusNextPrevChild(bool next) {
    const QList<QWidget*> chain = focusChain();
    if (chain.isEmpty())
        return true;
    const int size = int(chain.size());
    int at = int(chain.indexOf(window()->focusWidget()));
    if (at < 0)
        at = int(chain.indexOf(lastFocused_.data()));
    const int to = at < 0 ? (next ? 0 : size - 1) : (at + (next ? 1 : size - 1)) % size;
    chain[to]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

// A destructive action is never pressed by a key the user may press out of habit, not even alone.
bool Alert::loneActionAnswersKeys() const {
    return actions_.size() == 1 && actions_.first().style != ActionStyle::Destructive;
}

int Alert::defaultActionIndex() const {
    if (loneActionAnswersKeys())
        return 0;
    int found = -1;
    for (int i = 0; i < actions_.size(); ++i) {
        if (actions_[i].style != ActionStyle::Default)
            continue;
        if (found >= 0)
            return -1; // two of them: neither is the default
        found = i;
    }
    return found;
}

int Alert::cancelActionIndex() const {
    for (int i = 0; i < actions_.size(); ++i) {
        if (actions_[i].style == ActionStyle::Cancel)
            return i;
    }
    return loneActionAnswersKeys() ? 0 : -1;
}

int Alert::focusedActionIndex() const {
    const QWidget* focused = window()->focusWidget();
    for (int i = 0; i < actions_.size(); ++i) {
        if (focused && actions_[i].button == focused)
            return i;
    }
    return -1;
}

// Keys meant for the screen below (nothing in the alert has the focus) come to the alert, unless
// the window takes no input at all (a lock screen) and keeps them itself.
bool Alert::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    const bool typing = type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::InputMethod;
    if (!typing || state_ != State::Showing || !watched->isWidgetType() ||
        (window_ && !window_->isUserInteractionEnabled()))
        return QWidget::eventFilter(watched, event);
    auto* receiver = static_cast<QWidget*>(watched);
    if (receiver->window() != window() || receiver == this || isAncestorOf(receiver))
        return QWidget::eventFilter(watched, event);
    if (type == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool backwards = key->key() == Qt::Key_Backtab ||
                               (key->key() == Qt::Key_Tab && key->modifiers() & Qt::ShiftModifier);
        if (key->key() == Qt::Key_Tab || backwards)
            focusNextPrevChild(!backwards);
        else
            keyPressEvent(key);
    }
    return true;
}

void Alert::keyPressEvent(QKeyEvent* event) {
    // No key goes past a shown alert to the screen below.
    event->accept();
    int index = -1;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        index = focusedActionIndex();
        if (index < 0)
            index = defaultActionIndex();
        break;
    case Qt::Key_Escape:
        index = cancelActionIndex();
        break;
    default:
        return;
    }
    tapped(index);
}

void Alert::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (state_ == State::Showing)
        layoutBox();
}

} // namespace ui
