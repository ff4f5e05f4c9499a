/*
 * Builds the flat list of request cases that the fault test walks through. Each group comes from
 * one model file's request functions, with hand-written cases added for the lock server, whose
 * address is a call argument rather than the stored base URL. The groups are joined in the order
 * written, and that order fixes each case's index in the parameter grid. Each case pairs a name,
 * used in the generated test name, with a lambda that sends the request and forwards the success
 * and failure callbacks and the context object it is given.
 */
#include "RequestCases.h"

#include "approvers/NotesagentModel.h"
#include "approvers/ZuofeiForm.h"
#include "core/AccountModel.h"
#include "core/ApiRequest.h"
#include "forms/attendance/ChuqingModel.h"
#include "forms/common/FormSubmission.h"
#include "forms/leave/QingjiaModel.h"
#include "forms/overtime/JiabanModel.h"
#include "forms/ticket/DingpiaoModel.h"
#include "forms/trip/ChuchaiModel.h"
#include "forms/tripext/ChuchaiyanqiModel.h"
#include "forms/vehicle/PaicheModel.h"
#include "hr/EmployeeModel.h"
#include "hr/KaoqingModel.h"
#include "hr/SalaryModel.h"
#include "hr/ScheduleModel.h"
#include "hr/TrainingModel.h"
#include "info/MeetingModel.h"
#include "info/NoticeModel.h"
#include "pallet/ZhanbanModel.h"
#include "power/LockServer.h"
#include "power/QiesongdianModel.h"
#include "scan/SampleModel.h"

namespace faults {

namespace {

// The lock server's address comes with each call; the fake server stands in for it too.
std::vector<RequestCase> lockServerRequests() {
    // Each lambda passes baseURL(), which the fault suite points at the fake server, so these
    // calls reach it like the rest, and forwards ok, fail and context unchanged so their outcome
    // is recorded the same way as for the other cases.
    return {requestCase(QStringLiteral("requestLockInfo"),
                        [](auto ok, auto fail, auto context) {
                            requestLockInfo(baseURL(), QStringLiteral("1"), ok, fail, context);
                        }),
            requestCase(QStringLiteral("requestLockRecordReport"),
                        [](auto ok, auto fail, auto context) {
                            requestLockRecordReport(baseURL(), {}, ok, fail, context);
                        }),
            requestCase(QStringLiteral("requestLockWorkReport"), [](auto ok, auto fail, auto context) {
                requestLockWorkReport(baseURL(), {}, ok, fail, context);
            })};
}

} // namespace

// One line per model file.
std::vector<RequestCase> allRequestCases() {
    // One inner list per model file; each element of the outer list must yield a vector of
    // RequestCase, which is why the lock server cases can sit among them as a plain function call.
    const std::vector<std::vector<RequestCase>> groups = {
        FAULT_TABLE_REQUESTS(sendApiRequest, sendApiRequestJSON, sendApiRequestWithoutStoredToken),
        FAULT_TABLE_REQUESTS(requestLogin, requestNotesUnlock, requestNotesAppUnlock, requestNotesTellNo,
                             requestNotesChangePassword, requestGetfromName),
        FAULT_TABLE_REQUESTS(requestCheckDLRCompany, requestCheckDLRForApplyMan, requestNotessetDLR),
        FAULT_TABLE_REQUESTS(requestNotessetzuofei),
        FAULT_TABLE_REQUESTS(formsubmission::sendCreate<QingjiaReturnDataModel>),
        FAULT_TABLE_REQUESTS(requestDlrjiandang, requestCalculateHrScheduleHours, requestNotescreateQJ),
        FAULT_TABLE_REQUESTS(requestNotescreateJBSQD),
        FAULT_TABLE_REQUESTS(requestCreateCQD, requestScheduleDefineDWSA01, requestScheduleDefineDWSAHours),
        FAULT_TABLE_REQUESTS(requestCreateCCD, requestSetCCdays),
        FAULT_TABLE_REQUESTS(requestNotescreateCCYQ, requestSetCCYQdays),
        FAULT_TABLE_REQUESTS(fetchEmployeeData, saveContactInfo, saveFamilyMember),
        FAULT_TABLE_REQUESTS(fetchKaoqingDetail, fetchClockInRecords),
        FAULT_TABLE_REQUESTS(fetchSalaryDetail, fetchQuarterlyBonus, fetchBonusByType, fetchBonusNew),
        FAULT_TABLE_REQUESTS(fetchScheduleList),
        FAULT_TABLE_REQUESTS(fetchTrainingRecords),
        FAULT_TABLE_REQUESTS(fetchMeetingList),
        FAULT_TABLE_REQUESTS(fetchGzZhiduList, fetchGongaoList, fetchGsGongaoList, fetchQuestionList),
        FAULT_TABLE_REQUESTS(requestNotescreateDP, fetchCostcenterList, requestGetdeptapprove),
        FAULT_TABLE_REQUESTS(requestNotescreateGWPC),
        FAULT_TABLE_REQUESTS(requestCheckQSDForDutyMan, requestCheckQRcode, requestNotesOperateQSD4,
                             requestNotesQSDSDWZG3),
        lockServerRequests(),
        FAULT_TABLE_REQUESTS(fetchPalletList, requestGetCustomerData, requestNotescreatePallet),
        FAULT_TABLE_REQUESTS(requestCheckQYJLForDutyManpcno, requestCheckQYJLForDutyMan, requestNotesOperate),
    };
    // Joining in order means inserting a group in the middle shifts the index of every later case,
    // while the generated test names, built from request names, stay the same.
    std::vector<RequestCase> all;
    for (const auto& group : groups)
        all.insert(all.end(), group.begin(), group.end());
    return all;
}

} // namespace faults
