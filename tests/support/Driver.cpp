#include "support/Driver.h"

#include "support/FakeServer.h"
#include "ui/Alert.h"
#include "ui/Button.h"
#include "ui/Keyboard.h"
#include "ui/Label.h"
#include "ui/RunLoop.h"
#include "ui/TextField.h"
#include "ui/Toast.h"
#include "ui/Window.h"

#include <QAbstractButton>
#include <QApplication>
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

::testing::AssertionResult Driver::tap(QWidget* widget) {
    if (!widget)
        return ::testing::AssertionFailure() << "nothing to tap";
    if (!isShown(widget))
        return ::testing::AssertionFailure() << "not shown: " << describe(widget).toStdString();
    QWidget* top = widget->window();
    activate(top);
    const QPoint point = widget->mapTo(top, widget->rect().center());
    QWidget* hit = top->childAt(point);
    if (!hit)
        hit = top;
    if (hit != widget && !widget->isAncestorOf(hit))
        return ::testing::AssertionFailure()
               << describe(widget).toStdString() << " is covered by " << describe(hit).toStdString();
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

::testing::AssertionResult Driver::type(QWidget* field, const QString& text) {
    if (!field)
        return ::testing::AssertionFailure() << "no field to type into";
    if (!isShown(field))
        return ::testing::AssertionFailure() << "not shown: " << describe(field).toStdString();
    activate(field->window());
    field->setFocus(Qt::MouseFocusReason);
    settle();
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
