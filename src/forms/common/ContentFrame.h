#pragma once

#include <QRect>

namespace ui {
class ViewController;
}

// The part of a workflow screen's view below the status and navigation bars, which lie over the
// view's top.
QRect contentFrame(const ui::ViewController* screen);
