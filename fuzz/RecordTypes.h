/*
 * A compile-time list of every record type the app converts from JSON. RecordHarness passes
 * AllRecordTypes to convertAll, whose fold expression tries each type strictly and leniently, as a
 * single record and as a list, on every fuzz input. The fold stops at the first type that reports
 * a broken rule, so types earlier in the list report first. A type joins by including its header
 * above and adding its name to the list; the trailing comment on each line names that header. A
 * type listed twice would simply be checked twice. RecordTypeList has no members: only its
 * template arguments matter.
 */
#pragma once

// Every record type the app converts from JSON. A model file joins with one line below (and its
// include).

#include "app/home/Categorycy.h"
#include "approvers/AddressBook.h"
#include "approvers/NotesagentModel.h"
#include "approvers/ZuofeiForm.h"
#include "core/AccountModel.h"
#include "forms/attendance/ChuqingModel.h"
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
#include "scan/ScanResult.h"

namespace fuzzharness {

// An empty tag type: passing one as an argument lets convertAll deduce the Records pack from it,
// so the list of types is carried at compile time and never holds any data.
template <class... Records> struct RecordTypeList {};

// clang-format off
using AllRecordTypes = RecordTypeList<
    Categorycy,                                                                        // app/home/Categorycy.h
    AddressBook,                                                                       // approvers/AddressBook.h
    QueryCompany, CheckItem, CheckDLRForApplyManResponse, SetAgentResponse,            // approvers/NotesagentModel.h
    ZuofeiForm,                                                                        // approvers/ZuofeiForm.h
    CompanyFormNameModel, ZhuguanReturnDataModel, QueryUsername, ImageResutdata,       // core/AccountModel.h
    QingjiaData, QingjiaReturnDataModel, jsListDetails, JisuanshishuData,              // forms/leave/QingjiaModel.h
    JiabanData, formsubmission::LimitedCreateReply,                                    // forms/overtime/JiabanModel.h
    ChuqingData, ChuqingbanbieData, ChuqingtimeData,                                   // forms/attendance/ChuqingModel.h
    ChuchaiData, ChuchaiReturnDataModel, JisuandaysData,                               // forms/trip/ChuchaiModel.h
    ChuchaiyanqiData, costcenterccyqData, JisuandaysData2, ChuchaiyanqiReturnDataModel, // forms/tripext/ChuchaiyanqiModel.h
    Subproject, EmployeeDetail, EmployeeData, EmployeeModifyData, FamilyinfoModify,    // hr/EmployeeModel.h
    KListDetails, KaoqingDetail,                                                       // hr/KaoqingModel.h
    SubProject, ListDetails, SalaryDetail, JSubProject, JListDetails, QuerySalary,     // hr/SalaryModel.h
    Schedule,                                                                          // hr/ScheduleModel.h
    Subprojectone, Detailone, TrainingRecordsDataModel,                                // hr/TrainingModel.h
    Meeting,                                                                           // info/MeetingModel.h
    GzZhidu, Gongao, GsGongao, Question,                                               // info/NoticeModel.h
    ScanResult,                                                                        // scan/ScanResult.h
    DingpiaoData, costcenterData, dpapproveData, DingpiaoReturnDataModel,              // forms/ticket/DingpiaoModel.h
    PaicheData, PaicheReturnDataModel,                                                 // forms/vehicle/PaicheModel.h
    QiesongdianData, QiesongdianReturnDataModel, QiesongdianStateReturnDataModel,      // power/QiesongdianModel.h
    ScanqiesongdianResult, ScansshebeiResult,                                          // power/QiesongdianModel.h
    Lockdata, LocknoneReturnDataModel,                                                 // power/LockServer.h
    ZhanbanData, ZhanbanDataResponse, ZhanbanCustomerResponse, ZhanbanReturnDataModel, // pallet/ZhanbanModel.h
    SampleData, SampleReturnDataModel>;                                                // scan/SampleModel.h
// clang-format on

} // namespace fuzzharness
