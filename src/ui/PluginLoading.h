#pragma once

#include <QLibrary>
#include <QObject>

#include <type_traits>

namespace ui {

// The root object of the plugin `name` (a library file without prefix or suffix), looked for beside
// the app and, for the test programs, in the app's folder beside theirs; null when it cannot be
// loaded. A loaded plugin stays for the rest of the run.
QObject* loadPluginBesideApp(const char* name);

// Points `function` at the C function `name` of a system library loaded on first use; false when
// the library cannot be loaded or lacks it.
template <class Function> bool resolveCall(QLibrary& library, Function& function, const char* name) {
    static_assert(std::is_pointer_v<Function>);
    function = reinterpret_cast<Function>(library.resolve(name));
    return function != nullptr;
}

} // namespace ui
