#include "support/Driver.h"

#include "support/FakeServer.h"
#include "ui/ActivityIndicator.h"
#include "ui/Alert.h"
#include "ui/Button.h"
#include "ui/CollectionViewCell.h"
#include "ui/FocusFrame.h"
#include "ui/FocusMark.h"
#include "ui/Hairline.h"
#include "ui/Http.h"
#include "ui/Keyboard.h"
#include "ui/Label.h"
#include "ui/NavigationController.h"
#include "ui/PickerSheet.h"
#include "ui/ProgressBar.h"
#include "ui/RefreshControl.h"
#include "ui/RunLoop.h"
#include "ui/ScrollIndicator.h"
#include "ui/ScrollView.h"
#include "ui/TabBarController.h"
#include "ui/TabOrder.h"
#include "ui/TableView.h"
#include "ui/TableViewCell.h"
#include "ui/TextField.h"
#include "ui/TextView.h"
#include "ui/Toast.h"
#include "ui/ViewController.h"
#include "ui/Window.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QWheelEvent>
#include <QWindow>

#include <optional>

namespace test {

namespace {

bool isShown(const QWidget* w) {
    return w->isVisible() && w->window()->isVisible();
}

// A part with no name of its own (a field's placeholder, say) is named with the nearest view
// holding it that has one.
QString describe(const QWidget* w) {
    const auto text = Driver::textOf(w);
    QString owner;
    if (w->objectName().isEmpty())
        for (const QWidget* p = w->parentWidget(); p && owner.isEmpty(); p = p->parentWidget())
            if (!p->objectName().isEmpty())
                owner = QString(" in %1 \"%2\"").arg(p->metaObject()->className(), p->objectName());
    return QString("%1 \"%2\"%3%4")
        .arg(w->metaObject()->className(), w->objectName(),
             text.isNull() ? QString() : " showing \"" + text + "\"", owner);
}

void sendKey(QWidget* field, const QString& character) {
    int key = Qt::Key_unknown;
    QString text = character;
    if (character == "\n") {
        key = Qt::Key_Return;
        text = "\r";
    } else if (character == "\b") {
        key = Qt::Key_Backspace;
        text.clear();
    }
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(field, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(field, &release);
}

// One key per character, each to the widget `target` names at that moment; a surrogate pair is
// one character.
void sendKeys(const std::function<QWidget*()>& target, const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        sendKey(target(), text.mid(i, length));
        i += length - 1;
    }
}

// What a person taps or types into.
bool isControl(const QWidget* w) {
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QTextEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractSlider*>(w) || qobject_cast<const ui::TableViewCell*>(w) ||
           qobject_cast<const ui::CollectionViewCell*>(w);
}

// A control that lets touches through is decoration.
bool isTouchTransparent(const QWidget* w) {
    for (const QWidget* p = w; p && !p->isWindow(); p = p->parentWidget())
        if (p->testAttribute(Qt::WA_TransparentForMouseEvents))
            return true;
    return false;
}

// A text that lets touches through (a label) is tapped where it shows, nothing over it: the finger
// lands on the view that holds it.
bool tappedThrough(const QWidget* w) {
    if (isControl(w) || !isTouchTransparent(w))
        return false;
    const QWidget* top = w->window();
    const QPoint point = w->mapTo(top, w->rect().center());
    const QWidget* hit = top->rect().contains(point) ? top->childAt(point) : nullptr;
    return hit && hit->isAncestorOf(w);
}

// A screen below a modal one is covered on purpose.
bool isUnderModal(const QWidget* w) {
    for (const QWidget* p = w; p; p = p->parentWidget())
        if (auto* screen = qobject_cast<const ui::ViewController*>(p);
            screen && screen->presentedViewController())
            return true;
    return false;
}

// The viewports of the scrolling lists and grids that clip `w`, innermost first.
QList<const QWidget*> scrollViewportsOf(const QWidget* w) {
    QList<const QWidget*> viewports;
    for (const QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget()) {
        auto* area = qobject_cast<const QAbstractScrollArea*>(p->parentWidget());
        if (area && area->viewport() == p)
            viewports.append(p);
    }
    return viewports;
}

// Scrolled out of a list's view, wholly or up to its centre: reached by scrolling first.
bool isScrolledAway(const QWidget* w) {
    for (const QWidget* viewport : scrollViewportsOf(w))
        if (!viewport->rect().contains(w->mapTo(viewport, w->rect().center())))
            return true;
    return false;
}

// The list a finger moves up and down whose viewport `view` is, if any.
ui::ScrollView* listScrolledByFinger(const QWidget* view) {
    auto* list = qobject_cast<ui::ScrollView*>(view->parentWidget());
    if (!list || list->viewport() != view || list->scrollAxis() != Qt::Vertical || !list->isScrollEnabled())
        return nullptr;
    return list;
}

// A row under a view that stands still over its list (a button floating at the list's foot) that
// the list can scroll up clear of that view: a person scrolls it out first.
bool scrollsClearOfOverlay(QWidget* top, QWidget* w) {
    ui::ScrollView* list = nullptr;
    for (QWidget* p = w->parentWidget(); p && !list; p = p->parentWidget())
        list = listScrolledByFinger(p);
    QWidget* hit = list ? top->childAt(w->mapTo(top, w->rect().center())) : nullptr;
    if (!hit || !list->viewport()->isAncestorOf(hit))
        return false;
    QWidget* overlay = hit;
    while (overlay->parentWidget() != list->viewport())
        overlay = overlay->parentWidget();
    if (qobject_cast<ui::TableViewCell*>(overlay) || qobject_cast<ui::CollectionViewCell*>(overlay))
        return false;
    const int needed = w->mapTo(top, w->rect().center()).y() - overlay->mapTo(top, QPoint(0, 0)).y() + 1;
    return list->maxOffset() - list->contentOffset().y() >= needed;
}

// The widget's rectangle in its window, cut to the lists' views it scrolls in.
QRect visibleRect(const QWidget* w) {
    QRect area(w->mapTo(w->window(), QPoint(0, 0)), w->size());
    for (const QWidget* viewport : scrollViewportsOf(w))
        area &= QRect(viewport->mapTo(w->window(), QPoint(0, 0)), viewport->size());
    return area;
}

// ---- what a person can read ----

constexpr int kMinTapSize = 30;

// A line of text needs at least its font's em in height: less cuts the glyphs at top or bottom.
// The line spacing above the em is the font's, and may be left out.
int leadingOf(const QFont& font) {
    return std::max(0, QFontMetrics(font).height() - QFontInfo(font).pixelSize());
}

QString quoted(const QString& text) {
    return "\"" + QString(text).replace('\n', ' ') + "\"";
}

bool inListCell(const QWidget* w) {
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<const ui::TableViewCell*>(p))
            return true;
    return false;
}

// Why the label's text does not read whole in its box; empty when it does.
QString cutOfLabel(const ui::Label* label) {
    const QString text = label->text();
    if (text.isEmpty())
        return {};
    // A list row shows long server text on one line, cut at its tail by design.
    const bool rowLine = label->numberOfLines() == 1 && inListCell(label);
    QString shown = label->shownText();
    if (!rowLine && shown.simplified().remove(' ') != QString(text).simplified().remove(' '))
        return QString("shows %1 of %2").arg(quoted(shown), quoted(text));
    const int needed = int(std::ceil(label->sizeThatFits(label->width()).height()));
    if (needed - leadingOf(label->font()) > label->height())
        return QString("needs %1 points in height, has %2").arg(needed).arg(label->height());
    return {};
}

QString cutOfQLabel(const QLabel* label) {
    const QString text = label->text();
    if (text.isEmpty() || label->textFormat() == Qt::RichText || !label->pixmap().isNull())
        return {};
    const QRect box = label->contentsRect();
    const QFontMetrics fm(label->font());
    const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    const QRect needed =
        fm.boundingRect(QRect(0, 0, label->wordWrap() ? box.width() : 100000, 100000), flags, text);
    if (needed.width() > box.width() + 1)
        return QString("needs %1 points in width, has %2").arg(needed.width()).arg(box.width());
    if (needed.height() - leadingOf(label->font()) > box.height())
        return QString("needs %1 points in height, has %2").arg(needed.height()).arg(box.height());
    return {};
}

QString cutOfButton(const QAbstractButton* button) {
    if (auto* b = qobject_cast<const ui::Button*>(button)) {
        const QString title = b->currentTitle();
        if (!title.isEmpty() && b->shownTitle() != title)
            return QString("shows %1 of %2").arg(quoted(b->shownTitle()), quoted(title));
        if (!title.isEmpty() && QFontInfo(b->font()).pixelSize() > b->height() + 1)
            return QString("is %1 points high for a %2-point title")
                .arg(b->height())
                .arg(QFontInfo(b->font()).pixelSize());
        return {};
    }
    const QString text = QString(button->text()).remove('&');
    if (text.isEmpty())
        return {};
    const int iconWidth = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
    const int needed = QFontMetrics(button->font()).horizontalAdvance(text) + iconWidth;
    if (needed > button->width())
        return QString("needs %1 points in width, has %2").arg(needed).arg(button->width());
    return {};
}

// A field shows the text it is not editing from its start: the whole of it has to fit.
QString cutOfField(const QLineEdit* field) {
    if (field->text().isEmpty() || field->hasFocus() || field->echoMode() != QLineEdit::Normal)
        return {};
    const QMargins margins = field->textMargins();
    const int room = field->width() - margins.left() - margins.right() - 4;
    const int needed = QFontMetrics(field->font()).horizontalAdvance(field->text());
    if (needed > room)
        return QString("needs %1 points for its text, has %2").arg(needed).arg(room);
    return {};
}

QString cutOf(const QWidget* w) {
    if (auto* label = qobject_cast<const ui::Label*>(w))
        return cutOfLabel(label);
    if (auto* label = qobject_cast<const QLabel*>(w))
        return cutOfQLabel(label);
    if (auto* button = qobject_cast<const QAbstractButton*>(w))
        return cutOfButton(button);
    if (auto* field = qobject_cast<const QLineEdit*>(w))
        return cutOfField(field);
    return {};
}

// A widget a person sees: shown, with some area, not scrolled out of its list and not hidden
// under a modal screen.
bool isSeen(const QWidget* w) {
    return isShown(w) && w->width() > 0 && w->height() > 0 && !isUnderModal(w) && !isScrolledAway(w) &&
           !visibleRect(w).isEmpty();
}

// An option mark (a radio or check image that flips when selected) with its text in a label
// beside it: a tap on the text has to land on the mark's button too.
const QWidget* optionTextBeside(const ui::Button* mark) {
    if (!mark->currentTitle().isEmpty() || mark->image(ui::Button::State::Selected).isNull() ||
        !mark->parentWidget())
        return nullptr;
    const QRect markRect = mark->geometry();
    for (auto* sibling : mark->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (sibling == mark || !isShown(sibling) || Driver::textOf(sibling).isEmpty() ||
            qobject_cast<const QAbstractButton*>(sibling))
            continue;
        const QRect r = sibling->geometry();
        const bool beside = r.left() >= markRect.right() - 2 && r.left() - markRect.right() <= 12 &&
                            r.center().y() >= markRect.top() && r.center().y() <= markRect.bottom();
        if (beside)
            return sibling;
    }
    return nullptr;
}

// Why a person's finger cannot take the control well; empty when it can.
QString tapTargetFault(const QWidget* w) {
    if (w->width() < kMinTapSize || w->height() < kMinTapSize)
        return QString("offers %1 × %2 points to the finger").arg(w->width()).arg(w->height());
    if (auto* mark = qobject_cast<const ui::Button*>(w))
        if (const QWidget* text = optionTextBeside(mark)) {
            QWidget* top = mark->window();
            const QPoint centre = text->mapTo(top, text->rect().center());
            QWidget* hit = top->childAt(centre);
            if (hit != mark && !mark->isAncestorOf(hit))
                return QString("takes no tap on its text %1").arg(quoted(Driver::textOf(text)));
        }
    return {};
}

// The alert, action sheet or picker a person is looking at, if any.
QWidget* shownOverlay(QWidget* window) {
    if (auto* alert = ui::Alert::current(qobject_cast<ui::Window*>(window)); alert && alert->isVisible())
        return alert;
    if (auto* sheet = ui::PickerSheet::current(); sheet && sheet->isVisible())
        return sheet;
    return nullptr;
}

// The busy indicator, the lock overlay or a progress bar: progress whenever shown.
bool isProgressView(const QWidget* w) {
    return w->objectName() == QLatin1String("busyIndicator") ||
           w->objectName() == QLatin1String("lockOverlay") || qobject_cast<const ui::ProgressBar*>(w);
}

// The first sign of progress on show in the window, if any.
const QWidget* progressShownIn(const QWidget* top) {
    for (const QWidget* w : top->findChildren<QWidget*>()) {
        if (!isShown(w))
            continue;
        if (isProgressView(w))
            return w;
        if (auto* spinner = qobject_cast<const ui::ActivityIndicator*>(w); spinner && spinner->isAnimating())
            return w;
        if (auto* refresh = qobject_cast<const ui::RefreshControl*>(w); refresh && refresh->isRefreshing())
            return w;
    }
    return nullptr;
}

bool showsProgressIn(const QWidget* top) {
    return progressShownIn(top) != nullptr;
}

// Notes progress coming on show in the window, however briefly: a loopback reply can take it away
// again before the next look.
class ProgressWatch : public QObject {
public:
    explicit ProgressWatch(QWidget* top) : top_(top) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~ProgressWatch() override { QCoreApplication::instance()->removeEventFilter(this); }
    bool seen() const { return seen_; }

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Show && object->isWidgetType()) {
            auto* w = static_cast<QWidget*>(object);
            if (top_ && top_->isAncestorOf(w) &&
                (isProgressView(w) || qobject_cast<ui::ActivityIndicator*>(w)))
                seen_ = true;
        }
        return false;
    }

