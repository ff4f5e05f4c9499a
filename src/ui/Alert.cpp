#include "ui/Alert.h"
#include "ui/Keyboard.h"

#include "ui/RunLoop.h"
#include "ui/Style.h"
#include "ui/TextField.h"
#include "ui/ViewController.h"
#include "ui/Window.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace ui {
namespace {

constexpr int alertWidth = 270;
constexpr int sheetMargin = 8;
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
    // move the alert away from the finger before the release.
    button->setFocusPolicy(Qt::NoFocus);
    QFont font = button->font();
    font.setPixelSize(17);
    font.setBold(style == Alert::ActionStyle::Cancel);
    button->setFont(font);
    const QString colour = style == Alert::ActionStyle::Destructive ? "#ff3b30" : "#007aff";
    button->setStyleSheet(QStringLiteral("QPushButton{color:%1;border:none;border-top:1px solid #dcdcdc;"
                                         "background:transparent;}"
                                         "QPushButton:pressed{background:#e5e5e5;}")
                              .arg(colour));
    return button;
}

} // namespace

Alert::Alert(const QString& title, const QString& message, Style style)
    : title_(title), message_(message), style_(style) {
    setAttribute(Qt::WA_StyledBackground, true);
    setObjectName(QStringLiteral("alert"));
    setStyleSheet(QStringLiteral("#alert{background:rgba(0,0,0,102);}"));
    buildBox();
    hide();
    connect(Keyboard::instance(), &Keyboard::willChangeFrame, this, [this] {
        if (state_ == State::Showing)
            layoutBox();
    });
}

Alert::~Alert() {
    if (window_ && window_->currentAlert_ == this) {
        QPointer<Window> window = window_;
        window->currentAlert_ = nullptr;
        RunLoop::post([window] { showNext(window); }, window);
    }
}

void Alert::buildBox() {
    box_ = new QWidget(this);
    box_->setObjectName(QStringLiteral("alertBox"));
    box_->setAttribute(Qt::WA_StyledBackground, true);
    box_->setStyleSheet(QStringLiteral("#alertBox{background:#f7f7f7;border-radius:13px;}"));
    auto* layout = new QVBoxLayout(box_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    fieldsLayout_ = new QVBoxLayout;
    fieldsLayout_->setSpacing(4);
    if (title_.isEmpty() && message_.isEmpty()) {
        layout->addLayout(fieldsLayout_);
    } else {
        auto* texts = new QVBoxLayout;
        layout->addLayout(texts);
        texts->setContentsMargins(16, 18, 16, 14);
        texts->setSpacing(4);
        if (!title_.isEmpty()) {
            auto* label = plainLabel(title_, style_ == Style::Alert ? 17 : 13, style_ == Style::Alert, box_);
            label->setObjectName(QStringLiteral("alertTitle"));
            texts->addWidget(label);
        }
        if (!message_.isEmpty()) {
            auto* label = plainLabel(message_, 13, false, box_);
            label->setObjectName(QStringLiteral("alertMessage"));
            texts->addWidget(label);
        }
        texts->addLayout(fieldsLayout_);
    }
    buttonsArea_ = new QWidget(box_);
    layout->addWidget(buttonsArea_);
}

void Alert::addAction(const QString& title, ActionStyle style, std::function<void()> handler) {
    actions_.append({title, style, std::move(handler), nullptr});
}

TextField* Alert::addTextField(const QString& placeholder, const QString& text) {
    auto* field = new TextField(box_);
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
    // box's plain size hint allows for them.
    const int height = box_->layout()->hasHeightForWidth() ? box_->layout()->totalHeightForWidth(width)
                                                           : box_->sizeHint().height();
    if (style_ == Style::Alert)
        box_->setGeometry((this->width() - width) / 2, alertTop(height), width, height);
    else
        box_->setGeometry(sheetMargin, this->height() - height - 34, width, height);
}

// Centred in the room the keyboard leaves, and never under the status bar.
int Alert::alertTop(int boxHeight) const {
    const Keyboard* keyboard = Keyboard::instance();
    const int bottom = keyboard->isVisible() ? std::min(height(), int(keyboard->frame().top())) : height();
    return std::max(int(ui::Style::safeAreaInsets().top()), (bottom - boxHeight) / 2);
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
    layoutBox();
    show();
    raise();
    // Editing starts in the first field that takes the focus.
    const auto focusable = std::find_if(fields_.begin(), fields_.end(),
                                        [](TextField* field) { return field->focusPolicy() != Qt::NoFocus; });
    if (focusable != fields_.end())
        (*focusable)->setFocus();
}

void Alert::dismiss(std::function<void()> completion) {
    if (state_ == State::Queued) {
        if (window_)
            window_->alertQueue_.removeAll(this);
        state_ = State::Idle;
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
    endEditingInside();
    hide();
    state_ = State::Idle;
    if (window_ && window_->currentAlert_ == this)
        window_->currentAlert_ = nullptr;
    releaseUnlessShownAgain();
}

// Editing in a field ends with the alert; hiding a focused field would hand the focus on to a
// control of the screen below.
void Alert::endEditingInside() {
    Keyboard::endEditing(this, true);
    if (QWidget* focused = QApplication::focusWidget(); focused && isAncestorOf(focused))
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

void Alert::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (state_ == State::Showing)
        layoutBox();
}

} // namespace ui
