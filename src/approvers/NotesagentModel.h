#pragma once

// The Notes delegate exchanges: the companies a user may set delegates for, the current settings
// for one company, and saving new settings. Every reply record is read from the whole reply object.

#include "core/ApiRequest.h"
#include "core/JsonModel.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// Reply of "/notesdlr/checkDLRCompany".
struct QueryCompany {
    qint64 code = 0;
    QStringList companies;
    QString msg;

    static auto fields() {
        return std::tuple{jsonField("code", &QueryCompany::code, readReplyCode),
                          jsonField("companies", &QueryCompany::companies),
                          jsonField("msg", &QueryCompany::msg)};
    }
};

// One stored delegate setting: agents, begin, end and switch of the general (m…), the
// official-document (agentname, pub…, agentstart) and the petition (sub…) kinds.
struct CheckItem {
    QString agentname;
    QString agentstart;
    QString magent;
    QString magtswitch;
    QString medate;
    QString msdate;
    QString pubedate;
    QString pubsdate;
    QString subagedate;
    QString subagsdate;
    QString subagtswitch;
    QString submitagent;

    static auto fields() {
        return std::tuple{jsonField("agentname", &CheckItem::agentname),
                          jsonField("agentstart", &CheckItem::agentstart),
                          jsonField("magent", &CheckItem::magent),
                          jsonField("magtswitch", &CheckItem::magtswitch),
                          jsonField("medate", &CheckItem::medate),
                          jsonField("msdate", &CheckItem::msdate),
                          jsonField("pubedate", &CheckItem::pubedate),
                          jsonField("pubsdate", &CheckItem::pubsdate),
                          jsonField("subagedate", &CheckItem::subagedate),
                          jsonField("subagsdate", &CheckItem::subagsdate),
                          jsonField("subagtswitch", &CheckItem::subagtswitch),
                          jsonField("submitagent", &CheckItem::submitagent)};
    }
};

// Reply of "/notesdlr/checkDLRForApplyMan".
struct CheckDLRForApplyManResponse {
    QList<CheckItem> checkitems;
    qint64 code = 0;
    std::optional<QString> db;
    QString msg;
    QString server;

    static auto fields() {
        return std::tuple{jsonField("checkitems", &CheckDLRForApplyManResponse::checkitems),
                          jsonField("code", &CheckDLRForApplyManResponse::code, readReplyCode),
                          jsonField("db", &CheckDLRForApplyManResponse::db),
                          jsonField("msg", &CheckDLRForApplyManResponse::msg),
                          jsonField("server", &CheckDLRForApplyManResponse::server)};
    }
};

// Reply of "/notesdlr/notessetDLR".
struct SetAgentResponse {
    qint64 code = 0;
    QString msg;

    static auto fields() {
        return std::tuple{jsonField("code", &SetAgentResponse::code, readReplyCode),
                          jsonField("msg", &SetAgentResponse::msg)};
    }
};

// Whose settings, for which company, and the user's own company.
struct CheckDLRParameters {
    QString username;
    QString company;
    QString usercompany;
};

// The fifteen texts of a save, in the order they are sent.
struct SetAgentParameters {
    QString username;
    QString usercompany;
    QString company; // or "all"
    QString magent;
    QString msdate;
    QString medate;
    QString magtswitch; // "1" on, empty off
    QString agentname;
    QString pubsdate;
    QString pubedate;
    QString agentstart;
    QString submitagent;
    QString subagsdate;
    QString subagedate;
    QString subagtswitch;
};

using DelegateFailure = ApiFailure;

// The company list: reads the reply (failure -1 "数据错误!!!" when it does not convert).
void readQueryCompanyReply(const AppResponse& reply, const std::function<void(const QueryCompany&)>& success,
                           const DelegateFailure& failure);
ui::HttpHandle requestCheckDLRCompany(std::function<void(const QueryCompany&)> success,
                                      DelegateFailure failure, QObject* context = nullptr);

ui::HttpHandle requestCheckDLRForApplyMan(const CheckDLRParameters& parameters,
                                          std::function<void(const CheckDLRForApplyManResponse&)> success,
                                          DelegateFailure failure, QObject* context = nullptr);

ui::HttpHandle requestNotessetDLR(const SetAgentParameters& parameters,
                                  std::function<void(qint64 code, const QString& msg)> success,
                                  DelegateFailure failure, QObject* context = nullptr);

// The save request's JSON members, all fifteen, in order.
QJsonObject setAgentBody(const SetAgentParameters& parameters);
