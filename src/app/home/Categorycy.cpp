/*
 * Reads the home category tiles from a JSON file and decodes them into Categorycy values through
 * the field table the struct declares.
 */
#include "app/home/Categorycy.h"

#include <QDebug>
#include <QFile>
#include <QJsonDocument>

std::optional<QList<Categorycy>> readCategories(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << "JSON File Fetch Failed";
        return std::nullopt;
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    std::optional<QList<Categorycy>> tiles;
    // A parse error or a top-level value that is not an array leaves tiles empty, so both end in
    // the decode warning and nothing.
    if (error.error == QJsonParseError::NoError && document.isArray())
        tiles = convertJSONToModelArray<Categorycy>(document.array());
    if (!tiles)
        qWarning().noquote() << "JSON Decode Failed";
    return tiles;
}
