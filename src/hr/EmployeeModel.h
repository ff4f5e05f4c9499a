#pragma once

// The signed-in employee's HR record, and the two changes the employee may send: marital status
// with the contact data, and one family member added or changed.

#include "core/ApiRequest.h"
#include "core/JsonModel.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <tuple>

// One item of a record section; each section's cell reads only its own fields.
struct Subproject {
    std::optional<QString> sname, zgesch, zgbdat, zracky, zfamst, zhtown, zeducation;
    std::optional<QString> ictyp, icnum;
    std::optional<QString> city, locat, telephone, email, zecontact;
    std::optional<QString> famsa, fanam, favor, gender, fgbdt, ztitle, zsevorg, zalive, znotes;
    std::optional<QString> slart, insti, sland, slabs, sltp1, zmajor, zfaculty, zedusys, zengrade;
    static auto fields() {
        using S = Subproject;
        return std::tuple{jsonField("sname", &S::sname),           jsonField("zgesch", &S::zgesch),
                          jsonField("zgbdat", &S::zgbdat),         jsonField("zracky", &S::zracky),
                          jsonField("zfamst", &S::zfamst),         jsonField("zhtown", &S::zhtown),
                          jsonField("zeducation", &S::zeducation), jsonField("ictyp", &S::ictyp),
                          jsonField("icnum", &S::icnum),           jsonField("city", &S::city),
                          jsonField("locat", &S::locat),           jsonField("telephone", &S::telephone),
                          jsonField("email", &S::email),           jsonField("zecontact", &S::zecontact),
                          jsonField("famsa", &S::famsa),           jsonField("fanam", &S::fanam),
                          jsonField("favor", &S::favor),           jsonField("gender", &S::gender),
                          jsonField("fgbdt", &S::fgbdt),           jsonField("ztitle", &S::ztitle),
                          jsonField("zsevorg", &S::zsevorg),       jsonField("zalive", &S::zalive),
                          jsonField("znotes", &S::znotes),         jsonField("slart", &S::slart),
                          jsonField("insti", &S::insti),           jsonField("sland", &S::sland),
                          jsonField("slabs", &S::slabs),           jsonField("sltp1", &S::sltp1),
                          jsonField("zmajor", &S::zmajor),         jsonField("zfaculty", &S::zfaculty),
                          jsonField("zedusys", &S::zedusys),       jsonField("zengrade", &S::zengrade)};
    }
};

struct EmployeeDetail {
    QString title;
    QString data;
    QList<Subproject> subproject;
    static auto fields() {
        return std::tuple{jsonField("title", &EmployeeDetail::title),
                          jsonField("data", &EmployeeDetail::data),
                          jsonField("subproject", &EmployeeDetail::subproject)};
    }
};

struct EmployeeData {
    qint64 code = 0;
    QList<EmployeeDetail> details;
    QString msg;
    static auto fields() {
        return std::tuple{jsonField("code", &EmployeeData::code, readReplyCode),
                          jsonField("details", &EmployeeData::details), jsonField("msg", &EmployeeData::msg)};
    }
};

struct EmployeeModifyData {
    std::optional<qint64> code;
    std::optional<QString> msg;
    static auto fields() {
        return std::tuple{jsonField("code", &EmployeeModifyData::code, readReplyCode),
                          jsonField("msg", &EmployeeModifyData::msg)};
    }
};

struct FamilyinfoModify {
    std::optional<qint64> code;
    std::optional<QString> famsa, fanam, favor, fgbdt, gender, msg, pernr, znotes, ztitle;
    std::optional<QString> oldfamsa, oldfanam, oldfavor, oldgender;
    static auto fields() {
        using F = FamilyinfoModify;
        return std::tuple{jsonField("code", &F::code, readReplyCode),
                          jsonField("famsa", &F::famsa),
                          jsonField("fanam", &F::fanam),
                          jsonField("favor", &F::favor),
                          jsonField("fgbdt", &F::fgbdt),
                          jsonField("gender", &F::gender),
                          jsonField("msg", &F::msg),
                          jsonField("pernr", &F::pernr),
                          jsonField("znotes", &F::znotes),
                          jsonField("ztitle", &F::ztitle),
                          jsonField("oldfamsa", &F::oldfamsa),
                          jsonField("oldfanam", &F::oldfanam),
                          jsonField("oldfavor", &F::oldfavor),
                          jsonField("oldgender", &F::oldgender)};
    }
};

// The section titles the record screen knows.
namespace employee {
inline const QString basicTitle = QStringLiteral("个人基本信息");
inline const QString identityTitle = QStringLiteral("身份信息");
inline const QString contactTitle = QStringLiteral("通讯信息");
inline const QString familyTitle = QStringLiteral("家庭成员/社会关系");
inline const QString educationTitle = QStringLiteral("教育信息");
} // namespace employee

using EmployeeSuccess =
    std::function<void(qint64 code, const QList<EmployeeDetail>& details, const QString& msg)>;

// The whole reply as an `EmployeeData`; a reply that does not convert fails as -1 "数据错误!!!".
// The replies of the two changes are read leniently (a member of the wrong type counts as absent):
// the change has already been made when they arrive, so they never turn it into a failure.
void parseEmployeeData(const QJsonObject& reply, const ApiFailure& failure, const EmployeeSuccess& success);
void parseEmployeeModifyData(
    const QJsonObject& reply, const ApiFailure& failure,
    const std::function<void(std::optional<qint64>, std::optional<QString>)>& success);
void parseFamilyinfoModify(const QJsonObject& reply, const ApiFailure& failure,
                           const std::function<void(const FamilyinfoModify&)>& success);

// The e-mail check of the contact data: the whole text is one address.
bool isEmailAddress(const QString& text);

// "/noteszzygzl/GET_PERSONAL_BASIC" with "empno", form-encoded.
ui::HttpHandle fetchEmployeeData(const QString& empno, EmployeeSuccess success, ApiFailure failure,
                                 QObject* context = nullptr);

// "/noteszzygzl/FAMST_COMMUNICATION_OPERATION", a JSON body of the seven values.
ui::HttpHandle saveContactInfo(const QString& pernr, const QString& zfamst, const QString& city,
                               const QString& locat, const QString& telephone, const QString& email,
                               const QString& zecontact,
                               std::function<void(std::optional<qint64>, std::optional<QString>)> success,
                               ApiFailure failure, QObject* context = nullptr);

// The values of one family member change, in the order of the request.
struct FamilyMemberChange {
    QString pernr, famsa, fanam, favor, gender, fgbdt, ztitle, zsevorg, zalive, znotes;
    QString oldfamsa, oldfanam, oldfavor, oldgender;
};

// "/noteszzygzl/RELATIONS_OPERATION", a JSON body of the fourteen values.
ui::HttpHandle saveFamilyMember(const FamilyMemberChange& change,
                                std::function<void(const FamilyinfoModify&)> success, ApiFailure failure,
                                QObject* context = nullptr);
