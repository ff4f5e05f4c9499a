/*
 * Gives access to the main storyboard, and decodes the padlock's fixed bytes from 32 hex digits in
 * the configuration into a 16-byte array, read once and kept for the run.
 */
#include "core/AppConstants.h"

#include "ui/Config.h"
#include "ui/Storyboard.h"

ui::Storyboard& mainStoryboard() {
    return ui::Storyboard::main();
}

const QByteArray& bluetoothLockStaticBytes() {
    static const QByteArray bytes = [] {
        const QByteArray hex = ui::Config::shared().value("padlock/static_bytes").toLatin1();
        QByteArray value = QByteArray::fromHex(hex);
        if (value.size() != 16) {
            qWarning("padlock/static_bytes is not 16 bytes of hex; using zeros");
            value = QByteArray(16, '\0');
        }
        return value;
    }();
    return bytes;
}
