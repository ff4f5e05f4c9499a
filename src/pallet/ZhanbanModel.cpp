/*
 * Calls the pallet list, customer-lookup and create endpoints and turns their JSON replies into
 * models. Each request function sends through sendApiRequest, or sendApiRequestJSON for the create
 * call, and hands the reply's JSON to a decode function. The decode function calls success with
 * the decoded value or failure with a code and message. The caller's failure callback also goes
 * directly to the sender.
 */
#include "pallet/ZhanbanModel.h"

#include "core/ModelReply.h"

QJsonObject ZhanbanCreateValues::body() const {
    // The create request's JSON keys match the field names of the values.
    return {{QStringLiteral("username"), username},
            {QStringLiteral("empno"), empno},
            {QStringLiteral("costCenter"), costCenter},
            {QStringLiteral("ou1"), ou1},
            {QStringLiteral("ou2"), ou2},
            {QStringLiteral("attachedImageStr"), attachedImageStr},
            {QStringLiteral("customercode"), customercode},
            {QStringLiteral("customername"), customername},
            {QStringLiteral("vehiclenumber"), vehiclenumber},
            {QStringLiteral("customerusageqty"), customerusageqty},
            {QStringLiteral("qualifiedqty"), qualifiedqty},
            {QStringLiteral("damagedqty"), damagedqty},
            {QStringLiteral("rejectedqty"), rejectedqty},
            {QStringLiteral("imagecount"), imagecount},
            {QStringLiteral("rowcount"), rowcount}};
}

ui::HttpHandle fetchPalletList(std::function<void(const QList<ZhanbanData>&)> success, ApiFailure failure,
                               QObject* context) {
    return sendApiRequest(
        kPalletListPath, {},
        [success, failure](const AppResponse& reply) {
            decodeZhanbanDataResponse(reply.json, success, failure);
        },
        failure, context);
}

ui::HttpHandle requestGetCustomerData(const QString& custno, std::function<void(const QString&)> success,
                                      ApiFailure failure, QObject* context) {
    return sendApiRequest(
        kPalletCustomerPath, {{QStringLiteral("custno"), custno}},
        [success, failure](const AppResponse& reply) {
            decodeZhanbanCustomerResponse(reply.json, success, failure);
        },
        failure, context);
}

ui::HttpHandle requestNotescreatePallet(const ZhanbanCreateValues& values,
                                        std::function<void(const ZhanbanReturnDataModel&)> success,
                                        ApiFailure failure, QObject* context) {
    // The create values travel as a JSON body built by body().
    return sendApiRequestJSON(
        kPalletCreatePath, values.body(),
        [success, failure](const AppResponse& reply) {
            decodeZhanbanReturnDataModel(reply.json, success, failure);
        },
        failure, context);
}

void decodeZhanbanDataResponse(const QJsonObject& reply,
                               const std::function<void(const QList<ZhanbanData>&)>& success,
                               const ApiFailure& failure) {
    const auto response = convertJSONToModel<ZhanbanDataResponse>(reply);
    // A reply that does not convert to the response model is reported as a data error with
    // kDataErrorCode. Either callback may be empty, and each is checked before it is called.
    if (!response) {
        if (failure)
            failure(kDataErrorCode, dataErrorMessage());
        return;
    }
    if (success)
        success(response->checkitems);
}

void decodeZhanbanCustomerResponse(const QJsonObject& reply,
                                   const std::function<void(const QString&)>& success,
                                   const ApiFailure& failure) {
    const auto response = convertJSONToModel<ZhanbanCustomerResponse>(reply);
    if (!response) {
        if (failure)
            failure(kDataErrorCode, dataErrorMessage());
        return;
    }
    // Success needs code 1 and a customer name. For example, code 1 without custname, or any other
    // code, calls failure with the reply's code and its msg, or a fixed lookup-failed text when
    // msg is absent.
    if (response->code == 1 && response->custname) {
        if (success)
            success(*response->custname);
        return;
    }
    if (failure)
        failure(response->code, response->msg.value_or(QStringLiteral("客户名称查询失败")));
}

void decodeZhanbanReturnDataModel(const QJsonObject& reply,
                                  const std::function<void(const ZhanbanReturnDataModel&)>& success,
                                  const ApiFailure& failure) {
    // The bare JSON is wrapped back into an AppResponse because deliverRecord takes a response,
    // and it is decoded in lenient mode.
    AppResponse response;
    response.json = reply;
    deliverRecord<ZhanbanReturnDataModel>(response, success, failure, JsonMode::Lenient);
}
