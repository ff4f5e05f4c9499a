/*
 * Implements a hand-drawn button whose titles, title colours, images and background images are
 * kept per state and resolved through a fallback order. Actions are kept per Event; pressed and
 * clicked feed them through touchBegan and touchEndedInside. A process-wide repeat-tap guard can
 * block taps while handlers run and for eventInterval_ seconds after a delivery. The focus is kept
 * when the button is disabled while focused, and a focus ring is painted inside the button when it
 * fits, otherwise by a FocusFrame.
 */
#include "ui/Button.h"

#include "ui/FocusFrame.h"
#include "ui/FocusMark.h"
#include "ui/Style.h"

#include <QApplication>
#include <QHash>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <utility>

namespace ui {
namespace {

// Shared by every button and off until setRepeatTapGuardEnabled turns it on.
bool guardEnabled = false;

// The states whose values a button in the given condition shows, best first.
std::vector<Button::State> lookUpOrder(bool enabled, bool highlighted, bool selected) {
    using S = Button::State;
    // Highlighted means pressed (isDown); a disabled selected button tries Disabled, then
    // Selected, then Normal, and the first entry is currentState.
    if (!enabled)
        return selected ? std::vector{S::Disabled, S::Selected, S::Normal}
                        : std::vector{S::Disabled, S::Normal};
    if (highlighted)
        return selected ? std::vector{S::Highlighted, S::Selected, S::Normal}
                        : std::vector{S::Highlighted, S::Normal};
    return selected ? std::vector{S::Selected, S::Normal} : std::vector{S::Normal};
}

// setTitle stores a null title as an empty one, so a title set to "" still counts and hides the
// Normal title in that state.
bool hasValue(const QString& value) {
    return !value.isNull();
}
bool hasValue(const QColor& value) {
    return value.isValid();
}
bool hasValue(const QPixmap& value) {
    return !value.isNull();
}

// Insets shift a box by half their difference instead of shrinking it; left 10 and right 0 move it
// 5 to the right.
QPointF halfOffset(const QMarginsF& insets) {
    return QPointF((insets.left() - insets.right()) / 2, (insets.top() - insets.bottom()) / 2);
}

QSizeF logicalSize(const QPixmap& pixmap) {
    // A 200x100 pixmap with a pixel ratio of 2 lays out as 100x50.
    return pixmap.isNull() ? QSizeF() : QSizeF(pixmap.size()) / pixmap.devicePixelRatio();
}

} // namespace

Button::Button(QWidget* parent) : QAbstractButton(parent) {
    setFont(Style::systemFont(15));
    // Press and click go through the touch handlers, so mouse, keyboard and tap() all reach the
    // action lists.
    looks_.titleColors[State::Normal] = Qt::white;
    connect(this, &QAbstractButton::pressed, this, &Button::touchBegan);
    connect(this, &QAbstractButton::clicked, this, &Button::touchEndedInside);
}

Button::~Button() {
    if (resetTimer_)
        RunLoop::cancel(resetTimer_);
}

Button* Button::systemButton(const QString& title, QWidget* parent) {
    auto* button = new Button(parent);
    button->setTitle(title);
    button->setTitleColor(Style::systemBlue());
    QColor pressed = Style::systemBlue();
    pressed.setAlphaF(0.2f);
    button->setTitleColor(pressed, State::Highlighted);
    button->setTitleColor(Style::systemGray(), State::Disabled);
    return button;
}

template <class V> V Button::lookUp(const std::map<State, V>& values, State state) {
    auto it = values.find(state);
    // A missing state yields a default value, which hasValue counts as unset, so lookup falls
    // through to the next state.
    return it == values.end() ? V() : it->second;
}

void Button::setTitle(const QString& title, State state) {
    // Only the Normal title becomes the QAbstractButton text.
    looks_.titles[state] = title.isNull() ? QString("") : title;
    if (state == State::Normal)
        setText(title);
    updateGeometry();
    update();
}

QString Button::title(State state) const {
    return lookUp(looks_.titles, state);
}

void Button::setTitleColor(const QColor& color, State state) {
    looks_.titleColors[state] = color;
    update();
}

QColor Button::titleColor(State state) const {
    return lookUp(looks_.titleColors, state);
}

void Button::setImage(const QPixmap& image, State state) {
    looks_.images[state] = image;
    updateGeometry();
    update();
}

QPixmap Button::image(State state) const {
    return lookUp(looks_.images, state);
}

void Button::setBackgroundImage(const QPixmap& image, State state) {
    looks_.backgroundImages[state] = image;
    update();
}

Button::State Button::currentState() const {
    return lookUpOrder(isEnabled(), isDown(), selected_).front();
}

QString Button::currentTitle() const {
    for (auto state : lookUpOrder(isEnabled(), isDown(), selected_))
        if (auto v = title(state); hasValue(v))
            return v;
    // With no title in any state the button shows none; the colour falls back to white below.
    return QString("");
}

QColor Button::currentTitleColor() const {
    for (auto state : lookUpOrder(isEnabled(), isDown(), selected_))
        if (auto v = titleColor(state); hasValue(v))
            return v;
    return Qt::white;
}

QPixmap Button::currentImage() const {
    for (auto state : lookUpOrder(isEnabled(), isDown(), selected_))
        if (auto v = image(state); hasValue(v))
            return v;
    return {};
}

QPixmap Button::currentBackgroundImage() const {
    for (auto state : lookUpOrder(isEnabled(), isDown(), selected_))
        if (auto v = lookUp(looks_.backgroundImages, state); hasValue(v))
            return v;
    return {};
}

void Button::setBackgroundColor(const QColor& color) {
    backgroundColor_ = color;
    update();
}

void Button::setSelected(bool selected) {
    selected_ = selected;
    update();
}

void Button::setCornerRadius(double radius) {
    // Negative sizes clamp to 0.
    cornerRadius_ = std::max(0.0, radius);
    update();
}

void Button::setBorder(double width, const QColor& color) {
    borderWidth_ = std::max(0.0, width);
    borderColor_ = color;
    update();
}

void Button::setScale(double scale) {
    scale_ = scale;
    update();
}

void Button::setContentAlignment(Qt::Alignment alignment) {
    // Vertical bits are dropped; content is always centred vertically.
    contentAlignment_ = alignment & Qt::AlignHorizontal_Mask;
    update();
}

void Button::setContentInsets(const QMarginsF& insets) {
    contentInsets_ = insets;
    updateGeometry();
    update();
}

void Button::setImageInsets(const QMarginsF& insets) {
    imageInsets_ = insets;
    update();
}

void Button::setTitleInsets(const QMarginsF& insets) {
    titleInsets_ = insets;
    update();
}

// ---- target-action ----

void Button::addAction(QObject* target, const QString& name, std::function<void()> action, Event event) {
    // An entry with the same target (or both without one) and the same name gets the new action in
    // place, keeping its order; otherwise it is appended.
    auto& list = actions_[event];
    auto same = std::find_if(list.begin(), list.end(), [&](const ActionEntry& e) {
        return e.hasTarget == (target != nullptr) && e.target == target && e.name == name;
    });
    if (same != list.end()) {
        same->run = std::move(action);
        return;
    }
    list.push_back(ActionEntry{target, target != nullptr, name, std::move(action)});
}

void Button::removeActions(QObject* target) {
    for (auto& [event, list] : actions_)
        std::erase_if(list, [target](const ActionEntry& e) { return e.target == target; });
}

void Button::removeAllActions() {
    actions_.clear();
}

int Button::actionCount(Event event) const {
    auto it = actions_.find(event);
    if (it == actions_.end())
        return 0;
    // Counts targetless entries and those whose target is still set.
    return int(std::count_if(it->second.begin(), it->second.end(),
                             [](const ActionEntry& e) { return !e.hasTarget || e.target; }));
}

void Button::sendActions(Event event) {
    // Unlike tap(), sendActions skips the touch pair and delivers a single event, subject only to
    // the guard.
    if (!tapAllowed())
        return;
    QPointer<Button> alive(this);
    if (deliver(event, alive) && alive)
        markDelivered();
}

void Button::tap() {
    // Only a button hidden by hide() is refused; one not yet shown because its window is not open
    // can still be tapped.
    const bool hiddenByCode = isHidden() && testAttribute(Qt::WA_WState_ExplicitShowHide);
    if (!isEnabled() || hiddenByCode)
        return;
    QPointer<Button> alive(this);
    touchBegan();
    // A TouchDown handler may destroy the button.
    if (alive)
        touchEndedInside();
}

void Button::touchBegan() {
    if (delivering_ && guardEnabled)
        return; // a tap from inside a handler of this button
    // Remembered, so the release delivers only if its press was allowed: a press during the guard
    // interval delivers nothing on release even if the interval has ended.
    touchAllowed_ = tapAllowed();
    if (!touchAllowed_)
        return;
    QPointer<Button> alive(this);
    if (deliver(Event::TouchDown, alive) && alive)
        markDelivered();
}

void Button::touchEndedInside() {
    if (delivering_ && guardEnabled)
        return;
    if (!touchAllowed_)
        return;
    // Reset so one press gives at most one TouchUpInside.
    touchAllowed_ = false;
    QPointer<Button> alive(this);
    if (deliver(Event::TouchUpInside, alive) && alive)
        markDelivered();
}

bool Button::tapAllowed() const {
    if (!guardEnabled)
        return true;
    return !delivering_ && !unavailable_;
}

bool Button::deliver(Event event, const QPointer<Button>& alive) {
    auto it = actions_.find(event);
    if (it == actions_.end() || it->second.empty())
        return false;
    const auto entries = it->second; // handlers may add or remove actions
    bool ran = false;
    delivering_ = true;
    for (const auto& entry : entries) {
        // When a handler destroys the button, delivery stops without touching any member.
        if (!alive)
            return ran;
        // Entries whose target has been destroyed are skipped and do not count as run, so they
        // never start the guard interval.
        if (entry.hasTarget && !entry.target)
            continue;
        ran = true;
        entry.run();
    }
    if (alive)
        delivering_ = false;
    return ran;
}

void Button::markDelivered() {
    // With the guard on and the button not exempt, it stays unavailable for eventInterval_ seconds
    // (negatives become 0); each delivery restarts the timer.
    if (!guardEnabled || exempt_)
        return;
    unavailable_ = true;
    if (resetTimer_)
        RunLoop::cancel(resetTimer_);
    resetTimer_ = RunLoop::after(
        std::max(0.0, eventInterval_),
        [this] {
            unavailable_ = false;
            resetTimer_ = 0;
        },
        this);
}

void Button::setRepeatTapGuardEnabled(bool enabled) {
    guardEnabled = enabled;
}
bool Button::isRepeatTapGuardEnabled() {
    return guardEnabled;
}

// ---- drawing ----

QRectF Button::contentRect() const {
    return QRectF(rect()).marginsRemoved(contentInsets_);
}

// Image and title lie side by side, placed in the content area as a whole.
double Button::contentLeft() const {
    // With an area 100 wide and content 60 wide, centring gives left + 20.
    const QRectF area = contentRect();
    const QString title = shownTitle();
    const double titleWidth = title.isEmpty() ? 0 : QFontMetricsF(font()).horizontalAdvance(title);
    const double total = logicalSize(currentImage()).width() + titleWidth;
    if (contentAlignment_ & Qt::AlignLeft)
        return area.left();
    if (contentAlignment_ & Qt::AlignRight)
        return area.right() - total;
    return area.left() + (area.width() - total) / 2;
}

namespace {

// The part of an image that shows: the box of its pixels that are not wholly transparent, in the
// image's own pixels. Icons often keep a transparent margin, where a focus ring can go. Kept per
// image, since a button asks at every paint.
QRect shownPartOf(const QPixmap& pixmap) {
    // Cached by pixmap cacheKey, as a scan reads every pixel.
    static QHash<qint64, QRect> known;
    if (const auto it = known.constFind(pixmap.cacheKey()); it != known.constEnd())
        return *it;
    const QImage image = pixmap.toImage();
    QRect part;
    if (!image.hasAlphaChannel()) {
        part = image.rect();
    } else {
        // Bounds start inverted so the first visible pixel sets all four; right stays -1 when none
        // is visible, giving an empty rect.
        int left = image.width(), top = image.height(), right = -1, bottom = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) > 0) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        part = right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
    }
    known.insert(pixmap.cacheKey(), part);
    return part;
}

} // namespace

