#pragma once

#include "core/JsonModel.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

// One person of the staff lists as the server sends it (and as the agent picker's cache keeps it).
// A value that is present but not text fails the record, and with it the whole list.
struct AddressBook {
    std::optional<QString> company; // "ou1"
    std::optional<QString> name;    // "username"
    std::optional<QString> number;  // "jobnumber"
    std::optional<QString> dept;    // "ou2"

    static auto fields() {
        return std::tuple{jsonField("username", &AddressBook::name),
                          jsonField("jobnumber", &AddressBook::number),
                          jsonField("ou1", &AddressBook::company), jsonField("ou2", &AddressBook::dept)};
    }

    // The fields that have a value, under their keys.
    QJsonObject toJson() const;
};

std::optional<QList<AddressBook>> convertJSONToAddressBookArray(const QJsonValue& value);
QJsonArray addressBookArrayToJson(const QList<AddressBook>& records);
