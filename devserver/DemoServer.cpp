/*
 * Implements the demo server on cpp-httplib: each HTTP request becomes an `ApiRequest`, is sent to
 * a handler by path prefix, and its `DemoReply` is written back. The flow runs from `answer` in
 * `installHttpHandlers` through `readBody` (an incomplete body gets 413) and `parseRequest` (a
 * body that cannot be read gets 400) into `handle`. `handle` picks a route table by prefix, strips
 * the prefix and runs the handler under a mutex. Route groups collect in a static registry through
 * `RegisterRoutes` objects, and all of them run in the constructor. Demo data files are read
 * lazily and cached, and `replaceData` overwrites that cache.
 */
#include "DemoServer.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QtDebug>

#include <httplib.h>

namespace devserver {

namespace {

const QString malformedMessage = QStringLiteral("请求数据格式错误");

// Numbers are written with 17 significant digits: 3 gives "3" and 0.1 gives "0.10000000000000001".
// Null or missing values give empty text.
QString jsonText(const QJsonValue& value) {
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Double:
        return QString::number(value.toDouble(), 'g', 17);
    case QJsonValue::Bool:
        return value.toBool() ? "true" : "false";
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    default:
        return {};
    }
}

std::optional<QString> strictUtf8(const QByteArray& bytes) {
    // A broken or cut-off sequence does not survive the round trip.
    const QString text = QString::fromUtf8(bytes);
    // A lone 0xC3 byte, for example, decodes to U+FFFD, which encodes back as three bytes, so the
    // comparison fails.
    if (text.toUtf8() != bytes)
        return std::nullopt;
    return text;
}

bool hasValidEscapes(const QByteArray& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != '%')
            continue;
        // "%" must be followed by two hex digits: "%4" at the end or "%zz" is refused.
        if (i + 2 >= text.size() || !isxdigit(uchar(text[i + 1])) || !isxdigit(uchar(text[i + 2])))
            return false;
        // Skips the two digits, so the "25" in "%25" is not checked again.
        i += 2;
    }
    return true;
}

// Form fields into `params`; false when an escape or the UTF-8 inside is broken.
bool readForm(const QByteArray& body, QJsonObject& params) {
    // Checked once over the whole body, before it is split into fields.
    if (!hasValidEscapes(body))
        return false;
    for (const auto& item : body.split('&')) {
        // Empty items, as in "a=1&&b=2", are skipped.
        if (item.isEmpty())
            continue;
        // Without "=", `left(-1)` returns the whole item as the key and the value is empty.
        const auto eq = item.indexOf('=');
        // "+" is turned into a space before percent-decoding, so "%2B" still decodes to a literal
        // plus.
        auto key = strictUtf8(QByteArray::fromPercentEncoding(QByteArray(item.left(eq)).replace('+', ' ')));
        auto value = strictUtf8(
            eq < 0 ? QByteArray()
                   : QByteArray::fromPercentEncoding(QByteArray(item.mid(eq + 1)).replace('+', ' ')));
        if (!key || !value)
            return false;
        // A repeated key keeps its last value.
        params.insert(*key, *value);
    }
    return true;
}

struct RawRequest {
    QByteArray body;
    QList<Upload> parts;
    bool complete = true; // false when the body was cut off or over the limit
};

RawRequest readBody(const httplib::Request& req, const httplib::ContentReader* reader) {
    RawRequest raw;
    // With no reader (GET and DELETE), httplib has already read the whole body into `req.body`.
    if (!reader) {
        raw.body = QByteArray::fromStdString(req.body);
    } else if (req.is_multipart_form_data()) {
        // Each part header starts a new `Upload`, and the data chunks that follow are added to the
        // most recent one.
        raw.complete = (*reader)(
            [&](const httplib::MultipartFormData& file) {
                raw.parts.append({QString::fromStdString(file.name), QString::fromStdString(file.filename),
                                  QString::fromStdString(file.content_type), QByteArray()});
                return true;
            },
            [&](const char* data, size_t length) {
                // Guards against data arriving before any part header.
                if (!raw.parts.isEmpty())
                    raw.parts.last().content.append(data, qsizetype(length));
                return true;
            });
    } else {
        raw.complete = (*reader)([&](const char* data, size_t length) {
            raw.body.append(data, qsizetype(length));
            return true;
        });
    }
    return raw;
}

