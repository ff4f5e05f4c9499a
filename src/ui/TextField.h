#pragma once

#include "ui/Style.h"

#include "ui/StyledText.h"

#include <QLineEdit>
#include <QPointer>

#include <functional>
#include <optional>

namespace ui {

class Label;

// A one-line text field with the phone field's hooks: should-begin, should-change (may refuse a
// change), should-end and should-return; editingChanged / didBeginEditing / didEndEditing. An
// input-method composition is never cut by the text limit; the limit applies once it is
// committed, and never splits a character.
class TextField : public QLineEdit {
    Q_OBJECT
public:
    enum class KeyboardType { Default, Number, Decimal, Phone, Email, Url };
    enum class ReturnKey { Default, Done, Next, Search, Send, Go };
    enum class ClearButtonMode { Never, WhileEditing, Always };

    explicit TextField(QWidget* parent = nullptr);
    ~TextField() override;

    // Placeholder, plain or styled, shown while the field is empty and nothing is being composed.
    void setPlaceholder(const QString& text);
    void setStyledPlaceholder(const StyledText& text);
    QString placeholder() const;
    void setPlaceholderColor(const QColor& color);
    Label* placeholderLabel() const { return placeholder_; }
    // Aligns the text and the placeholder alike, whichever of the two is set first.
    void setAlignment(Qt::Alignment alignment);

    // Look
    void setTextColor(const QColor& color);
    std::optional<QColor> textColor() const { return look_.textColor; }
    void setBackgroundColor(const QColor& color);
    void setBorder(double width, const QColor& color);
    void setCornerRadius(double radius);
    void setTag(int tag) { tag_ = tag; }
    int tag() const { return tag_; }

    // A field that takes no touches takes no keyboard focus either (Tab passes it by); one being
    // edited keeps editing.
    void setUserInteractionEnabled(bool enabled);
    bool isUserInteractionEnabled() const;
    // Taps fall through to what lies under the field (a form row whose selection starts the
    // editing), while the keyboard focus still reaches it.
    void setTapsFallThrough(bool through);

    // The text comes from a picker (or code) only: no typing, paste, drop or input method changes
    // it, however the field got the focus. Such a field takes Tab without beginning its editing (its
    // wheel or sheet stays closed until Space, Return or Down, or a tap, opens it), and keeps the
    // focus when its editing ends, so Tab goes on from it.
    void setFilledByPicker(bool filledByPicker) { setReadOnly(filledByPicker); }
    bool isFilledByPicker() const { return isReadOnly(); }

    // Hooks; a hook that is not set allows.
    void setShouldBeginEditing(std::function<bool()> hook) { shouldBegin_ = std::move(hook); }
    // (start, length) in UTF-16 units of the text before the change, and the replacing text.
    void setShouldChangeText(std::function<bool(int start, int length, const QString& replacement)> hook) {
        shouldChange_ = std::move(hook);
    }
    void setShouldEndEditing(std::function<bool()> hook) { shouldEnd_ = std::move(hook); }
    // Answering false swallows the Return key.
    void setShouldReturn(std::function<bool()> hook) { shouldReturn_ = std::move(hook); }

    // Text limit in characters as the user sees them; 0 or less means none. `onLimit` runs with
    // the limit each time the text was cut.
    void setTextLimit(int limit, std::function<void(int)> onLimit = {});
    int textLimit() const { return limit_; }

    // Writes the text only when it differs, keeping the caret where it can.
    void updateText(const QString& text);

    // Input-method composition (marked text) not yet committed.
    bool isComposing() const { return !preedit_.isEmpty(); }
    QString markedText() const { return preedit_; }
    // The text as the user sees it: committed text with the composition at the caret.
    QString displayedText() const;

    void setKeyboardType(KeyboardType type);
    KeyboardType keyboardType() const { return keyboardType_; }
    void setReturnKeyType(ReturnKey type) { returnKey_ = type; }
    ReturnKey returnKeyType() const { return returnKey_; }
    void setSecureTextEntry(bool secure);
    void setClearButtonMode(ClearButtonMode mode);

    // A view shown in place of the keyboard, and one above it, while the field is edited. The
    // field takes ownership.
    void setInputView(QWidget* view);
    QWidget* inputView() const { return inputView_; }
    void setInputAccessoryView(QWidget* view);
    QWidget* inputAccessoryView() const { return accessoryView_; }

    // Focus by code, asking should-begin / should-end (not asked when forced).
    bool becomeFirstResponder();
    bool resignFirstResponder(bool force = false);
    bool isEditing() const { return editing_; }

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

signals:
    void editingChanged();
    void didBeginEditing();
    void didEndEditing();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Asks should-begin, then begins the editing.
    void beginEditingIfAllowed();
    void beginEditing();
    bool waitsForOpeningKey(Qt::FocusReason reason) const;
    static bool isOpeningKey(const QKeyEvent* event);
    // Whether it takes the keyboard focus: not once it stops taking touches.
    bool takesFocus() const;
    void userEdited(const QString& now);
    bool applyLimit();
    bool acceptsTyped(const QString& typed) const;
    void applyLook();
    void refreshPlaceholder();
    void refreshClearButton();

    Label* placeholder_ = nullptr;
    TextBoxLook look_;
    int tag_ = 0;

    std::function<bool()> shouldBegin_;
    std::function<bool(int, int, const QString&)> shouldChange_;
    std::function<bool()> shouldEnd_;
    std::function<bool()> shouldReturn_;
    int limit_ = 0;
    std::function<void(int)> onLimit_;

    QString accepted_; // the text after the last accepted change
    QString preedit_;
    bool editing_ = false;
    bool handlingEdit_ = false;
    // The focus came with the press being handled, which has begun the editing already.
    bool focusedByPress_ = false;
    KeyboardType keyboardType_ = KeyboardType::Default;
    ReturnKey returnKey_ = ReturnKey::Default;
    ClearButtonMode clearMode_ = ClearButtonMode::Never;
    QPointer<QWidget> inputView_;
    QPointer<QWidget> accessoryView_;
};

} // namespace ui
