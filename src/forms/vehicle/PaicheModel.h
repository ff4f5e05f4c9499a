#pragma once

// The vehicle dispatch workflow's records and requests ("/notes/").

#include "core/ApiRequest.h"
#include "core/JsonModel.h"

#include <QString>

#include <functional>
#include <optional>
#include <tuple>

// One vehicle dispatch form as the lists deliver it. The start is `lyr` (date), `s` (hour) and
// `f` (minute), the end `lyr2`, `s2`, `f2`; `jieren` holds "接人" and/or "送人"; a `type` that
// contains "1" shares a car.
struct PaicheData {
    std::optional<QString> frmstate;
    std::optional<QString> step;
    std::optional<QString> frmno;
    std::optional<QString> reasons;
    std::optional<QString> numbel;
    std::optional<QString> type;
    std::optional<QString> lyr;
    std::optional<QString> s;
    std::optional<QString> f;
    std::optional<QString> lyr2;
    std::optional<QString> s2;
    std::optional<QString> f2;
    std::optional<QString> name;
    std::optional<QString> jieren;
    std::optional<QString> where1;
    std::optional<QString> where2;
    std::optional<QString> name2;
    std::optional<QString> name3;
    std::optional<QString> others;
    std::optional<QString> others2;
    std::optional<QString> nextsigner;
    std::optional<QString> applyman;

    static auto fields() {
        using M = PaicheData;
        return std::tuple{jsonField("frmstate", &M::frmstate),
                          jsonField("step", &M::step),
                          jsonField("frmno", &M::frmno),
                          jsonField("reasons", &M::reasons),
                          jsonField("numbel", &M::numbel),
                          jsonField("type", &M::type),
                          jsonField("lyr", &M::lyr),
                          jsonField("s", &M::s),
                          jsonField("f", &M::f),
                          jsonField("lyr2", &M::lyr2),
                          jsonField("s2", &M::s2),
                          jsonField("f2", &M::f2),
                          jsonField("name", &M::name),
                          jsonField("jieren", &M::jieren),
                          jsonField("where1", &M::where1),
                          jsonField("where2", &M::where2),
                          jsonField("name2", &M::name2),
                          jsonField("name3", &M::name3),
                          jsonField("others", &M::others),
                          jsonField("others2", &M::others2),
                          jsonField("nextsigner", &M::nextsigner),
                          jsonField("applyman", &M::applyman)};
    }
};

// The create reply.
struct PaicheReturnDataModel {
    std::optional<QString> checkdept;
    std::optional<QString> db;
    std::optional<QString> docid;
    std::optional<QString> frmno;
    std::optional<QString> server;

    static auto fields() {
        using M = PaicheReturnDataModel;
        return std::tuple{jsonField("checkdept", &M::checkdept), jsonField("db", &M::db),
                          jsonField("docid", &M::docid), jsonField("frmno", &M::frmno),
                          jsonField("server", &M::server)};
    }
};

// The twenty values of the create request, sent under these keys.
struct PaicheCreateValues {
    QString checkdept, username, costCenter, empno, ou1, ou2, reasons, jieren, lyr, s, f, lyr2, s2, f2, where,
        where2, name2, deptflow, password, others;
};

// The four state lists post "key" here (StateListViewController).
inline const QString kPaicheListPath = QStringLiteral("/notes/checkGWPCForApplyMan");
inline const QString kPaicheCreatePath = QStringLiteral("/notes/notescreateGWPC");
inline const QString kPaicheOwnSupervisorCreatePath = QStringLiteral("/notes/notescreatedwzg");

// Files the form (JSON body) at `path`; a code-1 reply is read leniently.
void requestNotescreateGWPC(const PaicheCreateValues& values, const QString& path,
                            std::function<void(const PaicheReturnDataModel&)> success, ApiFailure failure,
                            QObject* context = nullptr);
