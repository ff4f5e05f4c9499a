#pragma once

#include <QColor>
#include <QString>

namespace ui {

// The look of a QR scanner screen's scan window.
struct ScanStyle {
    // How far the window's centre sits above the centre of the view.
    double centerUpOffset = 44;
    // Distance of the window from the left and right edges of the view (the window is square).
    double xScanRetangleOffset = 60;
    // The line that sweeps the window, an image by name.
    QString animationImage = QStringLiteral("scan/qrcode_scan_light_blue");
    QColor colorAngle = QColor(0, 194, 90);
    QColor colorRetangleLine = QColor(255, 255, 255, 160);
    // The dimming outside the window.
    QColor notRecoginitonArea = QColor(0, 0, 0, 128);
};

} // namespace ui
