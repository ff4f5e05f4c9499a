#include "ui/FocusMark.h"

#include "ui/Style.h"

#include <QApplication>
#include <QFocusEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace ui {
namespace {

// How strongly the focus tint covers a background.
constexpr double tintStrength = 0.2;

// The property that style sheets read: true while the widget shows the mark.
constexpr char shownProperty[] = "focusMarkShown";

// Brings what `control` shows in line with whether it shows the mark now.
void refresh(QWidget* control) {
    const bool shown = FocusMark::isShown(control);
    if (control->property(shownProperty).toBool() == shown)
        return;
    control->setProperty(shownProperty, shown);
    // A style sheet reads a property only when it is applied.
    if (control->style()->inherits("QStyleSheetStyle")) {
        control->style()->unpolish(control);
        control->style()->polish(control);
    }
    control->update();
}

// Follows the keyboard's use in each window: a press of a mouse or finger ends it, the focus moving
// by Tab, Shift+Tab or a shortcut begins it. Qt begins it too (on Tab), but never ends it.
class KeyboardUseWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::TouchBegin:
            if (watched->isWidgetType())
                FocusMark::setKeyboardInUse(static_cast<QWidget*>(watched), false);
            break;
        case QEvent::FocusIn:
            // The widget taking the focus is the application's focus widget by now. Anything else
            // taking it (an item inside a web page, one maybe still being made) is not read.
            if (QWidget* widget = QApplication::focusWidget(); widget && widget == watched) {
                switch (static_cast<QFocusEvent*>(event)->reason()) {
                case Qt::TabFocusReason:
                case Qt::BacktabFocusReason:
                case Qt::ShortcutFocusReason:
                    FocusMark::setKeyboardInUse(widget, true);
                    break;
                case Qt::MouseFocusReason:
                    FocusMark::setKeyboardInUse(widget, false);
                    break;
                default:
                    break;
                }
                refresh(widget);
                focused_ = widget;
            }
            break;
        case QEvent::FocusOut:
            if (focused_ && focused_ == watched)
                refresh(focused_);
            break;
        default:
            break;
        }
        return false;
    }

private:
    // The widget that took the focus last, known by address when it gives the focus up.
    QPointer<QWidget> focused_;
};

// A blue ring along the inside of `box`, with a white one inside it: one of them shows on any
// background, a blue button's too.
void drawRings(QPainter& painter, const QRectF& box, double cornerRadius) {
    const auto ring = [&](const QColor& colour, double inset) {
        const QRectF line = box.adjusted(inset, inset, -inset, -inset);
        const double radius =
            std::max(0.0, std::min({cornerRadius - inset, line.width() / 2, line.height() / 2}));
        painter.setPen(QPen(colour, FocusMark::ringWidth));
        painter.drawRoundedRect(line, radius, radius);
    };
    ring(FocusMark::color(), FocusMark::ringWidth / 2);
    ring(Qt::white, FocusMark::ringWidth * 1.5);
}

} // namespace

void FocusMark::followKeyboardUse() {
    static QPointer<QObject> watcher;
    if (watcher || !qApp)
        return;
    watcher = new KeyboardUseWatcher(qApp);
    qApp->installEventFilter(watcher);
}

bool FocusMark::keyboardInUse(const QWidget* inWindow) {
    return inWindow->window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

void FocusMark::setKeyboardInUse(QWidget* inWindow, bool inUse) {
    QWidget* window = inWindow->window();
    if (window->testAttribute(Qt::WA_KeyboardFocusChange) == inUse)
        return;
    window->setAttribute(Qt::WA_KeyboardFocusChange, inUse);
    if (QWidget* focused = window->focusWidget())
        refresh(focused);
}

bool FocusMark::isShown(const QWidget* control) {
    return control->hasFocus() && keyboardInUse(control);
}

QColor FocusMark::color() {
    return Style::buttonBlueColor();
}

void FocusMark::paint(QPainter& painter, const QWidget* control, double cornerRadius, const QRectF& content) {
    if (!isShown(control))
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    // The ring runs along the edge and breaks off where the text or icon reaches it (a bar button's
    // title fills its width).
    QPainterPath clear;
    clear.addRect(QRectF(control->rect()));
    if (!content.isEmpty()) {
        QPainterPath kept;
        kept.addRect(content.adjusted(-1, -1, 1, 1));
        clear = clear.subtracted(kept);
    }
    painter.setClipPath(clear);
    drawRings(painter, QRectF(control->rect()), cornerRadius);
    painter.restore();
}

void FocusMark::paintAround(QPainter& painter, const QRectF& control, double cornerRadius) {
    // Outside the control the ring lies on what is behind it, never on the control's own colour,
    // so a blue ring alone shows; a gap as wide as a ring keeps it off the control's edge.
    const double penWidth = 1.5 * ringWidth;
    const double offset = ringWidth + penWidth / 2;
    const QRectF line = control.adjusted(-offset, -offset, offset, offset);
    const double radius = std::min({cornerRadius + offset, line.width() / 2, line.height() / 2});
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(color(), penWidth));
    painter.drawRoundedRect(line, radius, radius);
    painter.restore();
}

QColor FocusMark::tinted(const QColor& background) {
    const QColor tint = color();
    if (background.alpha() == 0)
        return QColor(tint.red(), tint.green(), tint.blue(), int(255 * tintStrength));
    const auto mix = [](int under, int over) { return int(under + (over - under) * tintStrength); };
    return QColor(mix(background.red(), tint.red()), mix(background.green(), tint.green()),
                  mix(background.blue(), tint.blue()), background.alpha());
}

QString FocusMark::styleSheet(const QString& selector, const QColor& background) {
    const QColor fill = tinted(background);
    return QStringLiteral("%1[%2=\"true\"]{background:rgba(%3,%4,%5,%6);}")
        .arg(selector, QLatin1String(shownProperty))
        .arg(fill.red())
        .arg(fill.green())
        .arg(fill.blue())
        .arg(fill.alpha());
}

} // namespace ui
