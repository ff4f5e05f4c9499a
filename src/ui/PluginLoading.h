#pragma once

#include <QObject>

namespace ui {

// The root object of the plugin `name` (a library file without prefix or suffix), looked for beside
// the app and, for the test programs, in the app's folder beside theirs; null when it cannot be
// loaded. A loaded plugin stays for the rest of the run.
QObject* loadPluginBesideApp(const char* name);

} // namespace ui
