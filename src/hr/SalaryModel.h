/*
 * Each struct pairs JSON keys with its members in a static fields() tuple of jsonField entries.
 * The structs nest: SalaryDetail holds ListDetails groups holding SubProject lines, and
 * QuerySalary holds JListDetails groups holding JSubProject lines. The two families share the same
 * group and line shape and keys, which lets the salary screen flatten both into one row type.
 */
#pragma once

// Salary and bonus statements and the requests that fetch them.

#include "core/ApiRequest.h"
#include "core/JsonModel.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <tuple>

// One line of a salary group: a subtitle and its value.
struct SubProject {
    std::optional<QString> subtitle;
    std::optional<QString> subdata;
    static auto fields() {
        return std::tuple{jsonField("subtitle", &SubProject::subtitle),
                          jsonField("subdata", &SubProject::subdata)};
    }
};

// A salary group: its title and data, then its lines under "subproject".
struct ListDetails {
    std::optional<QString> title;
    std::optional<QString> data;
    QList<SubProject> subproject;
    static auto fields() {
        return std::tuple{jsonField("title", &ListDetails::title), jsonField("data", &ListDetails::data),
                          jsonField("subproject", &ListDetails::subproject)};
    }
};

// A salary statement: four header strings, then its groups under "details".
struct SalaryDetail {
    std::optional<QString> bankn, ename, pernr, stext;
    QList<ListDetails> details;
    static auto fields() {
        return std::tuple{jsonField("bankn", &SalaryDetail::bankn), jsonField("ename", &SalaryDetail::ename),
                          jsonField("pernr", &SalaryDetail::pernr), jsonField("stext", &SalaryDetail::stext),
                          jsonField("details", &SalaryDetail::details)};
    }
};

// The bonus counterpart of SubProject, read with the same keys.
struct JSubProject {
    std::optional<QString> subtitle;
    std::optional<QString> subdata;
    static auto fields() {
        return std::tuple{jsonField("subtitle", &JSubProject::subtitle),
                          jsonField("subdata", &JSubProject::subdata)};
    }
};

// The bonus counterpart of ListDetails, read with the same keys.
struct JListDetails {
    std::optional<QString> title;
    std::optional<QString> data;
    QList<JSubProject> subproject;
    static auto fields() {
        return std::tuple{jsonField("title", &JListDetails::title), jsonField("data", &JListDetails::data),
                          jsonField("subproject", &JListDetails::subproject)};
    }
};

// A bonus statement: groups under "details", plus "code", "empno" and "msg".
struct QuerySalary {
    QList<JListDetails> details;
    qint64 code = 0;
    QString empno;
    QString msg;
    static auto fields() {
        return std::tuple{jsonField("details", &QuerySalary::details),
                          jsonField("code", &QuerySalary::code, readReplyCode),
                          jsonField("empno", &QuerySalary::empno), jsonField("msg", &QuerySalary::msg)};
    }
};

using SalarySuccess = std::function<void(const SalaryDetail&)>;
using BonusSuccess = std::function<void(const QuerySalary&)>;

// "/sap/ZPERSONAL_XZCX": "empno", "year" ("yyyyMM").
ui::HttpHandle fetchSalaryDetail(const QString& empno, const QString& year, SalarySuccess success,
                                 ApiFailure failure, QObject* context = nullptr);
// "/sap/ZPERSONAL_BONUSQPB": "empno", "year", "BType" ("7007"), "month" (last month of the quarter).
ui::HttpHandle fetchQuarterlyBonus(const QString& empno, const QString& year, const QString& BType,
                                   const QString& month, BonusSuccess success, ApiFailure failure,
                                   QObject* context = nullptr);
// "/sap/ZPERSONAL_BONUSNEW": "empno", "year", "BType".
ui::HttpHandle fetchBonusByType(const QString& empno, const QString& year, const QString& BType,
                                BonusSuccess success, ApiFailure failure, QObject* context = nullptr);
// "/sap/ZPERSONAL_BONUSNEW": "empno", "year" only.
ui::HttpHandle fetchBonusNew(const QString& empno, const QString& year, BonusSuccess success,
                             ApiFailure failure, QObject* context = nullptr);
