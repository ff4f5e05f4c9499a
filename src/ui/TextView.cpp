#include "ui/TextView.h"

#include "ui/Keyboard.h"
#include "ui/Label.h"
#include "ui/ScrollIndicator.h"
#include "ui/Style.h"
#include "ui/TextChange.h"
#include "ui/TextEditing.h"
#include "ui/TextLimit.h"

#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QScrollBar>
#include <QTextBlock>

#include <cmath>

namespace ui {
namespace {

// The counter's distance from the view's right and bottom edges.
constexpr int kCounterRightInset = 5;
constexpr int kCounterBottomInset = 2;
// The room kept between the text and a counter beside it.
constexpr int kCounterTextGap = 4;

} // namespace

TextView::TextView(QWidget* parent) : QPlainTextEdit(parent) {
    setFont(Style::systemFont(16));
    setFrameShape(QFrame::NoFrame);
    document()->setDocumentMargin(0);
    // A phone's text view: a long word breaks where the line ends, and only a thin indicator
    // shows that there is more.
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Once a key has been pressed, the editor reckons its lines a few points wider than they are,
    // so a full line would let the text move sideways: it never does.
    connect(horizontalScrollBar(), &QScrollBar::rangeChanged, this,
            [this] { horizontalScrollBar()->setRange(0, 0); });
    // As with a field, Tab moves on: a text view never holds the keyboard inside it.
    setTabChangesFocus(true);
    indicator_ = new ScrollIndicator(this);
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, &TextView::placeIndicator);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &TextView::placeIndicator);
    // The caret's moves scroll the text without a word from the scroll bar.
    connect(this, &QPlainTextEdit::updateRequest, this, [this](const QRect&, int scrolled) {
        if (scrolled != 0)
            placeIndicator();
    });
    placeholder_ = TextEditing::makePlaceholder(this);
    placeholder_->setNumberOfLines(0);
    placeholder_->hide();
    applyLook();
    setTextInsets(insets_);
    connect(this, &QPlainTextEdit::textChanged, this, &TextView::contentChanged);
}

TextView::~TextView() = default;

// ---- text ----

void TextView::setTextQuietly(const QString& text, int caret) {
    quiet_ = true;
    setPlainText(text);
    QTextCursor cursor = textCursor();
    cursor.setPosition(std::clamp(caret, 0, int(document()->characterCount() - 1)));
    setTextCursor(cursor);
    accepted_ = toPlainText();
    quiet_ = false;
    refreshPlaceholder();
    followContentHeight();
}

void TextView::setText(const QString& text) {
    setTextQuietly(text, int(text.size()));
}

void TextView::updateText(const QString& text) {
    if (toPlainText() == text)
        return;
    setTextQuietly(text, textCursor().position());
}

void TextView::contentChanged() {
    if (quiet_)
        return;
    const QString now = toPlainText();
    if (now == accepted_) {
        refreshPlaceholder();
        return; // only the composition changed
    }
    if (shouldChange_) {
        const TextChange change = TextChange::between(accepted_, now);
        const QString before = accepted_;
        quiet_ = true; // a text the hook sets itself is taken as it is
        const bool allowed = shouldChange_(change.start, change.length, change.replacement);
        quiet_ = false;
        if (!allowed) {
            if (toPlainText() == now)
                setTextQuietly(before, change.start + change.length);
            else
                setTextQuietly(toPlainText(), textCursor().position());
            return;
        }
    }
    applyLimit();
    accepted_ = toPlainText();
    refreshPlaceholder();
    followContentHeight();
    if (!isComposing())
        emit didChange();
}

void TextView::setTextLimit(int limit, std::function<void(int)> onLimit) {
    limit_ = limit;
    onLimit_ = std::move(onLimit);
}

void TextView::applyLimit() {
    if (isComposing() || !TextLimit::exceeds(toPlainText(), limit_))
        return;
    setTextQuietly(TextLimit::truncated(toPlainText(), limit_), textCursor().position());
    if (onLimit_)
        onLimit_(limit_);
}

void TextView::inputMethodEvent(QInputMethodEvent* event) {
    if (!isEnabled()) {
        event->ignore();
        return;
    }
    const QString previous = preedit_;
    preedit_ = event->preeditString();
    QPlainTextEdit::inputMethodEvent(event);
    // A commit has gone through contentChanged while `preedit_` was already the new one; when
    // the composition just ended without a change of text, the text still settles here.
    if (preedit_.isEmpty() && !previous.isEmpty()) {
        applyLimit();
        accepted_ = toPlainText();
    }
    refreshPlaceholder();
}

