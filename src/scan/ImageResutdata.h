#pragma once

// The reply of a photo upload, `ImageResutdata`, is declared with the account records of core
// (its "code" is read as the reply dispatcher reads it, so one reply is never both an answer and
// a failure).
#include "core/AccountModel.h"

#include <QJsonObject>

#include <optional>

std::optional<ImageResutdata> convertJSONToImageResutdata(const QJsonObject& reply);
