#pragma once

#include "core/JsonModel.h"

#include <QString>

#include <optional>

// The reply of a photo upload. "code" is read as the reply dispatcher reads it (number or decimal
// text), so one reply is never both an answer and a failure.
struct ImageResutdata {
    std::optional<bool> success;
    std::optional<QString> filePath;
    std::optional<QString> fileName;
    std::optional<QString> fileType;
    std::optional<QString> httpurl;
    std::optional<QString> token;
    std::optional<QString> msg;
    std::optional<qint64> code;

    static auto fields() {
        return std::tuple{jsonField("success", &ImageResutdata::success),
                          jsonField("filePath", &ImageResutdata::filePath),
                          jsonField("fileName", &ImageResutdata::fileName),
                          jsonField("fileType", &ImageResutdata::fileType),
                          jsonField("httpurl", &ImageResutdata::httpurl),
                          jsonField("token", &ImageResutdata::token),
                          jsonField("msg", &ImageResutdata::msg),
                          jsonField("code", &ImageResutdata::code, readReplyCode)};
    }
};

std::optional<ImageResutdata> convertJSONToImageResutdata(const QJsonObject& reply);
