/*
 * Splits the input at its first line feed into scanned text and tab-separated user values, then
 * checks the web addresses built from them. When the text parses as a scan code, formPageAddress
 * must give either nothing or a valid http or https address. The username query item of that
 * address must decode back to the given user name. scannedPageAddress must meet the same scheme
 * rule, while makeWebURL is only run.
 */
#include "FuzzHarnesses.h"

#include "core/UrlHelpers.h"
#include "scan/ScanResult.h"

#include <QUrlQuery>

namespace fuzzharness {

namespace {

// An absent address passes; a present one must be valid and have a scheme of exactly http or
// https.
QString checkWebAddress(const char* what, const std::optional<QUrl>& address) {
    if (!address)
        return {};
    if (!address->isValid())
        return QStringLiteral("%1: an invalid address").arg(what);
    const QString scheme = address->scheme();
    if (scheme != QStringLiteral("http") && scheme != QStringLiteral("https"))
        return QStringLiteral("%1: scheme %2").arg(what, scheme);
    return {};
}

} // namespace

// The scanned text, and the user values as the rest of the input after a line feed.
QString scannedAddress(const QByteArray& bytes) {
    const qsizetype split = bytes.indexOf('\n');
    const QString text = QString::fromUtf8(split < 0 ? bytes : bytes.left(split));
    const QStringList userValues =
        split < 0 ? QStringList() : QString::fromUtf8(bytes.mid(split + 1)).split(u'\t');
    // Missing values become empty strings: with no line feed, or fewer than three tab-separated
    // fields, value() fills the rest, so "a\tb" gives a, b and an empty third value.
    const ScanUserParameters user{userValues.value(0), userValues.value(1), userValues.value(2)};

    if (const auto code = ScanResult::fromScannedText(text)) {
        const auto address = formPageAddress(*code, user);
        if (QString broken = checkWebAddress("formPageAddress", address); !broken.isNull())
            return broken;
        if (address && QUrlQuery(*address).queryItemValue(QStringLiteral("username"), QUrl::FullyDecoded) !=
                           user.username)
            return QStringLiteral("formPageAddress: the user name does not come back as it was");
    }
    if (QString broken = checkWebAddress("scannedPageAddress", scannedPageAddress(text, user));
        !broken.isNull())
        return broken;
    makeWebURL(text);
    return {};
}

} // namespace fuzzharness
