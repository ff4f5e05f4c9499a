#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// Black-on-white code pictures for the my-code screen.

// A QR code of `text` filling a `side` x `side` square, with `logo` (when given) drawn over its
// centre at `logoSize`. Uses the highest error correction, so the covered centre still reads.
// A null image when the text cannot be encoded.
QImage makeQrImage(const QString& text, int side, const QImage& logo = {}, QSize logoSize = {30, 30});

// A Code 128 barcode of `text` at `size`. A null image when the text cannot be encoded.
QImage makeCode128Image(const QString& text, QSize size);
