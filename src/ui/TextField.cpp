#include "ui/TextField.h"

#include "ui/Keyboard.h"
#include "ui/Label.h"
#include "ui/Style.h"
#include "ui/TextChange.h"
#include "ui/TextEditing.h"
#include "ui/TextLimit.h"

#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QProxyStyle>
#include <QStyleOptionFrame>

#include <utility>

namespace ui {
namespace {

Qt::EnterKeyType enterKeyType(TextField::ReturnKey key) {
    switch (key) {
    case TextField::ReturnKey::Done:
        return Qt::EnterKeyDone;
    case TextField::ReturnKey::Next:
        return Qt::EnterKeyNext;
    case TextField::ReturnKey::Search:
        return Qt::EnterKeySearch;
    case TextField::ReturnKey::Send:
        return Qt::EnterKeySend;
    case TextField::ReturnKey::Go:
        return Qt::EnterKeyGo;
    case TextField::ReturnKey::Default:
        break;
    }
    return Qt::EnterKeyDefault;
}

// Hides a password behind small bullets: the style's own mask, a full-width circle in the CJK
// font, stands taller than the text.
class SecureEntryStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_LineEdit_PasswordCharacter)
            return 0x2022;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

TextField::TextField(QWidget* parent) : QLineEdit(parent) {
    setFont(Style::systemFont(17));
    placeholder_ = TextEditing::makePlaceholder(this);
    placeholder_->hide();
    applyLook();
    connect(this, &QLineEdit::textEdited, this, &TextField::userEdited);
    // The signal of a refused edit comes after the edit was put back and carries the refused text:
    // what the field shows is what it accepted.
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (!handlingEdit_)
            accepted_ = text();
        refreshPlaceholder();
    });
}

TextField::~TextField() = default;

// ---- placeholder and look ----

void TextField::setPlaceholder(const QString& text) {
    placeholder_->setText(text);
    refreshPlaceholder();
}

void TextField::setStyledPlaceholder(const StyledText& text) {
    placeholder_->setStyledText(text);
    refreshPlaceholder();
}

QString TextField::placeholder() const {
    return placeholder_->text();
}

void TextField::setAlignment(Qt::Alignment alignment) {
    QLineEdit::setAlignment(alignment);
    refreshPlaceholder();
}

void TextField::setPlaceholderColor(const QColor& color) {
    placeholder_->setTextColor(color);
}

void TextField::setTextColor(const QColor& color) {
    look_.textColor = color;
    applyLook();
}

void TextField::setBackgroundColor(const QColor& color) {
    look_.background = color;
    applyLook();
}

void TextField::setBorder(double width, const QColor& color) {
    look_.borderWidth = std::max(0.0, width);
    look_.borderColor = color;
    applyLook();
}

void TextField::setCornerRadius(double radius) {
    look_.radius = std::max(0.0, radius);
    applyLook();
}

void TextField::applyLook() {
    setStyleSheet(look_.styleSheet(QStringLiteral("QLineEdit")));
}

void TextField::refreshPlaceholder() {
    placeholder_->setFont(font());
    placeholder_->setAlignment(alignment() & Qt::AlignHorizontal_Mask);
    placeholder_->setVisible(text().isEmpty() && preedit_.isEmpty() && !placeholder_->text().isEmpty());
}

void TextField::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    QStyleOptionFrame option;
    initStyleOption(&option);
    QRect area = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    area = area.marginsRemoved(textMargins()).adjusted(2, 0, -2, 0); // the line edit's own text margin
    placeholder_->setGeometry(area);
}

void TextField::setUserInteractionEnabled(bool enabled) {
    setTapsFallThrough(!enabled);
    setFocusPolicy(enabled ? Qt::StrongFocus : Qt::NoFocus);
    // A key would open the wheel of a field that no longer takes the focus.
    if (!enabled && !editing_ && hasFocus())
        clearFocus();
}

void TextField::setTapsFallThrough(bool through) {
    setAttribute(Qt::WA_TransparentForMouseEvents, through);
}

bool TextField::takesFocus() const {
    return focusPolicy() != Qt::NoFocus;
}

bool TextField::isUserInteractionEnabled() const {
    return !testAttribute(Qt::WA_TransparentForMouseEvents);
}

// ---- text changes ----

