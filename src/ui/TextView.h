#pragma once

#include "ui/Style.h"

#include "ui/StyledText.h"

#include <QMarginsF>
#include <QPlainTextEdit>
#include <QPointer>

#include <functional>
#include <optional>

namespace ui {

class Label;
class ScrollIndicator;

// A multi-line text view with the phone text view's hooks: should-begin, should-change (may
// refuse a change, and may set the text itself), should-end; didChange / didBeginEditing /
// didEndEditing. Return arrives as a "\n" change. An input-method composition is never cut or
// reported; the limit applies once it is committed, and never splits a character.
class TextView : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TextView(QWidget* parent = nullptr);
    ~TextView() override;

    QString text() const { return toPlainText(); }
    void setText(const QString& text);
    // Writes the text only when it differs, keeping the caret where it can.
    void updateText(const QString& text);

    // Placeholder label (top left, inside the insets), shown while the view is empty.
    void setPlaceholder(const QString& text);
    void setStyledPlaceholder(const StyledText& text);
    QString placeholder() const;
    void setPlaceholderColor(const QColor& color);
    Label* placeholderLabel() const { return placeholder_; }
    // A small label in the bottom right corner (a "12/45" counter, say), made on first use. While it
    // shows a text beside the lines, the lines stop to its left.
    Label* counterLabel();
    // The thin bar at the right edge while the text is longer than the view, kept above the
    // counter; its place and length follow the scrolling. The view shows no scroll bars of its own,
    // never moves sideways and wraps long words anywhere.
    ScrollIndicator* scrollIndicator() const { return indicator_; }

    // Look
    void setTextColor(const QColor& color);
    std::optional<QColor> textColor() const { return look_.textColor; }
    void setBackgroundColor(const QColor& color);
    void setBorder(double width, const QColor& color);
    void setCornerRadius(double radius);
    void setTextInsets(const QMarginsF& insets);
    QMarginsF textInsets() const { return insets_; }
    void setTag(int tag) { tag_ = tag; }
    int tag() const { return tag_; }

    void setEditable(bool editable) { setReadOnly(!editable); }
    bool isEditable() const { return !isReadOnly(); }
    // With scrolling off the view grows and shrinks with its text.
    void setScrollEnabled(bool enabled);
    bool isScrollEnabled() const { return scrollEnabled_; }
    // Height the text needs at the current width, insets and frame included.
    double contentHeight() const;
    void setUserInteractionEnabled(bool enabled);
    bool isUserInteractionEnabled() const;

    void setShouldBeginEditing(std::function<bool()> hook) { shouldBegin_ = std::move(hook); }
    void setShouldChangeText(std::function<bool(int start, int length, const QString& replacement)> hook) {
        shouldChange_ = std::move(hook);
    }
    void setShouldEndEditing(std::function<bool()> hook) { shouldEnd_ = std::move(hook); }
    void setTextLimit(int limit, std::function<void(int)> onLimit = {});
    int textLimit() const { return limit_; }

    bool isComposing() const { return !preedit_.isEmpty(); }
    QString markedText() const { return preedit_; }

    void setInputView(QWidget* view);
    QWidget* inputView() const { return inputView_; }
    void setInputAccessoryView(QWidget* view);
    QWidget* inputAccessoryView() const { return accessoryView_; }

    // A disabled view takes no focus and no text: it does not become first responder.
    bool becomeFirstResponder();
    bool resignFirstResponder(bool force = false);
    bool isEditing() const { return editing_; }

    QSize sizeHint() const override;

signals:
    void didChange();
    void didBeginEditing();
    void didEndEditing();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void contentChanged();
    void setTextQuietly(const QString& text, int caret);
    void applyLimit();
    void applyLook();
    void placeChildren();
    int shownTextHeight() const;
    int rightMargin() const;
    void applyMargins();
    double scrolledHeight() const;
    double textHeight() const;
    void placeIndicator();
    void refreshPlaceholder();
    void followContentHeight();
    void beginEditing();
    void endEditing();

    Label* placeholder_ = nullptr;
    Label* counter_ = nullptr;
    ScrollIndicator* indicator_ = nullptr;
    TextBoxLook look_;
    QMarginsF insets_{5, 8, 5, 8};
    bool scrollEnabled_ = true;
    int tag_ = 0;

    std::function<bool()> shouldBegin_;
    std::function<bool(int, int, const QString&)> shouldChange_;
    std::function<bool()> shouldEnd_;
    int limit_ = 0;
    std::function<void(int)> onLimit_;

    QString accepted_;
    QString preedit_;
    bool editing_ = false;
    bool quiet_ = false;
    QPointer<QWidget> inputView_;
    QPointer<QWidget> accessoryView_;
};

} // namespace ui