private:
    QPointer<QWidget> top_;
    bool seen_ = false;
};

// Inside an alert, a sheet, a toast or a sign of progress.
bool insideTransientView(const QWidget* w) {
    for (const QWidget* p = w; p; p = p->parentWidget()) {
        if (qobject_cast<const ui::Alert*>(p) || qobject_cast<const ui::PickerSheet*>(p) ||
            qobject_cast<const ui::ProgressBar*>(p) || qobject_cast<const ui::ActivityIndicator*>(p) ||
            qobject_cast<const ui::RefreshControl*>(p))
            return true;
        const QString name = p->objectName();
        if (name == QLatin1String("toast") || name == QLatin1String("busyIndicator") ||
            name == QLatin1String("lockOverlay"))
            return true;
    }
    return false;
}

// What the screens on show read, alerts, sheets, toasts, progress and button titles (a count-down,
// say) aside: work that puts its result in place (a count, a looked-up name, a list) answers by
// changing it.
QStringList screenTexts(const QWidget* top) {
    QStringList texts;
    for (const QWidget* w : top->findChildren<QWidget*>())
        if (isShown(w) && !isUnderModal(w) && !insideTransientView(w) && !qobject_cast<const ui::Button*>(w))
            if (const QString text = Driver::textOf(w); !text.isEmpty())
                texts << text;
    return texts;
}

// The screens a person sees on top, the alert and the picker: what changes when work answers.
struct Answer {
    int toasts = 0;
    QList<QPointer<QWidget>> screens;
    QPointer<QWidget> overlay;

    static Answer of(QWidget* window) {
        Answer answer;
        answer.toasts = int(ui::Toast::history().size());
        answer.overlay = shownOverlay(window);
        for (auto* screen : window->findChildren<ui::ViewController*>())
            if (isShown(screen) && !isUnderModal(screen) && screen->isAppeared())
                answer.screens.append(screen);
        return answer;
    }
    bool differsFrom(const Answer& before) const {
        // The alert that was tapped going away is no answer; a new one is.
        if (toasts != before.toasts || (overlay && overlay != before.overlay))
            return true;
        if (screens.size() != before.screens.size())
            return true;
        for (int i = 0; i < screens.size(); ++i)
            if (screens[i] != before.screens[i])
                return true;
        return false;
    }
};

} // namespace

