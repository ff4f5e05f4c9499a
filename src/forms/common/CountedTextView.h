#pragma once

#include <QPointer>
#include <QString>

#include <functional>

namespace ui {
class TextView;
class ViewController;
} // namespace ui

// A text box of at most `limit` characters, as the storyboard-laid workflow forms have them: a
// grey placeholder, a grey "n/limit" counter in its corner, Return ends editing instead of
// entering a line break, and typing past the limit shows "已到字数限制", appends the typed text at
// the end and cuts the whole to the limit (never inside a character).
class CountedTextView {
public:
    CountedTextView(ui::TextView* view, ui::ViewController* screen, int limit, const QString& placeholder);

    // Writes a text of at most `limit` characters (a picked value, say) with its count.
    void setText(const QString& text);
    // Runs when Return ends the editing.
    void setOnReturn(std::function<void()> onReturn) { onReturn_ = std::move(onReturn); }

private:
    bool shouldChange(const QString& replacement);
    void showCount(int length);

    QPointer<ui::TextView> view_;
    QPointer<ui::ViewController> screen_;
    int limit_;
    QString accepted_; // the text before the change under way
    std::function<void()> onReturn_;
};