// Builds what a route sees; nullopt when the body cannot be read as its content type says.
std::optional<ApiRequest> parseRequest(const httplib::Request& req, const RawRequest& raw) {
    ApiRequest request;
    request.method = QString::fromStdString(req.method);
    request.path = QString::fromStdString(req.path);
    for (const auto& [key, value] : req.headers)
        request.headers.append({QString::fromStdString(key), QString::fromStdString(value)});
    // Query parameters go in first, so a body field with the same name replaces them.
    for (const auto& [key, value] : req.params)
        request.params.insert(QString::fromStdString(key), QString::fromStdString(value));

    // Lowercased, so the type is matched regardless of case.
    const auto contentType = QString::fromStdString(req.get_header_value("Content-Type")).toLower();
    if (contentType.startsWith("application/json")) {
        QJsonParseError error;
        const auto doc = QJsonDocument::fromJson(raw.body, &error);
        // Only a JSON object is accepted; an array or scalar body is refused.
        if (error.error != QJsonParseError::NoError || !doc.isObject())
            return std::nullopt;
        const auto object = doc.object();
        for (auto it = object.begin(); it != object.end(); ++it)
            request.params.insert(it.key(), it.value());
    } else if (contentType.startsWith("multipart/form-data")) {
        for (const auto& part : raw.parts) {
            // Parts with a file name go to `files`, not `params`, and are not checked as UTF-8.
            if (!part.fileName.isEmpty()) {
                request.files.append(part);
                continue;
            }
            auto text = strictUtf8(part.content);
            if (!text)
                return std::nullopt;
            request.params.insert(part.name, *text);
        }
    } else if (contentType.isEmpty() || contentType.startsWith("application/x-www-form-urlencoded")) {
        if (!readForm(raw.body, request.params))
            return std::nullopt;
    }
    return request;
}

void send(httplib::Response& res, const DemoReply& reply) {
    res.status = reply.status;
    res.set_content(reply.body.toStdString(), reply.contentType.toStdString());
}

std::vector<RouteGroup>& registry() {
    // A function-local static, so `RegisterRoutes` objects in other files can add to it during
    // static initialisation whatever the initialisation order.
    static std::vector<RouteGroup> groups;
    return groups;
}

} // namespace

QString ApiRequest::param(const QString& key) const {
    // A missing key gives an undefined value, which `jsonText` turns into empty text.
    return jsonText(params.value(key));
}

QString ApiRequest::header(const QString& name) const {
    // Returns the first header whose name matches regardless of case.
    for (const auto& [key, value] : headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    return {};
}

DemoReply::DemoReply(const QJsonObject& object, int status)
    : status(status), body(QJsonDocument(object).toJson(QJsonDocument::Compact)) {}

DemoReply DemoReply::bytes(const QByteArray& body, const QByteArray& contentType, int status) {
    DemoReply reply;
    reply.status = status;
    reply.body = body;
    reply.contentType = contentType;
    return reply;
}

QJsonObject unknownPathReply() {
    return failureReply(0, QStringLiteral("接口不存在"));
}

QJsonObject failureReply(int code, const QString& message) {
    return {{"code", code}, {"msg", message}};
}

QJsonObject signedInElsewhere() {
    return failureReply(9, QStringLiteral("账号在其他设备登录，请重新登录！"));
}

const std::vector<RouteGroup>& routeGroups() {
    return registry();
}

RegisterRoutes::RegisterRoutes(RouteGroup group) {
    registry().push_back(group);
}

DemoServer::DemoServer(const QString& dataDir)
    : dataDir_(dataDir), http_(std::make_unique<httplib::Server>()) {
    // Groups run in registration order; a path registered again replaces the earlier handler.
    for (auto group : routeGroups())
        group(*this);
    installHttpHandlers();
}

DemoServer::~DemoServer() {
    stop();
}

QString DemoServer::uploadFolder() {
    // The temporary folder is only made when no folder was set, on the first call.
    if (uploadFolder_.isEmpty()) {
        ownUploads_ = std::make_unique<QTemporaryDir>();
        uploadFolder_ = ownUploads_->path();
    }
    return uploadFolder_;
}

void DemoServer::api(const QString& path, Handler handler) {
    // `QMap::insert` replaces any handler already under this path.
    apiRoutes_.insert(path, std::move(handler));
}
void DemoServer::lock(const QString& path, Handler handler) {
    lockRoutes_.insert(path, std::move(handler));
}

QJsonObject DemoServer::data(const QString& name) {
    // A file is read at most once per name. A missing or broken file is cached as an empty object
    // too, so its warning is logged once.
    auto cached = dataCache_.constFind(name);
    if (cached != dataCache_.constEnd())
        return *cached;
    QFile file(dataDir_ + "/" + name + ".json");
    QJsonObject object;
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << "demo data" << file.fileName() << "is missing; serving none";
    } else {
        QJsonParseError error;
        const auto doc = QJsonDocument::fromJson(file.readAll(), &error);
        if (error.error != QJsonParseError::NoError || !doc.isObject())
            qWarning().noquote() << "demo data" << file.fileName() << "is not a JSON object; serving none";
        else
            object = doc.object();
    }
    dataCache_.insert(name, object);
    return object;
}

