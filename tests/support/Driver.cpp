#include "support/Driver.h"

#include "support/FakeServer.h"
#include "ui/Alert.h"
#include "ui/Button.h"
#include "ui/CollectionViewCell.h"
#include "ui/Keyboard.h"
#include "ui/Label.h"
#include "ui/RunLoop.h"
#include "ui/TableViewCell.h"
#include "ui/TextField.h"
#include "ui/Toast.h"
#include "ui/ViewController.h"
#include "ui/Window.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>

namespace test {

namespace {

bool isShown(const QWidget* w) {
    return w->isVisible() && w->window()->isVisible();
}

QString describe(const QWidget* w) {
    const auto text = Driver::textOf(w);
    return QString("%1 \"%2\"%3")
        .arg(w->metaObject()->className(), w->objectName(),
             text.isNull() ? QString() : " showing \"" + text + "\"");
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

// The widget's rectangle in its window, cut to the lists' views it scrolls in.
QRect visibleRect(const QWidget* w) {
    QRect area(w->mapTo(w->window(), QPoint(0, 0)), w->size());
    for (const QWidget* viewport : scrollViewportsOf(w))
        area &= QRect(viewport->mapTo(w->window(), QPoint(0, 0)), viewport->size());
    return area;
}

void activate(QWidget* window) {
    if (!window->isVisible())
        window->show();
    window->activateWindow();
    QApplication::setActiveWindow(window);
    Driver::settle();
}

} // namespace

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

::testing::AssertionResult Driver::everyControlReachable(QWidget* window) const {
    QWidget* top = window ? window : targetWindow();
    if (!top)
        return ::testing::AssertionFailure() << "no window";
    settle();
    QStringList faults;
    for (QWidget* w : top->findChildren<QWidget*>()) {
        if (!isControl(w) || !isShown(w) || !w->isEnabled() || isTouchTransparent(w) || isUnderModal(w) ||
            isScrolledAway(w))
            continue;
        if (auto result = reachable(w); !result)
            faults << QString::fromUtf8(result.message());
        else if (!top->rect().contains(visibleRect(w)))
            faults << describe(w) + " reaches outside the window";
    }
    if (faults.isEmpty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << faults.join('\n').toStdString();
}

::testing::AssertionResult Driver::tap(QWidget* widget) {
    if (!widget)
        return ::testing::AssertionFailure() << "nothing to tap";
    if (!isShown(widget))
        return ::testing::AssertionFailure() << "not shown: " << describe(widget).toStdString();
    QWidget* top = widget->window();
    activate(top);
    if (auto result = reachable(widget); !result)
        return result;
    const QPoint point = widget->mapTo(top, widget->rect().center());
    QWidget* hit = top->childAt(point);
    QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(top, point));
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
    for (qsizetype i = 0; i < text.size(); ++i) {
        // One key per character; a surrogate pair is one character.
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        sendKey(field, text.mid(i, length));
        i += length - 1;
    }
    settle();
    return ::testing::AssertionSuccess();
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

} // namespace test
