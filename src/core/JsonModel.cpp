/*
 * Field readers that defer to AppResponse::readCode, and the data-error message that model
 * delivery reports.
 */
#include "core/JsonModel.h"

#include "core/AppResponse.h"
#include "core/ModelReply.h"

// On failure `out` keeps its previous value.
bool readReplyCode(const QJsonValue& value, qint64& out) {
    const auto code = AppResponse::readCode(value);
    if (code)
        out = *code;
    return code.has_value();
}

bool readReplyCode(const QJsonValue& value, std::optional<qint64>& out) {
    out = AppResponse::readCode(value);
    return out.has_value();
}

QString dataErrorMessage() {
    return QStringLiteral("数据错误!!!");
}