void DemoServer::replaceData(const QString& name, const QJsonObject& object) {
    // Also works for a name never loaded, and later `data` calls then skip the file.
    dataCache_.insert(name, object);
}

DemoReply DemoServer::handle(const QString& fullPath, const ApiRequest& request) {
    // `handle` is also called directly, without the network, and the same lock applies to those
    // calls.
    std::lock_guard lock(handling_);
    const QMap<QString, Handler>* routes = nullptr;
    QString path;
    // "/NotesAPI/main/X" gives the path "/main/X". The "/" after the prefix keeps "/NotesAPIx/..."
    // from matching.
    for (const auto& [prefix, table] :
         {std::pair{QString(apiPrefix), &apiRoutes_}, {QString(lockPrefix), &lockRoutes_}}) {
        if (fullPath.startsWith(prefix + "/")) {
            routes = table;
            path = fullPath.mid(prefix.size());
        }
    }
    // An unknown path answers code 0 with HTTP status 200.
    if (!routes || !routes->contains(path))
        return unknownPathReply();
    // A copy, so the handler sees the path with the prefix removed.
    ApiRequest routed = request;
    routed.path = path;
    try {
        return routes->value(path)(routed);
    } catch (const std::exception& e) {
        qWarning().noquote() << "route" << fullPath << "failed:" << e.what();
        return DemoReply(failureReply(0, QStringLiteral("服务器内部错误")), 500);
    }
}

void DemoServer::installHttpHandlers() {
    auto answer = [this](const httplib::Request& req, httplib::Response& res,
                         const httplib::ContentReader* reader) {
        const auto raw = readBody(req, reader);
        if (!raw.complete) {
            send(res, DemoReply(failureReply(0, malformedMessage), 413));
            return;
        }
        const auto request = parseRequest(req, raw);
        if (!request) {
            send(res, DemoReply(failureReply(0, malformedMessage), 400));
            return;
        }
        // `request->path` still holds the full path from the HTTP layer, which `handle` strips.
        send(res, handle(request->path, *request));
    };
    auto plain = [answer](const httplib::Request& req, httplib::Response& res) { answer(req, res, nullptr); };
    auto withBody = [answer](const httplib::Request& req, httplib::Response& res,
                             const httplib::ContentReader& reader) { answer(req, res, &reader); };
    // Bodies over this limit are refused with 413 before any route runs.
    http_->set_payload_max_length(maxBodyBytes);
    // Every path goes to the same handlers, and `handle` does the routing.
    http_->Get(".*", plain);
    http_->Delete(".*", plain);
    http_->Post(".*", withBody);
    http_->Put(".*", withBody);
    http_->Patch(".*", withBody);
    // Errors the HTTP layer finds itself (bad request line, oversized headers) also answer in JSON.
    http_->set_error_handler([](const httplib::Request&, httplib::Response& res) {
        // Keeps httplib's status and only adds a JSON body when it left none.
        if (res.body.empty())
            send(res, DemoReply(failureReply(0, malformedMessage), res.status));
    });
    http_->set_exception_handler([](const httplib::Request&, httplib::Response& res, std::exception_ptr) {
        send(res, DemoReply(failureReply(0, QStringLiteral("服务器内部错误")), 500));
    });
}

int DemoServer::bind(int port) {
    // `bind_to_any_port` reports the port it chose.
    if (port == 0)
        boundPort_ = http_->bind_to_any_port(boundHost);
    else
        boundPort_ = http_->bind_to_port(boundHost, port) ? port : -1;
    return boundPort_;
}

QString DemoServer::apiBase() const {
    return QStringLiteral("http://%1:%2%3").arg(QLatin1String(boundHost)).arg(boundPort_).arg(apiPrefix);
}

void DemoServer::run() {
    // Blocks, and serves only once `bind` has succeeded.
    http_->listen_after_bind();
}

bool DemoServer::isRunning() const {
    return http_->is_running();
}

void DemoServer::stop() {
    // Checks first, so the destructor can call `stop` on a server that never ran.
    if (http_->is_running())
        http_->stop();
}

} // namespace devserver
