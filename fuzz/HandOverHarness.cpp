#include "FuzzHarnesses.h"

#include "app/AppDelegate.h"
#include "core/UrlHelpers.h"

namespace fuzzharness {

// The host is read from the raw text; the query as the hand-over reads it.
QString handOverUrl(const QByteArray& bytes) {
    const QString address = QString::fromUtf8(bytes);
    const QString host = AppDelegate::rawHost(address);
    for (QChar c : {u'/', u'?', u'#', u'@'})
        if (host.contains(c))
            return QStringLiteral("a host holding %1: %2").arg(c).arg(host);
    parseURLQuery(QUrl(address));
    parseURLQuery(QUrl(address, QUrl::StrictMode));
    return {};
}

} // namespace fuzzharness
