/*
 * Converts a photo upload reply's JSON object into an optional ImageResutdata record.
 */
#include "scan/ImageResutdata.h"

std::optional<ImageResutdata> convertJSONToImageResutdata(const QJsonObject& reply) {
    return convertJSONToModel<ImageResutdata>(reply);
}