void Driver::activate(QWidget* window) {
    if (!window->isVisible())
        window->show();
    window->activateWindow();
    QApplication::setActiveWindow(window);
    settle();
}

QString Driver::textOf(const QWidget* widget) {
    if (auto* b = qobject_cast<const ui::Button*>(widget))
        return b->currentTitle();
    if (auto* l = qobject_cast<const ui::Label*>(widget))
        return l->text();
    if (auto* b = qobject_cast<const QAbstractButton*>(widget))
        return b->text();
    if (auto* l = qobject_cast<const QLabel*>(widget))
        return l->text();
    if (auto* e = qobject_cast<const QLineEdit*>(widget))
        return e->text();
    if (auto* e = qobject_cast<const QPlainTextEdit*>(widget))
        return e->toPlainText();
    if (auto* e = qobject_cast<const QTextEdit*>(widget))
        return e->toPlainText();
    return {};
}

QString Driver::nameOf(const QWidget* widget) {
    return describe(widget);
}

bool Driver::isControlView(const QWidget* widget) {
    return isControl(widget);
}

QWidget* Driver::targetWindow() const {
    if (window_)
        return window_;
    if (auto* key = ui::Window::keyWindow())
        return key;
    return QApplication::activeWindow();
}

QList<QWidget*> Driver::widgets() const {
    const QList<QWidget*> roots = window_ ? QList<QWidget*>{window_} : QApplication::topLevelWidgets();
    QList<QWidget*> found;
    for (auto* root : roots) {
        found.append(root);
        found.append(root->findChildren<QWidget*>());
    }
    return found;
}

QList<QWidget*> Driver::ordered(const QList<QWidget*>& widgets) {
    QList<QWidget*> shown;
    QList<QWidget*> hidden;
    for (auto* w : widgets)
        (isShown(w) ? shown : hidden).append(w);
    return shown + hidden;
}

QList<QWidget*> Driver::findAll(const QString& text) const {
    QList<QWidget*> matching;
    for (auto* w : ordered(widgets()))
        if (!textOf(w).isNull() && textOf(w) == text)
            matching.append(w);
    return matching;
}

QWidget* Driver::find(const QString& text) const {
    const auto matching = findAll(text);
    return matching.isEmpty() ? nullptr : matching.first();
}

