/*
 * Wraps a text view so its text stays within a character limit, keeps an "n/limit" counter in
 * step, and turns Return into the end of editing. The view's should-change hook sends every edit
 * through shouldChange, which judges the view's already-changed text against accepted_, the last
 * text that was allowed.
 */
#include "forms/common/CountedTextView.h"

#include "core/ToastHelpers.h"
#include "ui/Label.h"
#include "ui/Style.h"
#include "ui/TextView.h"
#include "ui/ViewController.h"

namespace {

const QColor kCountedTextGrey(200, 200, 200);

} // namespace

CountedTextView::CountedTextView(ui::TextView* view, ui::ViewController* screen, int limit,
                                 const QString& placeholder)
    : view_(view), screen_(screen), limit_(limit), accepted_(view->text()) {
    view->setBorder(0.5, ui::Style::lightGray());
    view->setCornerRadius(5);
    view->setPlaceholder(placeholder);
    view->setPlaceholderColor(kCountedTextGrey);
    view->counterLabel()->setTextColor(kCountedTextGrey);
    showCount(int(accepted_.size()));
    view->setShouldChangeText(
        [this](int, int, const QString& replacement) { return shouldChange(replacement); });
}

void CountedTextView::setText(const QString& text) {
    if (!view_)
        return;
    view_->setText(text);
    accepted_ = text;
    showCount(int(text.size()));
}

void CountedTextView::showCount(int length) {
    if (view_)
        view_->counterLabel()->setText(QStringLiteral("%1/%2").arg(length).arg(limit_));
}

// The view already shows the change; `accepted_` is the text before it.
bool CountedTextView::shouldChange(const QString& replacement) {
    // Return is never inserted: returning false keeps it out of the text.
    if (replacement == QStringLiteral("\n")) {
        if (onReturn_)
            onReturn_();
        view_->resignFirstResponder(true);
        return false;
    }
    // Measured in UTF-16 units, so a character outside the basic plane counts as two.
    const int newLength = int(view_->text().size());
    if (newLength <= limit_) {
        accepted_ = view_->text();
        showCount(newLength);
        return true;
    }
    if (screen_)
        showToast(screen_, QStringLiteral("已到字数限制"));
    // For example, with limit 5, accepted "abcd" and typed "xyz", the text becomes "abcdxyz",
    // which is cut to "abcdx".
    QString cut = (accepted_ + replacement).left(limit_);
    // A trailing lone high surrogate is dropped so the cut never splits a surrogate pair.
    if (!cut.isEmpty() && cut.back().isHighSurrogate())
        cut.chop(1);
    view_->updateText(cut);
    accepted_ = cut;
    showCount(limit_);
    return false;
}
