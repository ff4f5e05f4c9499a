/*
 * Serves the samples of the in-memory "samples" data set, each waiting for a stage, held as a
 * string "1" to "4". lookUp lists the samples that match a batch number ("pcno") or a QR code
 * ("frmnob") and wait for the requested stage. shown turns each stored sample into the app's form,
 * with its label photo given as an address. operate finds a sample by "frmnob", lets applyStage
 * check and record the stage's fields, and writes the whole data set back. photo serves the label
 * images from data/samples without a session check.
 */
#include "Accounts.h"
#include "DemoServer.h"

#include <QFile>
#include <QJsonArray>
#include <QRegularExpression>

namespace devserver {
// Named, so the routes files share one unity build without clashing.
namespace sampleroutes {

// The samples of data/samples.json, kept in memory, each waiting for its next stage ("stage":
// "1" sampling, "2" confirmation, "3" receiving, "4" done). A look-up finds the samples of a batch
// number or a QR code that wait for the asked stage; a save records the stage and moves the sample
// on. Each sample's photo is the picture of its label, data/samples/<photo>.png, which holds the
// QR code of its number.

const QString imagePath = QStringLiteral("/notesdyrlqy/sampleImage");

// The address uses the request's Host header, the API prefix and the image route, so the app
// fetches the picture from this same server.
QString photoAddress(const ApiRequest& request, const QString& name) {
    return QStringLiteral("http://") + request.header("Host") + DemoServer::apiPrefix + imagePath +
           QStringLiteral("?name=") + name;
}

// A sample as the app gets it: the photo as an address, no demo keys.
QJsonObject shown(const QJsonObject& sample, const ApiRequest& request) {
    // Works on a copy, so the stored sample keeps "pcno", "stage" and "photo". An existing "mage"
    // wins; otherwise a non-empty "photo" becomes an address.
    QJsonObject record = sample;
    record.remove("pcno");
    record.remove("stage");
    record.remove("photo");
    if (!record.contains("mage") && !sample.value("photo").toString().isEmpty())
        record.insert("mage", photoAddress(request, sample.value("photo").toString()));
    return record;
}

DemoReply lookUp(DemoServer& server, const ApiRequest& request, const QString& field) {
    const QString stage = request.param("key");
    // The request parameter has the same name as the field: "pcno" for batch look-ups, "frmnob"
    // for all others.
    const QString wanted = request.param(field == "pcno" ? "pcno" : "frmnob");
    QJsonArray found;
    for (const QJsonValue& value : server.data("samples").value("samples").toArray()) {
        const QJsonObject sample = value.toObject();
        // A sample must match both the wanted value and the requested stage, so finished samples
        // (stage "4") are never listed unless "4" is asked for.
        if (sample.value(field).toString() == wanted && sample.value("stage").toString() == stage)
            found.append(shown(sample, request));
    }
    if (found.isEmpty())
        return failureReply(0, QStringLiteral("查无待处理的样品记录"));
    return QJsonObject{{"code", 1}, {"msg", QStringLiteral("查询成功")}, {"checkitems", found}};
}

// Records the stage in `sample`; an empty answer when it may, else the refusal.
QString applyStage(QJsonObject& sample, const ApiRequest& request) {
    const QString stage = request.param("key");
    if (stage == "1") {
        // The seal number is refused when it is blank after trimming, but it is stored untrimmed.
        if (request.param("plasticbinderid").trimmed().isEmpty())
            return QStringLiteral("封签号不可为空");
        sample.insert("plasticbinderid", request.param("plasticbinderid"));
        sample.insert("samplingtime", request.param("samplingtime"));
    } else if (stage == "2") {
        if (request.param("mage").isEmpty())
            return QStringLiteral("请上传确认照片");
        sample.insert("confirmphoto", request.param("mage"));
        sample.insert("confirmman", request.param("accompanyman"));
        sample.insert("confirmtime", request.param("confirmtime"));
        // An absent "confirmcount" reads as 0, so the first confirmation stores 1.
        sample.insert("confirmcount", sample.value("confirmcount").toInt() + 1);
    } else if (stage == "3") {
        if (request.param("jcplasticbinderid").isEmpty())
            return QStringLiteral("接收封签号不可为空");
        sample.insert("samplingreceivetime", request.param("samplingreceivetime"));
        sample.insert("samplingreceiveoperator", request.param("samplingreceiveoperator"));
        sample.insert("jcplasticbinderid", request.param("jcplasticbinderid"));
        sample.insert("sealnumberstatus", request.param("sealnumberstatus"));
        sample.insert("sealnnotes", request.param("sealnnotes"));
    } else {
        // Stage "4" and any other value land here, so a finished sample cannot be saved again.
        return QStringLiteral("未知的处理阶段");
    }
    sample.insert("stage", QString::number(stage.toInt() + 1));
    return {};
}

DemoReply operate(DemoServer& server, const ApiRequest& request) {
    QJsonObject data = server.data("samples");
    QJsonArray samples = data.value("samples").toArray();
    // Only the first sample with a matching "frmnob" is considered. A stage mismatch is refused
    // before applyStage runs.
    for (int i = 0; i < samples.size(); ++i) {
        QJsonObject sample = samples.at(i).toObject();
        if (sample.value("frmnob").toString() != request.param("frmnob"))
            continue;
        if (sample.value("stage").toString() != request.param("key"))
            return failureReply(0, QStringLiteral("样品不在此处理阶段"));
        const QString refusal = applyStage(sample, request);
        if (!refusal.isEmpty())
            return failureReply(0, refusal);
        // The data set is written back only after applyStage succeeds. The reply's "frmname" comes
        // from the data set's "formname" key.
        samples.replace(i, sample);
        data.insert("samples", samples);
        server.replaceData("samples", data);
        return QJsonObject{{"code", 1},
                           {"msg", QStringLiteral("保存成功")},
                           {"frmname", data.value("formname")},
                           {"frmno", request.param("frmnob")},
                           {"db", "dyrlqy.nsf"},
                           {"docid", QStringLiteral("DOC-") + request.param("frmnob")},
                           {"server", "demo-notes"}};
    }
    return failureReply(0, QStringLiteral("查无此样品记录"));
}

DemoReply photo(DemoServer& server, const ApiRequest& request) {
    // Names may hold only ASCII letters, digits and hyphens. A name with "/", "." or nothing at
    // all gets a 404 without the file being opened, because the match is tested first.
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9-]+$"));
    const QString name = request.param("name");
    QFile file(server.dataDirectory() + QStringLiteral("/samples/") + name + QStringLiteral(".png"));
    if (!pattern.match(name).hasMatch() || !file.open(QIODevice::ReadOnly))
        return DemoReply::bytes("not found", "text/plain", 404);
    return DemoReply::bytes(file.readAll(), "image/png");
}

void registerSampleRoutes(DemoServer& server) {
    // Wraps a handler that takes only the request. Without a session it returns the
    // signed-in-elsewhere reply instead of calling the handler.
    const auto signedInOnly = [&server](std::function<DemoReply(const ApiRequest&)> handler) {
        return [&server, handler](const ApiRequest& request) {
            return accounts::signedIn(server, request) ? handler(request) : DemoReply(signedInElsewhere());
        };
    };
    server.api("/notesdyrlqy/checkQYJLForDutyManpcno",
               signedInOnly([&server](const ApiRequest& r) { return lookUp(server, r, "pcno"); }));
    server.api("/notesdyrlqy/checkQYJLForDutyMan",
               signedInOnly([&server](const ApiRequest& r) { return lookUp(server, r, "frmnob"); }));
    server.api("/notesdyrlqy/notesOperate",
               signedInOnly([&server](const ApiRequest& r) { return operate(server, r); }));
    // The image route has no session check, so the addresses built by photoAddress can be fetched
    // directly.
    server.api(imagePath, [&server](const ApiRequest& r) { return photo(server, r); });
}

const RegisterRoutes registeredSampleRoutes(&registerSampleRoutes);

} // namespace sampleroutes
} // namespace devserver
