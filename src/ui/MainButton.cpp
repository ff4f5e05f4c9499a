/*
 * Turns Return or Enter in chosen widgets into a tap on a button, through one event filter per
 * button that is parented to the button.
 */
#include "ui/MainButton.h"

#include "ui/Button.h"

#include <QKeyEvent>

namespace ui {

MainButton::MainButton(Button* button) : QObject(button), button_(button) {}

void MainButton::pressOnReturn(Button* button, const QList<QWidget*>& sources) {
    // A second call for the same button reuses its filter, so one keypress never taps twice.
    auto* main = button->findChild<MainButton*>(QString(), Qt::FindDirectChildrenOnly);
    if (!main)
        main = new MainButton(button);
    for (QWidget* source : sources)
        source->installEventFilter(main);
}

bool MainButton::eventFilter(QObject*, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return false;
    // Holding the key taps once. The key is swallowed either way, so the field never acts on it.
    if (!key->isAutoRepeat())
        button_->tap();
    return true;
}

} // namespace ui
