#pragma once

#include <QMap>
#include <QString>
#include <QUrl>

#include <optional>

// The query of `url` as key -> value. Pieces are split at "&" and then at every "="; a piece that
// does not give exactly one key and one value is skipped. Keys stay as written; values are
// percent-decoded ("+" stays a plus sign). A later key replaces an earlier one.
QMap<QString, QString> parseURLQuery(const QUrl& url);

// The web address for `text`: "http://" is put in front when there is no "://"; when the text is
// still no valid address, everything after "://" is percent-encoded as a query component would be.
// Nothing when even that does not parse.
std::optional<QUrl> makeWebURL(const QString& text);

// `address` with the signed-in user's name, company and department added to its query as
// "username", "ou1" and "ou2", each value fully encoded ("+", "&" and "=" included), before any
// fragment; a "?" is put in when the address has no query.
QString addressWithUserValues(const QString& address);
