/*
 * Loads the staff list either from a per-server record cache or from the server. When
 * `isloadcached` is set, a readable cached array is shown and the server is not asked. A missing
 * entry, one that does not parse, or one that is not an array falls through to the server. Each
 * server answer is written to the cache before the lists are built. The right button hands the
 * picks to the delegate and closes.
 */
#include "approvers/AgentKYPViewController.h"

#include "core/ApiRequest.h"
#include "ui/RecordCache.h"

#include <QJsonArray>
#include <QJsonDocument>

AgentKYPViewController::AgentKYPViewController(QWidget* parent)
    : AddressListViewController(QStringLiteral("/main/allHREmployee"), 180, parent),
      cache_(ui::RecordCache::create(cacheName, baseURL())) {
    setObjectName(QStringLiteral("AgentKYPViewController"));
}

AgentKYPViewController::~AgentKYPViewController() = default;

// Reads through cache_ without a null check, so callers must check the cache first, as
// loadAddressBook does.
std::optional<QList<AddressBook>> AgentKYPViewController::cachedRecords() {
    const std::optional<QByteArray> bytes = cache_->read(cacheKey);
    if (!bytes)
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(*bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return std::nullopt;
    return convertJSONToAddressBookArray(document.array());
}

void AgentKYPViewController::keep(const QList<AddressBook>& records) {
    if (!cache_)
        return;
    cache_->write(cacheKey, QJsonDocument(addressBookArrayToJson(records)).toJson(QJsonDocument::Compact));
}

void AgentKYPViewController::loadAddressBook() {
    if (isloadcached && !cache_) {
        qCDebug(lcApiData) << "Using cached address book data";
        buildLists({});
        return;
    }
    if (isloadcached) {
        if (const std::optional<QList<AddressBook>> records = cachedRecords()) {
            qCDebug(lcApiData) << "Using cached address book data";
            buildLists(*records);
            return;
        }
    }
    // The QPointer turns a reply that arrives after the screen is destroyed into a no-op.
    QPointer<AgentKYPViewController> self(this);
    loadData(path(), [self](const QList<AddressBook>& records) {
        if (!self)
            return;
        // Each fresh answer replaces the cached copy, so the next cached load shows it.
        self->keep(records);
        self->buildLists(records);
    });
}

void AgentKYPViewController::rightBarButtonClick() {
    // Picks are joined with commas, e.g. ["a", "b"] becomes "a,b", and a missing typeflag goes
    // back as empty text. The screen closes whether or not a delegate is set.
    if (delegate)
        delegate->didPickAgents(selectednumbers.join(QLatin1Char(',')), typeflag.value_or(QString()));
    closeScreen(true);
}
