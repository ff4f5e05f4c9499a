/*
 * Three record types nest: a TrainingRecordsDataModel holds a list of Detailone courses, and each
 * course holds a list of Subprojectone rows. Each type's fields() returns a tuple of jsonField
 * bindings from JSON keys to optional members. Both nested lists go through readLenientList, so
 * one malformed entry drops only itself and does not fail the reply, while code goes through
 * readReplyCode.
 */
#pragma once

// Training records of a year or a month, and the request that fetches them.

#include "core/ApiRequest.h"
#include "core/JsonModel.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <tuple>

struct Subprojectone {
    std::optional<QString> amount, begdate, begtime, classmode, company, course_time, ename, enddate, endtime,
        ifcheck, ifpass, lecturer, marks, meno, pernr, real_time, srcdata, trainclass, traintype, vol;
    // Each key is bound to the member of the same name. A new field needs both a member and an
    // entry here.
    static auto fields() {
        using S = Subprojectone;
        return std::tuple{jsonField("amount", &S::amount),       jsonField("begdate", &S::begdate),
                          jsonField("begtime", &S::begtime),     jsonField("classmode", &S::classmode),
                          jsonField("company", &S::company),     jsonField("course_time", &S::course_time),
                          jsonField("ename", &S::ename),         jsonField("enddate", &S::enddate),
                          jsonField("endtime", &S::endtime),     jsonField("ifcheck", &S::ifcheck),
                          jsonField("ifpass", &S::ifpass),       jsonField("lecturer", &S::lecturer),
                          jsonField("marks", &S::marks),         jsonField("meno", &S::meno),
                          jsonField("pernr", &S::pernr),         jsonField("real_time", &S::real_time),
                          jsonField("srcdata", &S::srcdata),     jsonField("trainclass", &S::trainclass),
                          jsonField("traintype", &S::traintype), jsonField("vol", &S::vol)};
    }
};

// A list read leniently: absent when the value is no list; an entry that does not convert is
// left out and the others stay.
template <JsonRecord R> bool readLenientList(const QJsonValue& value, std::optional<QList<R>>& out) {
    // It is reset first, so a value that is not a list leaves the field absent and keeps no
    // earlier list.
    out.reset();
    // This reader returns true in every case, so it never reports a failure for its field.
    if (!value.isArray())
        return true;
    QList<R> list;
    for (const QJsonValue& item : value.toArray()) {
        // An item that does not convert is skipped. For example, an array of three objects with
        // one malformed gives a list of two.
        if (auto record = convertJSONToModel<R>(item))
            list.append(*record);
    }
    // An array with no convertible items still gives a present but empty list, unlike a non-array,
    // which gives none.
    out = list;
    return true;
}

struct Detailone {
    std::optional<QString> enddate;
    std::optional<QString> real_time;
    // Read leniently, so a malformed subproject drops only itself.
    std::optional<QList<Subprojectone>> subproject;
    std::optional<QString> trainname;
    static auto fields() {
        return std::tuple{jsonField("enddate", &Detailone::enddate),
                          jsonField("real_time", &Detailone::real_time),
                          jsonField("subproject", &Detailone::subproject, readLenientList<Subprojectone>),
                          jsonField("trainname", &Detailone::trainname)};
    }
};

struct TrainingRecordsDataModel {
    std::optional<qint64> code;
    std::optional<QString> alltimetotal;
    std::optional<QList<Detailone>> details;
    std::optional<QString> msg;
    std::optional<QString> pernr;
    static auto fields() {
        using T = TrainingRecordsDataModel;
        // code is read through readReplyCode rather than the default reader. The two lists below
        // are read leniently.
        return std::tuple{jsonField("code", &T::code, readReplyCode),
                          jsonField("alltimetotal", &T::alltimetotal),
                          jsonField("details", &T::details, readLenientList<Detailone>),
                          jsonField("msg", &T::msg), jsonField("pernr", &T::pernr)};
    }
};

// "/sappxjl/ZHR_APP_TRAINING": "empno", "year" ("yyyy" or "yyyyMM"); the whole reply as the record,
// or -1 "数据错误!!!".
ui::HttpHandle fetchTrainingRecords(const QString& empno, const QString& year,
                                    std::function<void(const TrainingRecordsDataModel&)> success,
                                    ApiFailure failure, QObject* context = nullptr);
