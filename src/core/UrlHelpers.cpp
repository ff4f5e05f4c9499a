/*
 * Parses and builds web addresses with hand-written percent-encoding rules. parseURLQuery splits a
 * query and decodes its values with percentDecoded. makeWebURL checks text with strictUrl; on
 * failure it escapes the part after "://" with encodeForQuery and checks again.
 * addressWithUserValues appends the shared user's values through QUrlQuery.
 */
#include "core/UrlHelpers.h"

#include "core/User.h"

#include <QStringDecoder>
#include <QStringList>
#include <QUrlQuery>

namespace {

bool isHex(QChar c) {
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

bool isUnreserved(char16_t c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'-' ||
           c == u'.' || c == u'_' || c == u'~';
}

bool isSubDelimiter(char16_t c) {
    return QStringView(u"!$&'()*+,;=").contains(QChar(c));
}

// Characters a query component may hold as they are.
bool isQueryAllowed(char16_t c) {
    // Unreserved characters, sub-delimiters and ':', '@', '/', '?'. Anything else, including '#',
    // '%' and space, is escaped by encodeForQuery.
    return isUnreserved(c) || isSubDelimiter(c) || QStringView(u":@/?").contains(QChar(c));
}

// Percent-decodes `text`; nothing when a "%" is not followed by two hex digits or the bytes are
// not UTF-8.
std::optional<QString> percentDecoded(const QString& text) {
    // Runs between escapes are converted whole: no allocation per character.
    QByteArray bytes;
    bytes.reserve(text.size());
    qsizetype run = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) != u'%')
            continue;
        // A '%' in the last two positions or followed by a non-hex digit rejects the whole text,
        // as in "ab%4" or "%zz".
        if (i + 2 >= text.size() || !isHex(text.at(i + 1)) || !isHex(text.at(i + 2)))
            return std::nullopt;
        bytes.append(QStringView(text).mid(run, i - run).toUtf8());
        // Each escape becomes one raw byte; multibyte characters are rebuilt only by the UTF-8
        // decode below, so "%C3%A9" gives one character.
        bytes.append(char(QStringView(text).mid(i + 1, 2).toUInt(nullptr, 16)));
        i += 2;
        run = i + 1;
    }
    bytes.append(QStringView(text).mid(run).toUtf8());
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // Bytes that are not valid UTF-8 set the decoder's error flag, which turns into nothing.
    QString decoded = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return decoded;
}

// A strict address: printable ASCII of the URL character set only, every "%" a full escape.
bool isStrictAddress(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c == u'%') {
            if (i + 2 >= text.size() || !isHex(text.at(i + 1)) || !isHex(text.at(i + 2)))
                return false;
            continue;
        }
        if (!isUnreserved(c) && !isSubDelimiter(c) && !QStringView(u":/?#[]@").contains(QChar(c)))
            return false;
    }
    return QUrl(text, QUrl::StrictMode).isValid();
}

std::optional<QUrl> strictUrl(const QString& text) {
    if (!isStrictAddress(text))
        return std::nullopt;
    return QUrl(text, QUrl::StrictMode);
}

QString encodeForQuery(const QString& text) {
    static const char hex[] = "0123456789ABCDEF";
    QString out;
    const QByteArray utf8 = text.toUtf8();
    for (const char byte : utf8) {
        const auto b = static_cast<unsigned char>(byte);
        // Works on UTF-8 bytes, so a non-ASCII character becomes one escape per byte, and a space
        // becomes "%20" with upper-case hex.
        if (b < 0x80 && isQueryAllowed(b)) {
            out.append(QChar(b));
        } else {
            out.append(u'%');
            out.append(QChar(hex[b >> 4]));
            out.append(QChar(hex[b & 0x0F]));
        }
    }
    return out;
}

} // namespace

QMap<QString, QString> parseURLQuery(const QUrl& url) {
    QMap<QString, QString> result;
    if (!url.hasQuery())
        return result;
    const QString query = url.query(QUrl::FullyEncoded);
    for (const QString& piece : query.split(u'&', Qt::SkipEmptyParts)) {
        // Because empty parts are skipped, "a==1" still gives key "a" and value "1", while "a=",
        // "=1" and "a=1=2" are dropped.
        const QStringList parts = piece.split(u'=', Qt::SkipEmptyParts);
        if (parts.size() != 2)
            continue;
        // A value that fails to decode is kept as written rather than losing its key.
        result.insert(parts[0], percentDecoded(parts[1]).value_or(parts[1]));
    }
    return result;
}

std::optional<QUrl> makeWebURL(const QString& input) {
    const QString separator = QStringLiteral("://");
    const QString text = input.contains(separator) ? input : QStringLiteral("http://") + input;
    if (auto url = strictUrl(text))
        return url;
    // Only the part after the first "://" is escaped, so the scheme stays as it is; a '%' already
    // there becomes "%25".
    const qsizetype split = text.indexOf(separator) + separator.size();
    return strictUrl(text.left(split) + encodeForQuery(text.mid(split)));
}

QString addressWithUserValues(const QString& address) {
    const User& user = User::shared();
    QUrl url(address);
    QUrlQuery query(url);
    // Values reach QUrlQuery already percent-encoded, so '&', '=' and '+' in a user value stay
    // escapes instead of splitting the query. An absent value is added as empty.
    const auto add = [&query](const QString& key, const std::optional<QString>& value) {
        // An empty value still reads "key=": the query keeps a null value as a bare "key".
        QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(value.value_or(QString())));
        query.addQueryItem(key, encoded.isNull() ? QStringLiteral("") : encoded);
    };
    add(QStringLiteral("username"), user.username());
    add(QStringLiteral("ou1"), user.ou1());
    add(QStringLiteral("ou2"), user.ou2());
    url.setQuery(query);
    return url.toString(QUrl::FullyEncoded);
}
