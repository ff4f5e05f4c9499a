/*
 * Serialises staff records back to JSON under the same keys that fields() reads, one object per
 * record.
 */
#include "approvers/AddressBook.h"

QJsonObject AddressBook::toJson() const {
    QJsonObject object;
    // Absent fields are left out of the object rather than written as null, so only present values
    // reach the JSON.
    const auto put = [&object](const char* key, const std::optional<QString>& value) {
        if (value)
            object.insert(QLatin1String(key), *value);
    };
    put("username", name);
    put("jobnumber", number);
    put("ou1", company);
    put("ou2", dept);
    return object;
}

std::optional<QList<AddressBook>> convertJSONToAddressBookArray(const QJsonValue& value) {
    return convertJSONToModelArray<AddressBook>(value);
}

QJsonArray addressBookArrayToJson(const QList<AddressBook>& records) {
    QJsonArray array;
    for (const AddressBook& record : records)
        array.append(record.toJson());
    return array;
}