// ---- placeholder, counter and look ----

void TextView::setPlaceholder(const QString& text) {
    placeholder_->setText(text);
    refreshPlaceholder();
}

void TextView::setStyledPlaceholder(const StyledText& text) {
    placeholder_->setStyledText(text);
    refreshPlaceholder();
}

QString TextView::placeholder() const {
    return placeholder_->text();
}

void TextView::setPlaceholderColor(const QColor& color) {
    placeholder_->setTextColor(color);
}

Label* TextView::counterLabel() {
    if (!counter_) {
        counter_ = new Label(this);
        counter_->setFont(Style::systemFont(12));
        counter_->setTextColor(Style::lightGray());
        counter_->setAlignment(Qt::AlignRight);
        counter_->setWidthFollowsText(true);
        counter_->installEventFilter(this);
        counter_->show();
        placeChildren();
    }
    return counter_;
}

void TextView::refreshPlaceholder() {
    placeholder_->setVisible(toPlainText().isEmpty() && preedit_.isEmpty() &&
                             !placeholder_->text().isEmpty());
}

void TextView::placeChildren() {
    const QSizeF hint = placeholder_->sizeThatFits(std::max(0.0, width() - insets_.left() - insets_.right()));
    placeholder_->setGeometry(
        QRectF(insets_.left(), insets_.top(), width() - insets_.left() - insets_.right(), hint.height())
            .toRect());
    if (counter_) {
        const QSize size = counter_->sizeHint();
        counter_->setGeometry(width() - kCounterRightInset - size.width(),
                              height() - kCounterBottomInset - size.height(), size.width(), size.height());
    }
    applyMargins();
    placeIndicator();
}

// The text shows whole lines only: as many as fit between the top and bottom insets (a view too
// short for one gives it the room there is). The editor takes its lines as fitting only with a
// point to spare below them; the rest of the room goes below the text. With scrolling off the view
// is as tall as its text.
int TextView::shownTextHeight() const {
    const int room =
        contentsRect().height() - int(std::round(insets_.top())) - int(std::round(insets_.bottom()));
    if (!scrollEnabled_)
        return room;
    const int line = fontMetrics().height();
    const int lines = std::max(1, (room - 1) / line);
    return std::min(room, lines * line + 1);
}

// A counter that shows a text beside the lines keeps them to its left: the text never runs under it.
int TextView::rightMargin() const {
    const int inset = int(std::round(insets_.right()));
    if (!counter_ || counter_->isHidden() || counter_->text().isEmpty())
        return inset;
    const QRect box = contentsRect();
    const int textBottom = box.top() + int(std::round(insets_.top())) + shownTextHeight();
    if (counter_->geometry().top() >= textBottom)
        return inset;
    return std::max(inset, box.right() + 1 - counter_->geometry().left() + kCounterTextGap);
}

// The margins are kept inside the frame.
void TextView::applyMargins() {
    const int top = int(std::round(insets_.top()));
    const QMargins margins(int(std::round(insets_.left())), top, rightMargin(),
                           std::max(0, contentsRect().height() - top - shownTextHeight()));
    if (viewportMargins() != margins)
        setViewportMargins(margins);
}

// How far the text is scrolled, in points: the blocks above the first one shown, and the part of
// that one above the view's top.
double TextView::scrolledHeight() const {
    double height = -contentOffset().y();
    for (QTextBlock block = document()->begin(); block.isValid() && block != firstVisibleBlock();
         block = block.next())
        height += blockBoundingRect(block).height();
    return height;
}

double TextView::textHeight() const {
    double height = 0;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
        height += blockBoundingRect(block).height();
    return height;
}

// Along the right edge, inside the text's inset, from the top down to just above the counter; its
// place and length stand for the part of the text the view shows.
void TextView::placeIndicator() {
    if (!scrollEnabled_) {
        indicator_->hide();
        return;
    }
    const int bottom = counter_ ? counter_->geometry().top() - 2 : height() - 2;
    const QRect track(width() - 1 - ScrollIndicator::thickness, 2, ScrollIndicator::thickness, bottom - 2);
    indicator_->follow(track, scrolledHeight(), viewport()->height(), textHeight());
}

