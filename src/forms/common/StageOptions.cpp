/*
 * Flattens the stage resource into one picker list: each stage object adds an hour item, followed
 * by items for its grade objects. Entries that are not objects are skipped.
 */
#include "forms/common/StageOptions.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Non-string members, numbers included, read as empty text.
QString textMember(const QJsonObject& object, const char* key) {
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isString() ? value.toString() : QString();
}

} // namespace

QList<ui::PickerItem> loadStageOptions(const QString& resource) {
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    const QJsonValue hours = document.object().value(QLatin1String("GetStageInfoDto"));
    // A file that is not a JSON object, or has no "GetStageInfoDto" array, gives no items.
    if (!document.isObject() || !hours.isArray())
        return {};
    QList<ui::PickerItem> items;
    for (const QJsonValue& hourValue : hours.toArray()) {
        if (!hourValue.isObject())
            continue;
        const QJsonObject hour = hourValue.toObject();
        const QString hourName = textMember(hour, "Name");
        // For example, an hour {"StageID": "1", "Name": "8"} adds ("1", "8", "-1", "").
        items.append({textMember(hour, "StageID"), hourName, QStringLiteral("-1"), QString()});
        const QJsonValue minutes = hour.value(QLatin1String("GetGradeInfoDto"));
        if (!minutes.isArray())
            continue;
        for (const QJsonValue& minuteValue : minutes.toArray()) {
            if (!minuteValue.isObject())
                continue;
            const QJsonObject minute = minuteValue.toObject();
            // A minute {"GradeID": "g", "Name": "30", "StageID": "1"} under that hour adds ("g",
            // "30", "1", "8"); its hour name becomes the fourth value.
            items.append({textMember(minute, "GradeID"), textMember(minute, "Name"),
                          textMember(minute, "StageID"), hourName});
        }
    }
    return items;
}
