#pragma once

#include <QByteArray>

namespace ui {
class Storyboard;
}

// The storyboard every screen that is not built in code comes from, by identifier.
ui::Storyboard& mainStoryboard();

// The 16 fixed bytes of the padlock exchange, from the setting "padlock/static_bytes" (32 hex
// digits). Read once; callers work on a copy.
const QByteArray& bluetoothLockStaticBytes();