QRectF Button::imageBox() const {
    const QPixmap image = currentImage();
    if (image.isNull())
        return {};
    const QSizeF size = logicalSize(image);
    // The image is centred vertically in the content area, then shifted by half its insets.
    return QRectF(QPointF(contentLeft(), contentRect().center().y() - size.height() / 2) +
                      halfOffset(imageInsets_),
                  size);
}

QRectF Button::titleBox() const {
    const QString title = shownTitle();
    if (title.isEmpty())
        return {};
    const QRectF area = contentRect();
    const double width = QFontMetricsF(font()).horizontalAdvance(title);
    // The title starts where the image ends and takes the full content height, so drawing with
    // AlignVCenter centres its line.
    return QRectF(QPointF(contentLeft() + logicalSize(currentImage()).width(), area.top()) +
                      halfOffset(titleInsets_),
                  QSizeF(width + 1, area.height()));
}

QRectF Button::contentBox() const {
    QRectF box;
    if (const QRectF image = imageBox(); !image.isNull()) {
        const QPixmap pixmap = currentImage();
        const QRectF part = shownPartOf(pixmap);
        // The shown part is in the pixmap's own pixels; with a 40-pixel pixmap in a 20-point box
        // the scale is 0.5.
        const double scaleX = image.width() / pixmap.width();
        const double scaleY = image.height() / pixmap.height();
        box = QRectF(image.left() + part.left() * scaleX, image.top() + part.top() * scaleY,
                     part.width() * scaleX, part.height() * scaleY);
    }
    if (const QRectF title = titleBox(); !title.isNull()) {
        // The title's line, centred in its box as it is drawn.
        const double lineHeight = QFontMetricsF(font()).height();
        box |= QRectF(title.left(), title.center().y() - lineHeight / 2, title.width(), lineHeight);
    }
    return box;
}

