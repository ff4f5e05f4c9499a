#pragma once

// Sign-in, account and look-up requests with their reply records. All are form-encoded POSTs
// through sendApiRequest; failures arrive as (code, message) exactly as the dispatcher gives them,
// plus -1 "登录失败" (sign-in reply without a usable "userinfo"/"token") and -1 "数据错误!!!"
// (a look-up reply that does not convert).

#include "core/ApiRequest.h"
#include "core/JsonModel.h"

#include <QRegularExpression>

#include <optional>
#include <tuple>

class User;

// "/common/getfromName": the company and form name of a form type.
struct CompanyFormNameModel {
    std::optional<QString> company;
    std::optional<QString> companyname;
    std::optional<QString> costcenter;
    std::optional<QString> empno;
    std::optional<QString> frmname;
    std::optional<QString> path;
    std::optional<QString> sever;
    std::optional<QString> tablename;

    static auto fields() {
        using M = CompanyFormNameModel;
        return std::tuple{jsonField("company", &M::company),       jsonField("companyname", &M::companyname),
                          jsonField("costcenter", &M::costcenter), jsonField("empno", &M::empno),
                          jsonField("frmname", &M::frmname),       jsonField("path", &M::path),
                          jsonField("sever", &M::sever),           jsonField("tablename", &M::tablename)};
    }
};

// "/common/getDeptManager": the applicant's unit supervisor (`domainzg`).
struct ZhuguanReturnDataModel {
    std::optional<QString> domainzg;
    std::optional<QString> domainfg;
    std::optional<QString> domainzszg;

    static auto fields() {
        using M = ZhuguanReturnDataModel;
        return std::tuple{jsonField("domainzg", &M::domainzg), jsonField("domainfg", &M::domainfg),
                          jsonField("domainzszg", &M::domainzszg)};
    }
};

// "/main/appusername": all three keys required.
struct QueryUsername {
    QString username;
    qint64 code = 0;
    QString msg;

    static auto fields() {
        using M = QueryUsername;
        return std::tuple{jsonField("username", &M::username), jsonField("code", &M::code, readReplyCode),
                          jsonField("msg", &M::msg)};
    }
};

// "/main/upload": the photo upload reply; `httpurl` is the stored picture's address.
struct ImageResutdata {
    std::optional<bool> success;
    std::optional<QString> filePath;
    std::optional<QString> fileName;
    std::optional<QString> fileType;
    std::optional<QString> httpurl;
    std::optional<QString> token;
    std::optional<QString> msg;
    std::optional<qint64> code;

    static auto fields() {
        using M = ImageResutdata;
        return std::tuple{jsonField("success", &M::success),   jsonField("filePath", &M::filePath),
                          jsonField("fileName", &M::fileName), jsonField("fileType", &M::fileType),
                          jsonField("httpurl", &M::httpurl),   jsonField("token", &M::token),
                          jsonField("msg", &M::msg),           jsonField("code", &M::code, readReplyCode)};
    }
};

// True when the account is a mobile number (eleven digits, the first one 1).
bool isMobileAccount(const QString& account);

// "/main/MobileLogin" for a mobile number, else "/main/NotesLogin". On success every profile field
// of User::shared() has been written (islogin "true", loginout "false", verson = running version)
// and the callback receives it. Cancelling the handle drops the reply: nothing is written.
ui::HttpHandle requestLogin(const QString& account, const QString& password,
                            std::function<void(User&)> success, ApiFailure failure,
                            QObject* context = nullptr);

// The four account requests; success receives the code-1 envelope.
void requestNotesUnlock(const QString& code, const QString& username, const QString& mobile,
                        ApiSuccess success, ApiFailure failure, QObject* context = nullptr);
void requestNotesAppUnlock(const QString& mobile, const QString& code, ApiSuccess success, ApiFailure failure,
                           QObject* context = nullptr);
ui::HttpHandle requestNotesTellNo(const QString& code, const QString& username, const QString& password,
                                  const QString& mobile, ApiSuccess success, ApiFailure failure,
                                  QObject* context = nullptr);
void requestNotesChangePassword(const QString& code, const QString& mobile, const QString& name,
                                const QString& repassword, ApiSuccess success, ApiFailure failure,
                                QObject* context = nullptr);

// "/common/getfromName" with the user's jobnumber, dept, ou1 and the form type's table name.
void requestGetfromName(const QString& empno, const QString& costCenter, const QString& OU1,
                        const QString& tableName, std::function<void(const CompanyFormNameModel&)> success,
                        ApiFailure failure, QObject* context = nullptr);

// Reply objects of "/common/getDeptManager" and "/common/getfromName" into their records.
void decodeZhuguanReturnDataModel(const QJsonObject& reply,
                                  const std::function<void(const ZhuguanReturnDataModel&)>& success,
                                  const ApiFailure& failure);
void decodeCompanyFormNameModel(const QJsonObject& reply,
                                const std::function<void(const CompanyFormNameModel&)>& success,
                                const ApiFailure& failure);
