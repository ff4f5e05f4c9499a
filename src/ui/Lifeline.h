#pragma once

#include <QObject>
#include <QPointer>

namespace ui {

// The context object of a widget's connections to senders that outlive it: the keyboard, the
// application, the window. Qt cuts a receiver's connections only in ~QObject, after ~QWidget has
// cleared the focus and deleted the widget's layout and children; a signal set off meanwhile (a
// focused field that goes moves the focus and hides the keyboard panel) would reach a widget that
// is half destroyed. The widget holds a lifeline and ends it first thing in its destructor.
class Lifeline {
public:
    // A lifeline that also ends with `outer` (the context of a lifeline it depends on, such as that
    // of the screen whose views the connections act on).
    explicit Lifeline(QObject* outer = nullptr) : context_(new QObject(outer)) {}
    ~Lifeline() { end(); }
    Lifeline(const Lifeline&) = delete;
    Lifeline& operator=(const Lifeline&) = delete;

    // What such connections name as their context; null once the lifeline has ended.
    QObject* context() const { return context_; }
    // Cuts every connection made with the context.
    void end() { delete context_.data(); }

private:
    QPointer<QObject> context_;
};

} // namespace ui
