#include "ui/TextLimit.h"

#include <QTextBoundaryFinder>

namespace ui {
namespace {

// UTF-16 length of the first `limit` grapheme clusters, or -1 when the text has no more than that.
qsizetype cutPosition(const QString& text, int limit) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int clusters = 0;
    for (qsizetype pos = finder.toNextBoundary(); pos != -1; pos = finder.toNextBoundary()) {
        if (++clusters == limit)
            return pos < text.size() ? pos : -1;
    }
    return -1;
}

} // namespace

int TextLimit::count(const QString& text) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int clusters = 0;
    while (finder.toNextBoundary() != -1)
        ++clusters;
    return clusters;
}

QString TextLimit::truncated(const QString& text, int limit) {
    if (limit <= 0)
        return QString();
    const qsizetype cut = cutPosition(text, limit);
    return cut < 0 ? text : text.left(cut);
}

bool TextLimit::exceeds(const QString& text, int limit) {
    return limit >= 1 && cutPosition(text, limit) >= 0;
}

} // namespace ui
