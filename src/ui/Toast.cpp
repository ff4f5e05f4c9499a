/*
 * Shows a plain-text message centred over a view, records each shown text in a process-wide list,
 * and fades the toast out after the given seconds. A toast is a direct child QLabel found by its
 * object name; one marked closing is already fading and no longer counts as shown. show builds,
 * sizes and centres the label, tells FocusStart a cover came, then schedules fadeOut on the run
 * loop; the fade's end deletes the label later and passes its parent to FocusStart::returnToField.
 */
#include "ui/Toast.h"

#include "ui/FocusStart.h"
#include "ui/RunLoop.h"
#include "ui/Style.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPointer>

namespace ui {
namespace {

constexpr double fadeSeconds = 0.2;
constexpr int maxWidthPercent = 80;
const char* toastName = "toast";

QStringList& historyList() {
    static QStringList list;
    return list;
}

QLabel* findToast(QWidget* view) {
    for (auto* child :
         view->findChildren<QLabel*>(QString::fromLatin1(toastName), Qt::FindDirectChildrenOnly)) {
        if (!child->property("closing").toBool())
            return child;
    }
    return nullptr;
}

void fadeOut(QLabel* label) {
    // The guard lets the animation's callbacks do nothing once the label is gone, for instance
    // deleted by a newer toast.
    QPointer<QLabel> guard(label);
    label->setProperty("closing", true);
    auto* effect = new QGraphicsOpacityEffect(label);
    label->setGraphicsEffect(effect);
    animate(
        fadeSeconds,
        [guard, effect](double t) {
            if (guard)
                effect->setOpacity(1.0 - t);
        },
        [guard] {
            if (!guard)
                return;
            guard->deleteLater();
            FocusStart::returnToField(guard->parentWidget());
        },
        label);
}

// One line as wide as the text; text wider than `maxWidth` wraps at that width.
void fitToText(QLabel* label, int maxWidth) {
    label->ensurePolished();
    const QSize oneLine = label->sizeHint();
    if (oneLine.width() <= maxWidth) {
        label->resize(oneLine);
        return;
    }
    label->setWordWrap(true);
    label->resize(maxWidth, label->heightForWidth(maxWidth));
}

} // namespace

void Toast::show(QWidget* view, const QString& text, double seconds) {
    if (!view)
        return;
    historyList().append(text);
    // A toast already fading is left to finish; only the live one is deleted at once.
    if (QLabel* old = findToast(view))
        delete old;

    auto* label = new QLabel(view);
    label->setObjectName(QString::fromLatin1(toastName));
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setAlignment(Qt::AlignCenter);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setFont(Style::systemFont(15));
    label->setStyleSheet(QStringLiteral("QLabel{background:rgba(0,0,0,204);color:white;border-radius:10px;"
                                        "padding:10px;}"));
    // The width is capped at 80% of the view: in a 400-wide view, text wider than 320 wraps at
    // 320.
    fitToText(label, view->width() * maxWidthPercent / 100);
    label->move((view->width() - label->width()) / 2, (view->height() - label->height()) / 2);
    label->show();
    label->raise();
    FocusStart::coverCame(view);

    QPointer<QLabel> guard(label);
    RunLoop::after(
        seconds,
        [guard] {
            if (guard)
                fadeOut(guard);
        },
        label);
}

QStringList Toast::history() {
    return historyList();
}
void Toast::clearHistory() {
    historyList().clear();
}

QString Toast::showing(QWidget* view) {
    QLabel* label = view ? findToast(view) : nullptr;
    return label ? label->text() : QString();
}

} // namespace ui
