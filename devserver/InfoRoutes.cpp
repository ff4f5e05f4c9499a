#include "Accounts.h"
#include "DemoServer.h"

#include <QJsonArray>

namespace devserver {
// Named, so the routes files share one unity build without clashing.
namespace inforoutes {

// The meeting-room bookings of data/meetings.json, for a signed-in session only.
void registerInfoRoutes(DemoServer& server) {
    server.api("/noteshygl/managemeet", [&server](const ApiRequest& request) {
        if (!accounts::signedIn(server, request))
            return DemoReply(failureReply(9, QStringLiteral("账号在其他设备登录，请重新登录！")));
        return DemoReply(QJsonObject{{"code", 1},
                                     {"msg", QStringLiteral("查询成功")},
                                     {"checkitems", server.data("meetings").value("bookings").toArray()}});
    });
}

const RegisterRoutes registeredInfoRoutes(&registerInfoRoutes);

} // namespace inforoutes
} // namespace devserver