::testing::AssertionResult Driver::reachable(QWidget* widget) {
    if (!widget)
        return ::testing::AssertionFailure() << "no widget";
    if (!isShown(widget))
        return ::testing::AssertionFailure() << "not shown: " << describe(widget).toStdString();
    QWidget* top = widget->window();
    const QPoint point = widget->mapTo(top, widget->rect().center());
    if (!top->rect().contains(point))
        return ::testing::AssertionFailure()
               << describe(widget).toStdString() << " has its centre outside the window";
    QWidget* hit = top->childAt(point);
    if (!hit)
        hit = top;
    if (hit != widget && !widget->isAncestorOf(hit))
        return ::testing::AssertionFailure()
               << describe(widget).toStdString() << " is covered by " << describe(hit).toStdString();
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult Driver::shownWhole(QWidget* widget) {
    if (!widget)
        return ::testing::AssertionFailure() << "no widget";
    if (!isShown(widget))
        return ::testing::AssertionFailure() << "not shown: " << describe(widget).toStdString();
    const QRect whole(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
    const QRect shown = visibleRect(widget) & widget->window()->rect();
    if (shown != whole)
        return ::testing::AssertionFailure() << describe(widget).toStdString() << " shows " << shown.height()
                                             << " of its " << whole.height() << " points in height and "
                                             << shown.width() << " of " << whole.width() << " in width";
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult
Driver::faultsAmong(QWidget* window, bool withWindow, const char* heading,
                    const std::function<QString(QWidget* top, QWidget* widget)>& faultOf) const {
    QWidget* top = window ? window : targetWindow();
    if (!top)
        return ::testing::AssertionFailure() << "no window";
    settle();
    QList<QWidget*> all = top->findChildren<QWidget*>();
    if (withWindow)
        all.prepend(top);
    QStringList faults;
    for (QWidget* w : all)
        if (const QString fault = faultOf(top, w); !fault.isEmpty())
            faults << fault;
    if (faults.isEmpty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << heading << faults.join('\n').toStdString();
}

::testing::AssertionResult Driver::everyControlReachable(QWidget* window) const {
    return faultsAmong(window, false, "", [](QWidget* top, QWidget* w) {
        if (!isControl(w) || !isShown(w) || !w->isEnabled() || isTouchTransparent(w) || isUnderModal(w) ||
            isScrolledAway(w))
            return QString();
        if (auto result = reachable(w); !result)
            return scrollsClearOfOverlay(top, w) ? QString() : QString::fromUtf8(result.message());
        if (!top->rect().contains(visibleRect(w)))
            return describe(w) + " reaches outside the window";
        return QString();
    });
}

::testing::AssertionResult Driver::everyTextFits(QWidget* window) const {
    return faultsAmong(window, true, "texts cut off:\n", [](QWidget*, QWidget* w) {
        if (!isSeen(w))
            return QString();
        if (const QString cut = cutOf(w); !cut.isEmpty())
            return describe(w) + " " + cut;
        return QString();
    });
}

// The part of `w` that sticks out of a view holding it, up to the list it scrolls in or the screen
// it belongs to (where screens and lists stand is their containers' business), or an empty text.
QString overhangOf(const QWidget* w) {
    for (const QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget()) {
        if (qobject_cast<const QAbstractScrollArea*>(p->parentWidget()) ||
            qobject_cast<const ui::ViewController*>(p))
            break;
        const QRect inParent(w->mapTo(p, QPoint(0, 0)), w->size());
        if (!p->rect().contains(inParent))
            return QString("sticks out of %1 (%2, %3, %4 × %5 in its %6 × %7)")
                .arg(describe(p))
                .arg(inParent.x())
                .arg(inParent.y())
                .arg(inParent.width())
                .arg(inParent.height())
                .arg(p->width())
                .arg(p->height());
    }
    return {};
}

::testing::AssertionResult Driver::everyControlWhole(QWidget* window) const {
    return faultsAmong(window, false, "controls cut by what holds them:\n", [](QWidget*, QWidget* w) {
        if (!(isControl(w) || !Driver::textOf(w).isEmpty()) || !isSeen(w))
            return QString();
        if (const QString fault = overhangOf(w); !fault.isEmpty())
            return describe(w) + " " + fault;
        return QString();
    });
}

::testing::AssertionResult Driver::everyTapTargetLargeEnough(QWidget* window) const {
    return faultsAmong(window, false, "tap targets too small:\n", [](QWidget*, QWidget* w) {
        if (!isControl(w) || !isSeen(w) || !w->isEnabled() || isTouchTransparent(w))
            return QString();
        if (const QString fault = tapTargetFault(w); !fault.isEmpty())
            return describe(w) + " " + fault;
        return QString();
    });
}

// ---- the lines of a text box ----

namespace {

// A plain text box tells where its blocks stand, scrolled, only to itself and its subclasses; a
// pointer to the member taken here reads it from any box.
struct PlainTextLayout : QPlainTextEdit {
    static QRectF blockRect(const QPlainTextEdit* box, const QTextBlock& block) {
        const auto geometry = &PlainTextLayout::blockBoundingGeometry;
        const auto offset = &PlainTextLayout::contentOffset;
        return (box->*geometry)(block).translated((box->*offset)());
    }
};

// What part of a line, in points, the viewport shows.
double shownHeight(const QRectF& line, const QWidget* viewport) {
    const QRectF shown = QRectF(viewport->geometry()) & line;
    return shown.isEmpty() ? 0 : shown.height();
}

struct ShownLine {
    QRectF rect; // in the box's coordinates
    QString text;
};

// The lines of which the viewport shows more than the blank point the editor keeps below its last
// whole line, where the next line's top may show.
QList<ShownLine> linesShownIn(const QPlainTextEdit* box) {
    constexpr double blankTop = 1;
    QList<ShownLine> lines;
    const QWidget* viewport = box->viewport();
    const QPointF origin = viewport->geometry().topLeft();
    for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next()) {
        if (!block.isVisible())
            continue;
        const QRectF blockRect = PlainTextLayout::blockRect(box, block).translated(origin);
        const QTextLayout* layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const QRectF rect(blockRect.left() + line.x(), blockRect.top() + line.y(),
                              std::max(1.0, line.naturalTextWidth()), line.height());
            if (shownHeight(rect, viewport) > blankTop)
                lines.append({rect, block.text().mid(line.textStart(), line.textLength())});
        }
    }
    return lines;
}

// Where the box cuts a line: empty when it shows all of its lines whole.
QString cutLineOf(const QPlainTextEdit* box) {
    const QWidget* viewport = box->viewport();
    for (const ShownLine& line : linesShownIn(box)) {
        const double shown = shownHeight(line.rect, viewport);
        if (shown < line.rect.height())
            return QString("cuts its line %1 at its %2 edge: %3 of the line's %4 points show")
                .arg(quoted(line.text),
                     line.rect.top() < viewport->y() ? QStringLiteral("top") : QStringLiteral("bottom"))
                .arg(shown)
                .arg(line.rect.height());
    }
    return {};
}

} // namespace

::testing::AssertionResult Driver::textBoxReads(ui::TextView* box, int lines) {
    QStringList faults;
    if (const QString cut = cutLineOf(box); !cut.isEmpty())
        faults << cut;
    const QList<ShownLine> shown = linesShownIn(box);
    if (shown.size() != lines)
        faults << QString("shows %1 lines, not %2").arg(shown.size()).arg(lines);
    const ui::Label* counter = box->counterLabel();
    for (const ShownLine& line : shown)
        if (isShown(counter) && !counter->text().isEmpty() && line.rect.intersects(counter->geometry()))
            faults << QString("runs its line %1 under its counter").arg(quoted(line.text));
    int all = 0;
    for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next())
        all += block.layout()->lineCount();
    const bool runsOn = all > shown.size();
    if (box->scrollIndicator()->isVisible() != runsOn)
        faults << (runsOn ? QStringLiteral("shows no scroll indicator, though its text runs on")
                          : QStringLiteral("shows a scroll indicator, though its text fits"));
    if (faults.isEmpty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << describe(box).toStdString() << " " << faults.join("; ").toStdString();
}

::testing::AssertionResult Driver::everyTextBoxLineWhole(QWidget* window) const {
    return faultsAmong(window, false, "text boxes that cut a line:\n", [](QWidget*, QWidget* w) {
        auto* box = qobject_cast<const QPlainTextEdit*>(w);
        if (!box || !isSeen(box))
            return QString();
        if (const QString cut = cutLineOf(box); !cut.isEmpty())
            return describe(box) + " " + cut;
        return QString();
    });
}

// ---- what lies below ----

namespace {

struct OutOfReach {
    double points = 0;              // how far below what can show it ends
    const QWidget* cutBy = nullptr; // the view whose lower edge it stays below
};

// Where a part ends once every list holding it has moved it up as far as it can, compared with the
// lower edge of each view holding it and of the window. `bottom` is its lower edge in the window's
// coordinates, `holder` the view it lies in.
OutOfReach outOfReach(double bottom, const QWidget* holder, const QWidget* top) {
    constexpr double tolerance = 1; // fractional frames rounded to whole points
    for (const QWidget* p = holder; p && p != top; p = p->parentWidget()) {
        const double edge = p->mapTo(top, QPoint(0, p->height())).y();
        if (ui::ScrollView* list = listScrolledByFinger(p)) {
            const double room = std::max(0.0, list->maxOffset() - list->contentOffset().y());
            bottom -= std::clamp(bottom - edge, 0.0, room);
        }
        if (bottom > edge + tolerance)
            return {bottom - edge, p};
    }
    if (bottom > top->height() + tolerance)
        return {bottom - top->height(), top};
    return {};
}

QString outOfReachText(const QString& part, const OutOfReach& out, const QWidget* top) {
    return QString("%1 stays %2 points below what %3 shows, and no list scrolls it up there")
        .arg(part)
        .arg(std::ceil(out.points))
        .arg(out.cutBy == top ? QStringLiteral("the window") : describe(out.cutBy));
}

// A part a person reads or taps, on show and not under a modal screen, in the window's column: parts
// beside the window (on another page of a pager) are that pager's business.
bool isPartInColumn(const QWidget* top, const QWidget* w) {
    if (!(isControl(w) || !Driver::textOf(w).isEmpty()) || !isShown(w) || w->width() <= 0 ||
        w->height() <= 0 || isUnderModal(w) || insideTransientView(w))
        return false;
    const int centre = w->mapTo(top, w->rect().center()).x();
    return centre >= 0 && centre < top->width();
}

// A list makes widgets only for the rows near its view: its last row is looked at from its frame.
QString lastRowOutOfReach(const QWidget* top, ui::TableView* table) {
    if (!isShown(table) || isUnderModal(table))
        return {};
    for (int section = table->numberOfSections() - 1; section >= 0; --section) {
        const int rows = table->numberOfRows(section);
        if (rows == 0)
            continue;
        const QRectF row = table->rectForRow({section, rows - 1});
        const double bottom =
            table->viewport()->mapTo(top, QPoint(0, 0)).y() + row.bottom() - table->contentOffset().y();
        const OutOfReach out = outOfReach(bottom, table->viewport(), top);
        return out.cutBy ? outOfReachText("the last row of " + describe(table), out, top) : QString();
    }
    return {};
}

} // namespace

::testing::AssertionResult Driver::everyPartScrollsIntoView(QWidget* window) const {
    QWidget* top = window ? window : targetWindow();
    if (!top)
        return ::testing::AssertionFailure() << "no window";
    QStringList faults;
    for (auto* table : top->findChildren<ui::TableView*>())
        if (const QString fault = lastRowOutOfReach(top, table); !fault.isEmpty())
            faults << fault;
    const auto found = faultsAmong(top, false, "", [](QWidget* top, QWidget* w) {
        if (!isPartInColumn(top, w))
            return QString();
        const double bottom = w->mapTo(top, QPoint(0, w->height())).y();
        const OutOfReach out = outOfReach(bottom, w->parentWidget(), top);
        return out.cutBy ? outOfReachText(describe(w), out, top) : QString();
    });
    if (!found)
        faults << QString::fromUtf8(found.message());
    if (faults.isEmpty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "out of reach below:\n" << faults.join('\n').toStdString();
}

::testing::AssertionResult Driver::screenUsable(QWidget* window) const {
    QStringList faults;
    for (const auto& result :
         {everyControlReachable(window), everyTextFits(window), everyTapTargetLargeEnough(window),
          everyControlWhole(window), everyPartScrollsIntoView(window), everyFocusMarkShown(window),
          everyTextBoxLineWhole(window), everyFocusMarkClearOfContent(window)})
        if (!result)
            faults << QString::fromUtf8(result.message());
    if (faults.isEmpty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << faults.join('\n').toStdString();
}

namespace {

// A control Tab stops at in the window's own order, shown with some area.
bool takesTabFocus(const QWidget* w) {
    return ui::TabOrder::isStop(w) && isShown(w) && w->width() > 0 && w->height() > 0 && !isUnderModal(w);
}

// The control as it paints itself with the keyboard focus (`focused`) or with the focus on its
// window, the keyboard in use both times. The popup reason moves the focus without beginning or
// ending any editing (Tab would begin it, a date field's wheel coming up).
QImage lookOf(QWidget* w, bool focused) {
    ui::FocusMark::setKeyboardInUse(w, true);
    (focused ? w : w->window())->setFocus(Qt::PopupFocusReason);
    return w->grab().toImage();
}

// The focus of a window and whether its keyboard was in use, put back as they were when this goes,
// no editing begun or ended and no mark left.
class KeptFocus {
public:
    explicit KeptFocus(QWidget* window)
        : window_(window), focused_(QApplication::focusWidget()),
          keyboardInUse_(ui::FocusMark::keyboardInUse(window)) {}
    ~KeptFocus() {
        if (focused_)
            focused_->setFocus(Qt::PopupFocusReason);
        else
            window_->clearFocus();
        ui::FocusMark::setKeyboardInUse(window_, keyboardInUse_);
        Driver::settle();
    }

private:
    QWidget* window_;
    QPointer<QWidget> focused_;
    bool keyboardInUse_;
};

// A desktop dialog (the file chooser of the photo library) keeps the desktop's own look, the frame
// of the field being edited among it.
bool insideDesktopDialog(const QWidget* w) {
    for (; w; w = w->parentWidget())
        if (qobject_cast<const QDialog*>(w))
            return true;
    return false;
}

// The pixels of `area` (in points) in a widget's image.
QImage partOf(const QImage& image, const QRectF& area) {
    const double ratio = image.devicePixelRatio();
    return image.copy(QRectF(area.topLeft() * ratio, area.size() * ratio).toAlignedRect());
}

// The least change of a pixel a person sees in a thin line: one of its colour channels moves by a
// tenth of the range (the app's ring, blue on white, moves the red channel by 210, its lightest mark,
// the tint of a text box, by about 40). A mark drawn at a few percent opacity moves no channel by
// more than a handful of steps, which the eye does not pick out from its background.
constexpr int visibleColourStep = 26;

bool visiblyDifferent(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) >= visibleColourStep ||
           std::abs(qGreen(a) - qGreen(b)) >= visibleColourStep ||
           std::abs(qBlue(a) - qBlue(b)) >= visibleColourStep;
}

// How many pixels differ between two looks of a widget (all of them when its size changed): by any
// amount, or (`visibly`) by one a person sees.
qsizetype changedPixels(const QImage& a, const QImage& b, bool visibly = false) {
    if (a.size() != b.size())
        return qsizetype(std::max(a.width() * a.height(), b.width() * b.height()));
    qsizetype changed = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            changed +=
                visibly ? visiblyDifferent(a.pixel(x, y), b.pixel(x, y)) : a.pixel(x, y) != b.pixel(x, y);
    return changed;
}

// How many pixels of a widget's look change in a way a person sees.
qsizetype visiblyChangedPixels(const QImage& a, const QImage& b) {
    return changedPixels(a, b, true);
}

// How far past a control's edge its focus mark may reach (a ring drawn outside a button that its
// image fills), and a point more.
constexpr int focusMarkReach = int(ui::FocusMark::outsideMargin) + 1;

// The window's pixels over the control and around it, as far as its focus mark may reach.
QImage surroundingsOf(QWidget* w) {
    QWidget* top = w->window();
    const QRect box(w->mapTo(top, QPoint(0, 0)), w->size());
    const QRect around = box.adjusted(-focusMarkReach, -focusMarkReach, focusMarkReach, focusMarkReach);
    return top->grab(around & top->rect()).toImage();
}

// Like lookOf(), the pixels over the control and around it, as far as its focus mark may reach,
// drawn by the nearest ancestor that holds that area: a control scrolled partly out of view is
// read whole, with a ring laid over that ancestor.
QImage surroundingLookOf(QWidget* w, bool focused) {
    ui::FocusMark::setKeyboardInUse(w, true);
    (focused ? w : w->window())->setFocus(Qt::PopupFocusReason);
    // Out of view, the ring laid around the control is cut off with it (Tab scrolls it in first):
    // that ring is read by itself.
    if (!Driver::shownWhole(w)) {
        const QRect box(w->mapTo(w->window(), QPoint(0, 0)), w->size());
        for (ui::FocusFrame* frame : w->window()->findChildren<ui::FocusFrame*>())
            if (QRect(frame->mapTo(w->window(), QPoint(0, 0)), frame->size()).contains(box))
                return frame->grab().toImage();
    }
    const QRect around = w->rect().adjusted(-focusMarkReach, -focusMarkReach, focusMarkReach, focusMarkReach);
    QWidget* host = w->parentWidget() ? w->parentWidget() : w;
    while (!host->isWindow() &&
           !host->rect().contains(QRect(w->mapTo(host, around.topLeft()), around.size())))
        host = host->parentWidget();
    return host->grab(QRect(w->mapTo(host, around.topLeft()), around.size()) & host->rect()).toImage();
}

// Views laid over others by design that hide nothing: a control's focus ring, the thin scroll
// indicator along a list's edge, a row's half-point separator line along its foot.
bool isDecoration(const QWidget* w) {
    return qobject_cast<const ui::FocusFrame*>(w) || qobject_cast<const ui::ScrollIndicator*>(w) ||
           qobject_cast<const ui::Hairline*>(w);
}

// A label that shows no text and no background draws nothing.
bool isBlankLabel(const QWidget* w) {
    if (const auto* label = qobject_cast<const ui::Label*>(w))
        return label->text().isEmpty() &&
               !(label->backgroundColor().isValid() && label->backgroundColor().alpha() > 0);
    if (const auto* label = qobject_cast<const QLabel*>(w))
        return label->text().isEmpty() && label->pixmap().isNull() && !label->autoFillBackground() &&
               label->styleSheet().isEmpty();
    return false;
}

// A plain view that only holds others and draws nothing of its own (or a blank label): what it
// holds may cover, it does not.
bool isBareHolder(const QWidget* w) {
    return (w->metaObject() == &QWidget::staticMetaObject && !w->autoFillBackground() &&
            !w->testAttribute(Qt::WA_StyledBackground)) ||
           isBlankLabel(w);
}

// The widget's rectangle in its window, cut by every view that holds it.
QRect clippedRect(const QWidget* w) {
    const QWidget* top = w->window();
    QRect area(w->mapTo(top, QPoint(0, 0)), w->size());
    for (const QWidget* p = w->parentWidget(); p && p != top; p = p->parentWidget())
        area &= QRect(p->mapTo(top, QPoint(0, 0)), p->size());
    return area & top->rect();
}

// The first view within `v` (or `v` itself) that draws over part of `area` of the window, the
// topmost first; null when none does.
const QWidget* drawnOver(const QWidget* v, const QRect& area) {
    if (v->isHidden() || v->isWindow() || isDecoration(v) || !clippedRect(v).intersects(area))
        return nullptr;
    if (!isBareHolder(v))
        return v;
    const QObjectList& children = v->children();
    for (auto it = children.crbegin(); it != children.crend(); ++it)
        if ((*it)->isWidgetType())
            if (const QWidget* found = drawnOver(static_cast<const QWidget*>(*it), area))
                return found;
    return nullptr;
}

// A view stacked above `w` (a later sibling of it or of a view holding it, or within one) that lies
// over any part of what `w` shows, whether it lets touches through or not; null when none does.
const QWidget* coverOf(const QWidget* w) {
    const QWidget* top = w->window();
    const QRect shown = visibleRect(w) & clippedRect(w);
    for (const QWidget* inner = w; inner != top; inner = inner->parentWidget()) {
        const QObjectList& siblings = inner->parentWidget()->children();
        for (qsizetype i = siblings.size() - 1; i > siblings.indexOf(const_cast<QWidget*>(inner)); --i)
            if (siblings[i]->isWidgetType())
                if (const QWidget* found = drawnOver(static_cast<const QWidget*>(siblings[i]), shown))
                    return found;
    }
    return nullptr;
}

} // namespace

::testing::AssertionResult Driver::focusSeen() {
    QWidget* focused = QApplication::focusWidget();
    if (!focused || focused->isWindow())
        return ::testing::AssertionSuccess();
    const std::string name = describe(focused).toStdString();
    if (auto whole = shownWhole(focused); !whole)
        return ::testing::AssertionFailure()
               << "the focus is on " << name << ", not whole in view: " << whole.message();
    if (const QWidget* cover = coverOf(focused))
        return ::testing::AssertionFailure()
               << "the focus is on " << name << ", covered by " << describe(cover).toStdString();
    const bool keyboardInUse = ui::FocusMark::keyboardInUse(focused);
    const QImage with = surroundingsOf(focused);
    ui::FocusMark::setKeyboardInUse(focused, false);
    const QImage without = surroundingsOf(focused);
    ui::FocusMark::setKeyboardInUse(focused, keyboardInUse);
    settle();
    const qsizetype changed = visiblyChangedPixels(with, without);
    if (changed >= focused->width() + focused->height())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "the focus is on " << name << ", which shows no mark (" << changed
           << " changed pixels, less than a line along half its outline"
           << (keyboardInUse ? "" : "; the keyboard is not in use there") << ")";
}

Driver::TabPress::TabPress(QWidget* window, const char* key)
    : key_(key), focusedBefore_(QApplication::focusWidget()),
      keyboardInUseBefore_(ui::FocusMark::keyboardInUse(window)), window_(window) {}

// Only a control that the press brought the focus to, or began the keyboard's use on, is checked:
// an overlay holding the keys (a wheel's sheet) takes a Tab without moving the focus.
Driver::TabPress::~TabPress() {
    const bool moved = QApplication::focusWidget() != focusedBefore_ ||
                       (!keyboardInUseBefore_ && window_ && ui::FocusMark::keyboardInUse(window_));
    if (!moved)
        return;
    if (auto seen = focusSeen(); !seen)
        ADD_FAILURE() << "after " << key_ << ": " << seen.message();
}

::testing::AssertionResult Driver::everyFocusMarkShown(QWidget* window) const {
    QWidget* top = window ? window : targetWindow();
    if (!top)
        return ::testing::AssertionFailure() << "no window";
    activate(top);
    const KeptFocus kept(top);
    return faultsAmong(top, false, "controls that show no focus:\n", [](QWidget*, QWidget* w) {
        if (!takesTabFocus(w))
            return QString();
        // Its own pixels, or, for a ring drawn outside its edge, those around it.
        qsizetype changed = visiblyChangedPixels(lookOf(w, false), lookOf(w, true));
        if (changed < w->width() + w->height())
            changed = std::max(changed,
                               visiblyChangedPixels(surroundingLookOf(w, false), surroundingLookOf(w, true)));
        if (changed >= w->width() + w->height())
            return QString();
        return describe(w) + QString(" shows the keyboard focus with %1 changed pixels, less than a line "
                                     "along half its outline")
                                 .arg(changed);
    });
}

::testing::AssertionResult Driver::everyFocusMarkClearOfContent(QWidget* window) const {
    QWidget* top = window ? window : targetWindow();
    if (!top)
        return ::testing::AssertionFailure() << "no window";
    activate(top);
    const KeptFocus kept(top);
    return faultsAmong(top, false, "focus marks over a title or icon:\n", [](QWidget*, QWidget* w) {
        auto* button = qobject_cast<ui::Button*>(w);
        if (!button || !takesTabFocus(w))
            return QString();
        const QRectF content = button->contentBox() & QRectF(w->rect());
        if (content.isEmpty())
            return QString();
        const qsizetype changed =
            changedPixels(partOf(lookOf(w, false), content), partOf(lookOf(w, true), content));
        if (changed == 0)
            return QString();
        return describe(w) + QString(" changes %1 pixels of its title or icon when it shows the keyboard "
                                     "focus")
                                 .arg(changed);
    });
}

::testing::AssertionResult Driver::noFocusMarkShown(QWidget* window) const {
    QWidget* top = window ? window : targetWindow();
    QWidget* focused = QApplication::focusWidget();
    if (!top || !focused || focused->window() != top || !isShown(focused) || insideDesktopDialog(focused))
        return ::testing::AssertionSuccess();
    const QImage as = focused->grab().toImage();
    top->setFocus(Qt::PopupFocusReason);
    const QImage without = focused->grab().toImage();
    focused->setFocus(Qt::PopupFocusReason);
    // A text box's caret shows with the focus, and blinks.
    QRectF caret = focused->inputMethodQuery(Qt::ImCursorRectangle).toRectF();
    if (auto* area = qobject_cast<QAbstractScrollArea*>(focused))
        caret.translate(area->viewport()->pos());
    const auto hideCaret = [&](QImage image) {
        if (!caret.isNull())
            QPainter(&image).fillRect(caret.adjusted(-3, -1, 3, 1), Qt::black);
        return image;
    };
    const qsizetype changed = changedPixels(hideCaret(as), hideCaret(without));
    if (changed == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << describe(focused).toStdString() << " shows a focus mark ("
                                         << changed << " pixels differ from its look without the focus)";
}

namespace {

// What holds controls rather than being one: a list or scroll area (a text box aside), a screen.
bool isContainer(const QWidget* w) {
    if (qobject_cast<const QTextEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w))
        return false;
    return qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const ui::ViewController*>(w);
}

} // namespace

::testing::AssertionResult Driver::focusOnNoContainer(QWidget* window) const {
    QWidget* top = window ? window : targetWindow();
    QWidget* focused = QApplication::focusWidget();
    if (!top || !focused || focused == top || focused->window() != top || insideDesktopDialog(focused))
        return ::testing::AssertionSuccess();
    // An alert holds the keys itself, as the window does, until Tab goes to one of its buttons.
    if (qobject_cast<const ui::Alert*>(focused) || (ui::TabOrder::isStop(focused) && !isContainer(focused)))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << describe(focused).toStdString() << " has the keyboard focus, a view that Tab does not stop at";
}

::testing::AssertionResult Driver::showsProgress(QWidget* window) const {
    QWidget* top = window ? window : targetWindow();
    if (top && showsProgressIn(top))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "no busy indicator, spinner or progress shows";
}

// An alert, sheet or picker on show is read before a person taps on it.
static QStringList squashedTextsIn(const QWidget* overlay);

::testing::AssertionResult Driver::overlayReadable() const {
    QWidget* top = targetWindow();
    QWidget* overlay = top ? shownOverlay(top) : nullptr;
    if (!overlay)
        return ::testing::AssertionSuccess();
    QStringList faults;
    for (const auto& result : {everyTextFits(overlay), everyTapTargetLargeEnough(overlay)})
        if (!result)
            faults << QString::fromUtf8(result.message());
    faults << squashedTextsIn(overlay);
    if (faults.isEmpty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "on " << describe(overlay).toStdString() << ": " << faults.join('\n').toStdString();
}

::testing::AssertionResult Driver::tapStartsWork(const QString& text, double seconds) {
    auto* widget = find(text);
    if (!widget)
        return ::testing::AssertionFailure() << "no widget shows \"" << text.toStdString() << "\"";
    return tapStartsWork(widget, seconds);
}

::testing::AssertionResult Driver::tapStartsWork(QWidget* widget, double seconds) {
    if (!widget)
        return ::testing::AssertionFailure() << "nothing to tap";
    return startsWork(
        "a tap on " + describe(widget), [&] { return tap(widget); }, seconds);
}

::testing::AssertionResult Driver::tapAlertActionStartsWork(const QString& title, double seconds) {
    return startsWork(
        "a tap on the alert's \"" + title + "\"", [&] { return tapAlertAction(title); }, seconds);
}

::testing::AssertionResult Driver::startsWork(const QString& what,
                                              const std::function<::testing::AssertionResult()>& tapIt,
                                              double seconds) {
    QWidget* top = targetWindow();
    if (!top)
        return ::testing::AssertionFailure() << "no window";
    const Answer before = Answer::of(top);
    const QStringList textsBefore = screenTexts(top);
    const ProgressWatch progress(top);
    if (auto result = tapIt(); !result)
        return result;
    const bool answered = Answer::of(top).differsFrom(before);
    // Read after the tap, so that only the answer changes them; but a quick reply may already have
    // come and gone with its progress while the tap settled, and then the texts before the tap are
    // the ones the answer changed.
    const bool doneWithinTap = progress.seen() && !showsProgressIn(top);
    const QStringList textsWhileWorking = doneWithinTap ? textsBefore : screenTexts(top);
    // A screen may first bring what it works on into view (a short scroll); the progress follows
    // within a moment. An answer meanwhile, with no progress, is a fault like none at all.
    const double progressDelay = 0.5;
    const double step = 0.1;
    const auto progressSeen = [&] { return progress.seen() || showsProgressIn(top); };
    for (double waited = 0; !answered && !progressSeen() && waited < progressDelay; waited += step)
        advance(step);
    if (!answered && !progressSeen())
        return ::testing::AssertionFailure() << what.toStdString() << " shows no progress within "
                                             << progressDelay << " s, nor an answer at once";
    const auto answerShows = [&] {
        return Answer::of(top).differsFrom(before) || screenTexts(top) != textsWhileWorking;
    };
    // The answer comes in real time (replies) and on the virtual clock (delays). Only the clock's
    // steps taken while no request is on its way count against `seconds`: a reply takes as long as
    // a busy machine needs, up to a minute.
    bool answerCame = answered;
    bool progressGone = !showsProgressIn(top);
    QElapsedTimer replyWait;
    replyWait.start();
    for (double left = seconds; left > 0 && !(answerCame && progressGone) && replyWait.elapsed() < 60000;) {
        waitFor([&] { return answerShows() && !showsProgressIn(top); }, 20);
        if (ui::Http::unsettledCount() == 0)
            left -= step;
        advance(step);
        answerCame = answerCame || answerShows();
        progressGone = !showsProgressIn(top);
    }
    if (!answerCame)
        return ::testing::AssertionFailure()
               << what.toStdString() << " shows progress, and no answer follows within " << seconds << " s";
    if (const QWidget* stays = progressShownIn(top))
        return ::testing::AssertionFailure()
               << "after the answer to " << what.toStdString()
               << " the progress stays on screen: " << describe(stays).toStdString() << " in "
               << describe(stays->parentWidget()).toStdString();
    return ::testing::AssertionSuccess();
}

// The screens whose texts and tap targets were already looked at, so each is read once, at the
// first tap a person makes on it.
QList<QPointer<ui::ViewController>>& screensRead() {
    static QList<QPointer<ui::ViewController>> screens;
    return screens;
}

void Driver::readScreenOnce(QWidget* top) const {
    auto* window = qobject_cast<ui::Window*>(top);
    ui::ViewController* screen = window ? window->topViewController() : nullptr;
    // The screen a person looks at is the one on top of a stack, in the selected tab.
    for (bool inside = true; screen && inside;) {
        inside = false;
        if (auto* tabs = qobject_cast<ui::TabBarController*>(screen); tabs && tabs->selectedViewController())
            screen = tabs->selectedViewController(), inside = true;
        else if (auto* stack = qobject_cast<ui::NavigationController*>(screen);
                 stack && stack->topViewController())
            screen = stack->topViewController(), inside = true;
    }
    if (!screen || !screen->isVisible())
        return;
    auto& read = screensRead();
    read.removeAll(nullptr);
    if (read.contains(screen))
        return;
    read.append(screen);
    QStringList faults;
    for (const auto& result : {everyTextFits(top), everyTapTargetLargeEnough(top), everyControlWhole(top)})
        if (!result)
            faults << QString::fromUtf8(result.message());
    if (faults.isEmpty())
        return;
    const QString name = QString::fromUtf8(screen->metaObject()->className()).section(':', -1);
    screenshot(QStringLiteral("unusable-") + name, top);
    ADD_FAILURE() << "on " << name.toStdString() << ": " << faults.join('\n').toStdString();
}

::testing::AssertionResult Driver::tap(QWidget* widget) {
    if (!widget)
        return ::testing::AssertionFailure() << "nothing to tap";
    if (auto readable = overlayReadable(); !readable)
        return readable;
    if (!isShown(widget))
        return ::testing::AssertionFailure() << "not shown: " << describe(widget).toStdString();
    QWidget* top = widget->window();
    activate(top);
    readScreenOnce(top);
    if (auto result = reachable(widget); !result && !tappedThrough(widget))
        return result;
    const QPoint point = widget->mapTo(top, widget->rect().center());
    const QString tapped = describe(widget);
    // Through the window, as the window system reports a finger: Qt picks the widget under it and
    // sends the release where the press went, and only while that is still there to take it.
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, point);
    settle();
    if (auto unmarked = noFocusMarkShown(top); !unmarked)
        ADD_FAILURE() << "after a tap on " << tapped.toStdString() << ": " << unmarked.message();
    if (auto uncontained = focusOnNoContainer(top); !uncontained)
        ADD_FAILURE() << "after a tap on " << tapped.toStdString() << ": " << uncontained.message();
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult Driver::drag(QWidget* widget, QPoint distance) {
    if (!widget || !isShown(widget))
        return ::testing::AssertionFailure()
               << "not shown: " << (widget ? describe(widget).toStdString() : "");
    QWidget* top = widget->window();
    const QPoint from = widget->mapTo(top, widget->rect().center());
    if (!top->rect().contains(from))
        return ::testing::AssertionFailure()
               << describe(widget).toStdString() << " has its centre outside the window";
    finger(top, from, distance);
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult Driver::tapAt(QWidget* widget, QPoint at) {
    if (!widget || !isShown(widget))
        return ::testing::AssertionFailure()
               << "not shown: " << (widget ? describe(widget).toStdString() : "");
    QWidget* top = widget->window();
    const QPoint point = widget->mapTo(top, at);
    if (!widget->rect().contains(at) || !top->rect().contains(point))
        return ::testing::AssertionFailure() << "(" << at.x() << ", " << at.y() << ") of "
                                             << describe(widget).toStdString() << " is not in the window";
    finger(top, point, {});
    return ::testing::AssertionSuccess();
}

void Driver::finger(QWidget* top, QPoint from, QPoint distance) {
    activate(top);
    QWindow* screen = top->windowHandle();
    constexpr int steps = 10;
    QTest::mousePress(screen, Qt::LeftButton, {}, from);
    for (int step = 1; step <= steps && !distance.isNull(); ++step)
        QTest::mouseMove(screen, from + distance * step / steps);
    QTest::mouseRelease(screen, Qt::LeftButton, {}, from + distance);
    settle();
}

::testing::AssertionResult Driver::turnWheel(QWidget* widget, int notches) {
    if (!widget || !isShown(widget))
        return ::testing::AssertionFailure()
               << "not shown: " << (widget ? describe(widget).toStdString() : "");
    QWidget* top = widget->window();
    const QPoint at = widget->mapTo(top, widget->rect().center());
    if (!top->rect().contains(at))
        return ::testing::AssertionFailure()
               << describe(widget).toStdString() << " has its centre outside the window";
    // The window hands the turn to the view under the pointer, and on up to the views holding it
    // until one takes it (Qt passes on only a turn the window system reports).
    const QPoint global = top->mapToGlobal(at);
    QWidget* hit = top->childAt(at);
    for (QWidget* w = hit ? hit : top; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        QWheelEvent event(QPointF(w->mapFromGlobal(global)), QPointF(global), QPoint(),
                          QPoint(0, -120 * notches), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        event.ignore();
        QApplication::sendEvent(w, &event);
        if (event.isAccepted())
            break;
    }
    settle();
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult Driver::tap(const QString& text) {
    auto* widget = find(text);
    if (!widget)
        return ::testing::AssertionFailure() << "no widget shows \"" << text.toStdString() << "\"";
    return tap(widget);
}

::testing::AssertionResult Driver::startEditing(QWidget* field) {
    auto reached = reachable(field);
    if (reached) {
        field->setFocus(Qt::MouseFocusReason);
        settle();
        return ::testing::AssertionSuccess();
    }
    // A field that lets touches through (the form kit's text views until their row is picked) is
    // reached by tapping what holds it; that tap has to start the editing.
    QWidget* top = field->window();
    const QPoint point = field->mapTo(top, field->rect().center());
    QWidget* hit = top->childAt(point);
    if (!isTouchTransparent(field) || !hit || !hit->isAncestorOf(field))
        return reached;
    QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(top, point));
    settle();
    QWidget* focused = QApplication::focusWidget();
    if (focused != field && !field->isAncestorOf(focused))
        return ::testing::AssertionFailure()
               << "a tap on " << describe(field).toStdString() << " does not start editing it";
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult Driver::type(QWidget* field, const QString& text) {
    if (!field)
        return ::testing::AssertionFailure() << "no field to type into";
    if (!isShown(field))
        return ::testing::AssertionFailure() << "not shown: " << describe(field).toStdString();
    activate(field->window());
    if (auto result = startEditing(field); !result)
        return result;
    sendKeys([field] { return field; }, text);
    settle();
    return ::testing::AssertionSuccess();
}

// Where a key goes: the focused widget, else the window.
static QWidget* keyTarget(QWidget* window) {
    Driver::activate(window);
    QWidget* focused = QApplication::focusWidget();
    return focused ? focused : window;
}

void Driver::press(int key, Qt::KeyboardModifiers modifiers) const {
    QWidget* target = keyTarget(targetWindow());
    const bool backwards = key == Qt::Key_Backtab || modifiers.testFlag(Qt::ShiftModifier);
    std::optional<TabPress> tab;
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
        tab.emplace(target->window(), backwards ? "Shift+Tab" : "Tab");
    QTest::keyClick(target, Qt::Key(key), modifiers);
    settle();
}

void Driver::typeKeys(const QString& text) const {
    sendKeys([this] { return keyTarget(targetWindow()); }, text);
    settle();
}

::testing::AssertionResult Driver::tabTo(QWidget* target, bool backwards) const {
    QWidget* top = targetWindow();
    activate(top);
    QList<QWidget*> passed;
    for (QWidget* focused = QApplication::focusWidget(); focused != target;
         focused = QApplication::focusWidget()) {
        if (passed.contains(focused))
            return ::testing::AssertionFailure() << (backwards ? "Shift+Tab" : "Tab") << " never lands on "
                                                 << describe(target).toStdString();
        passed.append(focused);
        const TabPress tab(top, backwards ? "Shift+Tab" : "Tab");
        QTest::keyClick(focused ? focused : top, backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                        backwards ? Qt::ShiftModifier : Qt::NoModifier);
        settle();
    }
    return ::testing::AssertionSuccess();
}

void Driver::paste(const QString& text) const {
    QApplication::clipboard()->setText(text);
    QTest::keyClick(keyTarget(targetWindow()), Qt::Key_V, Qt::ControlModifier);
    settle();
}

int Driver::tabInAndType(QWidget* start, QWidget* field, const QString& typed) const {
    int landed = 0;
    for (const bool backwards : {false, true}) {
        start->setFocus(backwards ? Qt::BacktabFocusReason : Qt::TabFocusReason);
        settle();
        if (!tabTo(field, backwards))
            continue;
        ++landed;
        typeKeys(typed);
        paste(typed);
    }
    return landed;
}

void Driver::preedit(QWidget* field, const QString& marked) {
    QInputMethodEvent event(marked,
                            {QInputMethodEvent::Attribute(QInputMethodEvent::Cursor, int(marked.size()), 1)});
    QApplication::sendEvent(field, &event);
    settle();
}

void Driver::commit(QWidget* field, const QString& text) {
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(field, &event);
    settle();
}

void Driver::compose(QWidget* field, const QStringList& preeditSteps, const QString& committed) {
    for (const auto& step : preeditSteps)
        preedit(field, step);
    commit(field, committed);
}

QStringList Driver::toasts() {
    return ui::Toast::history();
}

QString Driver::lastToast() {
    const auto all = toasts();
    return all.isEmpty() ? QString() : all.last();
}

void Driver::clearToasts() {
    ui::Toast::clearHistory();
}

ui::Alert* Driver::alert() const {
    return ui::Alert::current(qobject_cast<ui::Window*>(targetWindow()));
}

::testing::AssertionResult Driver::tapAlertAction(const QString& title) {
    auto* shown = alert();
    if (!shown)
        return ::testing::AssertionFailure() << "no alert is showing";
    if (auto readable = overlayReadable(); !readable)
        return readable;
    if (!shown->trigger(title))
        return ::testing::AssertionFailure() << "the alert \"" << shown->title().toStdString()
                                             << "\" has no action \"" << title.toStdString() << "\"";
    settle();
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult Driver::fillAlertField(int index, const QString& text) {
    auto* shown = alert();
    if (!shown)
        return ::testing::AssertionFailure() << "no alert is showing";
    const auto fields = shown->textFields();
    if (index < 0 || index >= fields.size())
        return ::testing::AssertionFailure() << "the alert has " << fields.size() << " fields";
    fields[index]->setText(text);
    return ::testing::AssertionSuccess();
}

void Driver::advance(double seconds) {
    settle();
    // Small steps, so that work queued by one timer runs before the next one falls due.
    const double step = std::max(0.05, seconds / 400);
    for (double left = seconds; left > 1e-9; left -= step) {
        ui::RunLoop::advance(std::min(step, left));
        settle();
    }
}

void Driver::settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

bool Driver::waitFor(const std::function<bool()>& done, int timeoutMs) {
    return spinUntil(done, timeoutMs);
}

void Driver::showKeyboard(double height, double duration) const {
    const QSizeF size = targetWindow() ? QSizeF(targetWindow()->size()) : QSizeF(375, 812);
    ui::Keyboard::inject(QRectF(0, size.height() - height, size.width(), height), duration);
    settle();
}

void Driver::hideKeyboard(double duration) const {
    const QSizeF size = targetWindow() ? QSizeF(targetWindow()->size()) : QSizeF(375, 812);
    ui::Keyboard::inject(QRectF(0, size.height(), size.width(), ui::Keyboard::instance()->frame().height()),
                         duration);
    settle();
}

QString Driver::screenshot(const QString& name, QWidget* window) const {
    QWidget* target = window ? window : targetWindow();
    if (!target)
        return {};
    auto folder = qEnvironmentVariable("BRISVANE_TEST_OUTPUT");
    if (folder.isEmpty())
        folder = QStringLiteral(BRISVANE_SOURCE_DIR "/build/test-output");
    QDir().mkpath(folder);
    const auto path = folder + "/" + name + ".png";
    return target->grab().save(path) ? path : QString();
}

// The texts of an alert or sheet each in a box of their own, as tall as they need and inside the
// box that holds them: none squashed to a strip, laid over another or left outside.
static QStringList squashedTextsIn(const QWidget* overlay) {
    QList<const QWidget*> texts;
    for (const QWidget* w : overlay->findChildren<QWidget*>())
        if (isShown(w) && !Driver::textOf(w).isEmpty() &&
            (qobject_cast<const QLabel*>(w) || qobject_cast<const ui::Label*>(w)))
            texts.append(w);
    QStringList faults;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const QWidget* w = texts[i];
        if (w->width() <= 0 || w->height() <= 0)
            faults << describe(w) + " is squashed to " + QString::number(w->width()) + " × " +
                          QString::number(w->height());
        else if (const QString cut = cutOf(w); !cut.isEmpty())
            faults << describe(w) + " " + cut;
        else if (const QString out = overhangOf(w); !out.isEmpty())
            faults << describe(w) + " " + out;
        const QRect box(w->mapTo(overlay, QPoint(0, 0)), w->size());
        for (qsizetype j = i + 1; j < texts.size(); ++j) {
            const QRect other(texts[j]->mapTo(overlay, QPoint(0, 0)), texts[j]->size());
            if (box.intersects(other))
                faults << describe(w) + " lies over " + describe(texts[j]);
        }
    }
    return faults;
}

} // namespace test