QSize Button::sizeHint() const {
    const QSizeF image = logicalSize(currentImage());
    // The hint measures the full title, not the elided one, so layouts give it room to show whole.
    const QString title = currentTitle();
    const QFontMetricsF fm(font());
    const double titleWidth = title.isEmpty() ? 0 : fm.horizontalAdvance(title);
    const double titleHeight = title.isEmpty() ? 0 : fm.height();
    const double w = image.width() + titleWidth + contentInsets_.left() + contentInsets_.right();
    const double h = std::max(image.height(), titleHeight) + contentInsets_.top() + contentInsets_.bottom();
    // Whole points, rounded up: a title must not lose a fraction of its last glyph.
    return QSize(int(std::ceil(w)), int(std::ceil(h))).expandedTo(QSize(1, 1));
}

QString Button::shownTitle() const {
    // The title gets what width the image leaves and is elided at the right; with no room it is
    // elided entirely.
    const double titleRoom = std::max(0.0, contentRect().width() - logicalSize(currentImage()).width());
    return QFontMetricsF(font()).elidedText(currentTitle(), Qt::ElideRight, titleRoom);
}

// A button that is disabled while it has the keyboard focus (locked while its work runs) keeps the
// focus to itself: Qt would pass it on to the next control, the back button say, where the next
// Space would act on something the person never chose. The focus is cleared instead, and comes back
// to the button once it is enabled again, unless another control has taken it meanwhile.
bool Button::event(QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QAbstractButton::event(event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Set only while the key press is handled, so focusNextPrevChild can tell Tab or Backtab from
    // the focus passing on because the button was disabled; the old value is restored for nested
    // events.
    const bool wasTabbing = std::exchange(tabbing_, key == Qt::Key_Tab || key == Qt::Key_Backtab);
    const bool handled = QAbstractButton::event(event);
    tabbing_ = wasTabbing;
    return handled;
}

bool Button::focusNextPrevChild(bool next) {
    // Hidden, it passes the focus on as any control does; still shown, it is being disabled.
    if (tabbing_ || !hasFocus() || !isVisible())
        return QAbstractButton::focusNextPrevChild(next);
    // Returning false keeps the focus from moving on, and the flag asks changeEvent to restore it.
    refocusWhenEnabled_ = true;
    return false;
}

void Button::changeEvent(QEvent* event) {
    QAbstractButton::changeEvent(event);
    // The flag is cleared on the first enable, whether or not the focus is restored.
    if (event->type() != QEvent::EnabledChange || !isEnabled() || !std::exchange(refocusWhenEnabled_, false))
        return;
    const QWidget* focused = QApplication::focusWidget();
    // Focus returns only if the button is visible and nothing in its window has taken it.
    if (isVisible() && (!focused || focused->window() != window()))
        setFocus(Qt::OtherFocusReason);
}

void Button::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Scaling is about the centre, so a shrunk button stays centred.
    if (!qFuzzyCompare(scale_, 1.0)) {
        const QPointF centre = QRectF(rect()).center();
        p.translate(centre);
        p.scale(scale_, scale_);
        p.translate(-centre);
    }
    // The outline is inset by half the border width so the stroke stays inside the widget.
    const QRectF frame =
        QRectF(rect()).adjusted(borderWidth_ / 2, borderWidth_ / 2, -borderWidth_ / 2, -borderWidth_ / 2);
    QPainterPath outline;
    outline.addRoundedRect(frame, cornerRadius_, cornerRadius_);
    // Clipping is applied only to rounded corners; the background image is stretched to the full
    // rect.
    if (cornerRadius_ > 0)
        p.setClipPath(outline);
    if (backgroundColor_.isValid() && backgroundColor_.alpha() > 0)
        p.fillPath(outline, backgroundColor_);
    if (const QPixmap background = currentBackgroundImage(); !background.isNull())
        p.drawPixmap(rect(), background);

    if (const QPixmap image = currentImage(); !image.isNull())
        p.drawPixmap(imageBox(), image, QRectF(image.rect()));
    if (const QString title = shownTitle(); !title.isEmpty()) {
        p.setPen(currentTitleColor());
        p.setFont(font());
        p.drawText(titleBox(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, title);
    }
    if (borderWidth_ > 0) {
        // Clipping is turned off so the clip path does not cut the border's stroke.
        p.setClipping(false);
        p.setPen(QPen(borderColor_, borderWidth_));
        p.setBrush(Qt::NoBrush);
        p.drawPath(outline);
    }
    // When the ring does not fit inside, placeFocusRing has put a FocusFrame around the button
    // instead.
    if (FocusMark::isShown(this) && focusRingFitsInside())
        FocusMark::paint(p, this, focusRingRadius(), contentBox());
}

void Button::setFocusRingRadius(double radius) {
    focusRingRadius_ = radius;
    update();
}

double Button::focusRingRadius() const {
    // A negative radius means automatic: the corner radius, but at least 6.
    return focusRingRadius_ >= 0 ? focusRingRadius_ : std::max(cornerRadius_, 6.0);
}

bool Button::focusRingFitsInside() const {
    const QRectF content = contentBox();
    // A button with no content always fits the ring.
    if (content.isEmpty())
        return true;
    // The ring's band along each edge, and how much of it the content (and the point the ring keeps
    // clear around it) leaves free.
    const QRectF kept = content.adjusted(-1, -1, 1, 1);
    const QRectF box(rect());
    const double band = 2 * FocusMark::ringWidth;
    const auto freeAlong = [](double length, double from, double to) {
        // Edge length minus what the kept content covers: an edge of 100 with content from 20 to
        // 70 leaves 50 free.
        return length - std::clamp(to, 0.0, length) + std::clamp(from, 0.0, length);
    };
    double free = 0;
    free += kept.top() < band ? freeAlong(box.width(), kept.left(), kept.right()) : box.width();
    free +=
        kept.bottom() > box.height() - band ? freeAlong(box.width(), kept.left(), kept.right()) : box.width();
    free += kept.left() < band ? freeAlong(box.height(), kept.top(), kept.bottom()) : box.height();
    free +=
        kept.right() > box.width() - band ? freeAlong(box.height(), kept.top(), kept.bottom()) : box.height();
    // It fits when at least half the perimeter is free: a 100x40 button needs 140 free.
    return free >= box.width() + box.height();
}

void Button::placeFocusRing() {
    // Deleting a null frame does nothing; without a parent no frame is made and no ring is placed
    // outside.
    if (focusRingFitsInside() || !parentWidget()) {
        delete focusFrame_;
        return;
    }
    if (!focusFrame_)
        focusFrame_ = new FocusFrame(this, focusRingRadius());
}

void Button::focusInEvent(QFocusEvent* event) {
    // Placed before the base handler runs.
    placeFocusRing();
    QAbstractButton::focusInEvent(event);
}

void Button::resizeEvent(QResizeEvent* event) {
    QAbstractButton::resizeEvent(event);
    // A resize can change whether the ring fits, so it is placed again while focused.
    if (hasFocus())
        placeFocusRing();
}

} // namespace ui
