/*
 * Loads the device plugin on the first call and keeps the cast result, null included, for every
 * later call.
 */
#include "ui/DeviceLibrary.h"

#include "ui/PluginLoading.h"

namespace ui {

DeviceLibrary* deviceLibrary() {
    static DeviceLibrary* const library =
        qobject_cast<DeviceLibrary*>(loadPluginBesideApp("brisvane_devices"));
    return library;
}

} // namespace ui