void TextField::setTextLimit(int limit, std::function<void(int)> onLimit) {
    limit_ = limit;
    onLimit_ = std::move(onLimit);
}

void TextField::updateText(const QString& text) {
    if (this->text() == text)
        return;
    const int caret = cursorPosition();
    setText(text);
    setCursorPosition(std::min<int>(caret, int(text.size())));
}

QString TextField::displayedText() const {
    if (preedit_.isEmpty())
        return text();
    QString shown = text();
    return shown.insert(cursorPosition(), preedit_);
}

void TextField::userEdited(const QString& now) {
    if (handlingEdit_)
        return;
    handlingEdit_ = true;
    const QString before = accepted_;
    if (shouldChange_) {
        const TextChange change = TextChange::between(before, now);
        if (!shouldChange_(change.start, change.length, change.replacement)) {
            // The hook may have set a text of its own; only a text it left alone is put back.
            if (text() == now) {
                setText(before);
                setCursorPosition(change.start + change.length);
            }
            accepted_ = text();
            handlingEdit_ = false;
            refreshPlaceholder();
            return;
        }
    }
    applyLimit();
    accepted_ = text();
    handlingEdit_ = false;
    refreshPlaceholder();
    emit editingChanged();
}

bool TextField::applyLimit() {
    if (isComposing() || !TextLimit::exceeds(text(), limit_))
        return false;
    updateText(TextLimit::truncated(text(), limit_));
    if (onLimit_)
        onLimit_(limit_);
    return true;
}

void TextField::inputMethodEvent(QInputMethodEvent* event) {
    if (isFilledByPicker()) {
        event->ignore();
        return;
    }
    const QString previous = preedit_;
    const QString committed = text();
    preedit_ = event->preeditString();
    QLineEdit::inputMethodEvent(event);
    refreshPlaceholder();
    // A commit changes the text and goes through userEdited; a composition that only changed
    // its marked letters is an editing change of its own.
    if (text() == committed && preedit_ != previous)
        emit editingChanged();
}

// ---- keys ----

bool TextField::acceptsTyped(const QString& typed) const {
    auto allowed = [this](QChar c) {
        switch (keyboardType_) {
        case KeyboardType::Number:
            return c.isDigit();
        case KeyboardType::Decimal:
            return c.isDigit() || c == QLatin1Char('.');
        case KeyboardType::Phone:
            return c.isDigit() || QStringLiteral("+*#,; ").contains(c);
        default:
            return true;
        }
    };
    return std::all_of(typed.begin(), typed.end(), allowed);
}

bool TextField::isOpeningKey(const QKeyEvent* event) {
    const int key = event->key();
    const bool opens =
        key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Down;
    return opens && !(event->modifiers() & ~Qt::KeypadModifier);
}