// The counter's width follows its text: it grows to the left, kept in the corner, and the text
// makes room for it while it shows.
bool TextView::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if ((type == QEvent::Resize || type == QEvent::Show || type == QEvent::Hide) && watched == counter_)
        placeChildren();
    return QPlainTextEdit::eventFilter(watched, event);
}

void TextView::resizeEvent(QResizeEvent* event) {
    QPlainTextEdit::resizeEvent(event);
    placeChildren();
    followContentHeight();
}

// The lines shown whole follow the font's line height, and the text's room the frame a border
// draws.
void TextView::changeEvent(QEvent* event) {
    QPlainTextEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        applyMargins();
        followContentHeight();
    }
}

void TextView::setTextColor(const QColor& color) {
    look_.textColor = color;
    applyLook();
}

void TextView::setBackgroundColor(const QColor& color) {
    look_.background = color;
    applyLook();
}

void TextView::setBorder(double width, const QColor& color) {
    look_.borderWidth = std::max(0.0, width);
    look_.borderColor = color;
    applyLook();
}

void TextView::setCornerRadius(double radius) {
    look_.radius = std::max(0.0, radius);
    applyLook();
}

void TextView::applyLook() {
    setStyleSheet(look_.styleSheet(QStringLiteral("QPlainTextEdit")));
}

void TextView::setTextInsets(const QMarginsF& insets) {
    insets_ = insets;
    placeChildren();
    followContentHeight();
}

void TextView::setScrollEnabled(bool enabled) {
    scrollEnabled_ = enabled;
    placeChildren();
    followContentHeight();
}

double TextView::contentHeight() const {
    const int frame = height() - contentsRect().height();
    return std::ceil(textHeight() + insets_.top() + insets_.bottom() + 2 * document()->documentMargin()) +
           frame;
}

QSize TextView::sizeHint() const {
    QSize hint = QPlainTextEdit::sizeHint();
    if (!scrollEnabled_)
        hint.setHeight(int(contentHeight()));
    return hint;
}

void TextView::followContentHeight() {
    if (scrollEnabled_)
        return;
    updateGeometry();
    const int wanted = int(contentHeight());
    if (height() != wanted)
        resize(width(), wanted);
    verticalScrollBar()->setValue(0);
}

void TextView::setUserInteractionEnabled(bool enabled) {
    setAttribute(Qt::WA_TransparentForMouseEvents, !enabled);
    viewport()->setAttribute(Qt::WA_TransparentForMouseEvents, !enabled);
}

bool TextView::isUserInteractionEnabled() const {
    return !testAttribute(Qt::WA_TransparentForMouseEvents);
}

void TextView::setInputView(QWidget* view) {
    TextEditing::adoptHidden(this, inputView_, view);
}
void TextView::setInputAccessoryView(QWidget* view) {
    TextEditing::adoptHidden(this, accessoryView_, view);
}

// ---- focus ----

void TextView::beginEditing() {
    editing_ = true;
    emit didBeginEditing();
    Keyboard::instance()->editingBegan(this);
}

void TextView::endEditing() {
    editing_ = false;
    emit didEndEditing();
    Keyboard::instance()->editingEnded(this);
}

bool TextView::becomeFirstResponder() {
    if (editing_)
        return true;
    if (!isEnabled())
        return false;
    if (shouldBegin_ && !shouldBegin_())
        return false;
    setFocus(Qt::OtherFocusReason);
    if (!editing_)
        beginEditing(); // the window is not active: editing still begins
    return true;
}

bool TextView::resignFirstResponder(bool force) {
    if (!editing_)
        return true;
    if (!force && shouldEnd_ && !shouldEnd_())
        return false;
    editing_ = false;
    clearFocus();
    editing_ = true;
    endEditing();
    return true;
}

void TextView::focusInEvent(QFocusEvent* event) {
    if (editing_ || !TextEditing::focusChangeEndsEditing(event->reason())) {
        QPlainTextEdit::focusInEvent(event);
        return;
    }
    if (shouldBegin_ && !shouldBegin_()) {
        clearFocus();
        return;
    }
    QPlainTextEdit::focusInEvent(event);
    beginEditing();
}

void TextView::focusOutEvent(QFocusEvent* event) {
    QPlainTextEdit::focusOutEvent(event);
    if (editing_ && TextEditing::focusChangeEndsEditing(event->reason()))
        endEditing();
}

} // namespace ui
