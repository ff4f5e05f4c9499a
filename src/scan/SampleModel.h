#pragma once

// The sample chain of custody ("/notesdyrlqy/"): the sample record, the two look-ups (by batch
// number, by QR code), the save of one stage, and the list of the last successful look-up.

#include "core/ApiRequest.h"
#include "core/JsonModel.h"

#include <QList>
#include <QLoggingCategory>
#include <QString>

#include <functional>
#include <optional>
#include <tuple>

// The console lines of the sample screens.
Q_DECLARE_LOGGING_CATEGORY(lcSampling)

// One sample record. `bccount` and `confirmcount` are whole numbers; the rest is text.
struct SampleData {
    std::optional<QString> accompanyflow;
    std::optional<QString> applyman;
    std::optional<QString> applyunit;
    std::optional<qint64> bccount;
    std::optional<qint64> confirmcount;
    std::optional<QString> frmnob;
    std::optional<QString> itemname;
    std::optional<QString> nextsigner;
    std::optional<QString> plasticbinderid;
    std::optional<QString> samplingdate;
    std::optional<QString> samplinglocation;
    std::optional<QString> samplingoperator;
    std::optional<QString> samplingtime;
    std::optional<QString> mage;
    std::optional<QString> mage2;

    static auto fields() {
        using M = SampleData;
        return std::tuple{jsonField("accompanyflow", &M::accompanyflow),
                          jsonField("applyman", &M::applyman),
                          jsonField("applyunit", &M::applyunit),
                          jsonField("bccount", &M::bccount),
                          jsonField("confirmcount", &M::confirmcount),
                          jsonField("frmnob", &M::frmnob),
                          jsonField("itemname", &M::itemname),
                          jsonField("nextsigner", &M::nextsigner),
                          jsonField("plasticbinderid", &M::plasticbinderid),
                          jsonField("samplingdate", &M::samplingdate),
                          jsonField("samplinglocation", &M::samplinglocation),
                          jsonField("samplingoperator", &M::samplingoperator),
                          jsonField("samplingtime", &M::samplingtime),
                          jsonField("mage", &M::mage),
                          jsonField("mage2", &M::mage2)};
    }
};

// The reply of a save. `code` is read as the reply dispatcher reads it.
struct SampleReturnDataModel {
    std::optional<qint64> code;
    std::optional<QString> db;
    std::optional<QString> docid;
    std::optional<QString> frmname;
    std::optional<QString> frmno;
    std::optional<QString> msg;
    std::optional<QString> server;

    static auto fields() {
        using M = SampleReturnDataModel;
        return std::tuple{jsonField("code", &M::code, readReplyCode),
                          jsonField("db", &M::db),
                          jsonField("docid", &M::docid),
                          jsonField("frmname", &M::frmname),
                          jsonField("frmno", &M::frmno),
                          jsonField("msg", &M::msg),
                          jsonField("server", &M::server)};
    }
};

// The fourteen values of a save; the ones a stage does not fill stay empty and are sent so.
struct SampleOperateValues {
    QString key, frmnob, plasticbinderid, samplingtime, accompanyman, confirmstatus, confirmtime,
        samplingreceivetime, samplingreceiveoperator, sealnnotes, mage, mage2, sealnumberstatus,
        jcplasticbinderid;

    QJsonObject parameters() const;
};

// The stage keys.
namespace samplestage {
inline const QString sampling = QStringLiteral("1");
inline const QString confirmation = QStringLiteral("2");
inline const QString receiving = QStringLiteral("3");
} // namespace samplestage

inline const QString kSampleBatchPath = QStringLiteral("/notesdyrlqy/checkQYJLForDutyManpcno");
inline const QString kSampleCodePath = QStringLiteral("/notesdyrlqy/checkQYJLForDutyMan");
inline const QString kSampleOperatePath = QStringLiteral("/notesdyrlqy/notesOperate");

using SampleListSuccess = std::function<void(const QList<SampleData>&)>;

// The list of the last successful look-up (none at start).
std::optional<QList<SampleData>>& currentSampledata();

// The records of the stage `key` with the batch number as typed.
ui::HttpHandle requestCheckQYJLForDutyManpcno(const QString& key, const QString& pcno,
                                              SampleListSuccess success, ApiFailure failure,
                                              QObject* context = nullptr);
// The records of the stage `key` with the scanned code.
ui::HttpHandle requestCheckQYJLForDutyMan(const QString& key, const QString& frmnob,
                                          SampleListSuccess success, ApiFailure failure,
                                          QObject* context = nullptr);
// The records under "checkitems" of a code-1 look-up reply.
void handleSampleListReply(const QJsonObject& reply, const SampleListSuccess& success,
                           const ApiFailure& failure);

// Saves one stage.
ui::HttpHandle requestNotesOperate(const SampleOperateValues& values,
                                   std::function<void(const SampleReturnDataModel&)> success,
                                   ApiFailure failure, QObject* context = nullptr);
// A code-1 save reply has stored the stage: a member of the wrong type counts as absent.
void handleSampleOperateReply(const QJsonObject& reply,
                              const std::function<void(const SampleReturnDataModel&)>& success,
                              const ApiFailure& failure);