void TextField::keyPressEvent(QKeyEvent* event) {
    if (!editing_ && isFilledByPicker() && isOpeningKey(event)) {
        event->accept();
        if (!event->isAutoRepeat())
            beginEditingIfAllowed();
        return;
    }
    const bool isReturn = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (isReturn) {
        if (shouldReturn_ && !shouldReturn_()) {
            event->accept();
            return;
        }
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QString typed = event->text();
    const bool printable = !typed.isEmpty() && typed.at(0).isPrint() &&
                           !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (printable && !acceptsTyped(typed)) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TextField::setKeyboardType(KeyboardType type) {
    keyboardType_ = type;
    Qt::InputMethodHints hints =
        inputMethodHints() &
        ~(Qt::ImhDigitsOnly | Qt::ImhFormattedNumbersOnly | Qt::ImhDialableCharactersOnly |
          Qt::ImhEmailCharactersOnly | Qt::ImhUrlCharactersOnly);
    switch (type) {
    case KeyboardType::Number:
        hints |= Qt::ImhDigitsOnly;
        break;
    case KeyboardType::Decimal:
        hints |= Qt::ImhFormattedNumbersOnly;
        break;
    case KeyboardType::Phone:
        hints |= Qt::ImhDialableCharactersOnly;
        break;
    case KeyboardType::Email:
        hints |= Qt::ImhEmailCharactersOnly;
        break;
    case KeyboardType::Url:
        hints |= Qt::ImhUrlCharactersOnly;
        break;
    case KeyboardType::Default:
        break;
    }
    setInputMethodHints(hints);
}

QVariant TextField::inputMethodQuery(Qt::InputMethodQuery query) const {
    if (query == Qt::ImEnterKeyType)
        return int(enterKeyType(returnKey_));
    return QLineEdit::inputMethodQuery(query);
}

void TextField::setSecureTextEntry(bool secure) {
    if (secure) {
        // One style for every secure field, gone with the application.
        static QPointer<SecureEntryStyle> shared;
        if (!shared) {
            shared = new SecureEntryStyle;
            shared->setParent(QCoreApplication::instance());
        }
        setStyle(shared);
    }
    setEchoMode(secure ? QLineEdit::Password : QLineEdit::Normal);
}

void TextField::setClearButtonMode(ClearButtonMode mode) {
    clearMode_ = mode;
    refreshClearButton();
}

void TextField::refreshClearButton() {
    setClearButtonEnabled(clearMode_ == ClearButtonMode::Always ||
                          (clearMode_ == ClearButtonMode::WhileEditing && editing_));
}

void TextField::setInputView(QWidget* view) {
    TextEditing::adoptHidden(this, inputView_, view);
}

void TextField::setInputAccessoryView(QWidget* view) {
    TextEditing::adoptHidden(this, accessoryView_, view);
}

// ---- focus ----

bool TextField::becomeFirstResponder() {
    if (editing_)
        return true;
    if (shouldBegin_ && !shouldBegin_())
        return false;
    setFocus(Qt::OtherFocusReason);
    // The window is not active (tests, a hidden window): editing still begins.
    if (!editing_)
        beginEditing();
    return true;
}

bool TextField::resignFirstResponder(bool force) {
    if (!editing_)
        return true;
    if (!force && shouldEnd_ && !shouldEnd_())
        return false;
    editing_ = false;
    // A field filled by a wheel keeps the focus, so Tab goes on from it; not one that stopped
    // taking touches while its wheel was up.
    if (!isFilledByPicker() || !takesFocus())
        clearFocus();
    refreshClearButton();
    emit didEndEditing();
    Keyboard::instance()->editingEnded(this);
    return true;
}

void TextField::focusInEvent(QFocusEvent* event) {
    const Qt::FocusReason reason = event->reason();
    focusedByPress_ = reason == Qt::MouseFocusReason;
    if (editing_ || !TextEditing::focusChangeEndsEditing(reason) || waitsForOpeningKey(reason)) {
        QLineEdit::focusInEvent(event);
        return;
    }
    const bool allowed = !shouldBegin_ || shouldBegin_();
    // A field filled by a picker whose hook refused keeps the focus: the hook hands over to a sheet
    // of its own, and the focus is on the field again once that closes.
    if (!allowed && !isFilledByPicker()) {
        clearFocus();
        return;
    }
    QLineEdit::focusInEvent(event);
    if (allowed && !editing_)
        beginEditing();
}

bool TextField::waitsForOpeningKey(Qt::FocusReason reason) const {
    return isFilledByPicker() && (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason);
}

void TextField::beginEditingIfAllowed() {
    if (shouldBegin_ && !shouldBegin_())
        return;
    if (!editing_)
        beginEditing();
}

void TextField::beginEditing() {
    editing_ = true;
    refreshClearButton();
    emit didBeginEditing();
    Keyboard::instance()->editingBegan(this);
}

// A field that has the focus without its editing (given by Tab, or by the window coming to the
// front) begins it at the first tap, as it would have on taking the focus from that tap.
void TextField::mousePressEvent(QMouseEvent* event) {
    const bool focusCameWithPress = std::exchange(focusedByPress_, false);
    QLineEdit::mousePressEvent(event);
    if (!focusCameWithPress && !editing_ && hasFocus() && event->button() == Qt::LeftButton)
        beginEditingIfAllowed();
}

void TextField::focusOutEvent(QFocusEvent* event) {
    focusedByPress_ = false;
    QLineEdit::focusOutEvent(event);
    if (!editing_ || !TextEditing::focusChangeEndsEditing(event->reason()))
        return;
    editing_ = false;
    refreshClearButton();
    emit didEndEditing();
    Keyboard::instance()->editingEnded(this);
}

} // namespace ui
