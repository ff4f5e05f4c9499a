#include "DemoServer.h"

namespace devserver {
namespace {

// The published version comes from data/version.json; its number is the current build, so the app
// sees itself as up to date.
void registerVersionRoutes(DemoServer& server) {
    server.api("/main/QueryVersion", [&server](const ApiRequest&) {
        const auto version = server.data("version").value("version").toObject();
        return QJsonObject{{"code", 1}, {"msg", QStringLiteral("查询成功")}, {"version", version}};
    });
}

const RegisterRoutes registeredVersionRoutes(&registerVersionRoutes);

} // namespace
} // namespace devserver
