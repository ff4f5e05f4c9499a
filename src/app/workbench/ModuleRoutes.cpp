/*
 * Maps each workbench code to a Route whose make function builds the entry screen only when it is
 * called, and registers the storyboard identifiers that those builders and other screens look up.
 * There are three kinds of builder. The first instantiates from the storyboard under the class's
 * own meta-object name. The second is a plain new. The third covers the announcement and
 * address-book builders, which set fields on the screen after instantiating it. routeFor gives an
 * empty Route for codes with blank icons and nullopt for unknown codes, so callers can tell a
 * known blank code from an unknown one.
 */
#include "app/workbench/ModuleRoutes.h"

#include "approvers/AgentKYPViewController.h"
#include "approvers/AllhremployeeViewController.h"
#include "approvers/ChangyongagentViewController.h"
#include "approvers/ChangyongfuheViewController.h"
#include "approvers/ContactViewController.h"
#include "approvers/NotesagentViewController.h"
#include "forms/attendance/ChuqingSendViewController.h"
#include "forms/leave/QingjiaSendViewController.h"
#include "forms/overtime/JiabanViewController.h"
#include "forms/ticket/DingpiaoViewController.h"
#include "forms/trip/ChuchaiViewController.h"
#include "forms/tripext/ChuchaiyanqiViewController.h"
#include "forms/vehicle/PaicheSendViewController.h"
#include "hr/EmployeeTableViewController.h"
#include "hr/KaoqingViewController.h"
#include "hr/SalaryInfoViewController.h"
#include "hr/SalaryViewController.h"
#include "hr/ScheduleViewController.h"
#include "hr/TrainingViewController.h"
#include "info/GongaoViewController.h"
#include "info/GzzdViewController.h"
#include "info/MeetingManagerViewController.h"
#include "info/QuestionViewController.h"
#include "pallet/PickNumberViewController.h"
#include "pallet/ZhanbanSendViewController.h"
#include "power/QieSongdianViewController.h"
#include "scan/GeneralScanViewController.h"
#include "scan/SampleViewController.h"
#include "ui/Storyboard.h"

namespace ModuleRoutes {

namespace {

// The identifier is the class's meta-object name, so it matches the string registerScenes adds for
// that type only while both spellings agree, e.g. "SalaryInfoViewController" for code 102.
template <class T> std::function<ui::ViewController*()> fromStoryboard() {
    return [] {
        return ui::Storyboard::main().instantiateAs<T>(QString::fromLatin1(T::staticMetaObject.className()));
    };
}

// Builds with the default constructor and never touches the storyboard, so these types need no
// registered identifier.
template <class T> std::function<ui::ViewController*()> plain() {
    return [] { return new T; };
}

// flag and titles are captured by value, so each call of the returned function builds a fresh list
// with the same settings.
std::function<ui::ViewController*()> announcements(int flag, const QString& titles) {
    return [flag, titles] { return announcementList(flag, titles); };
}

// Code 208 reuses the ContactViewController scene with pageflagc "2", which isPicking treats as
// browsing; a null result from the storyboard is returned unchanged.
ui::ViewController* addressBook() {
    auto* book =
        ui::Storyboard::main().instantiateAs<ContactViewController>(QStringLiteral("ContactViewController"));
    if (book)
        book->pageflagc = QStringLiteral("2");
    return book;
}

} // namespace

// flag and titles are set only when the storyboard returned a GongaoViewController; otherwise the
// caller gets null.
ui::ViewController* announcementList(int flag, const QString& titles) {
    auto* list =
        ui::Storyboard::main().instantiateAs<GongaoViewController>(QStringLiteral("GongaoViewController"));
    if (list) {
        list->flag = flag;
        list->titles = titles;
    }
    return list;
}

// The second Route field true keeps the tab bar visible; e.g. code 105 makes an announcement list
// with flag 2 and keeps the tab bar, while code 104 makes a plain meeting screen that hides it.
std::optional<Route> routeFor(int code) {
    switch (code) {
    case 101:
        return Route{announcements(1, QStringLiteral("总部公告")), true};
    case 105:
        return Route{announcements(2, QStringLiteral("公司公告")), true};
    case 104:
        return Route{plain<MeetingManagerViewController>()};
    case 102:
        return Route{fromStoryboard<SalaryInfoViewController>()};
    case 109:
        return Route{fromStoryboard<KaoqingViewController>()};
    case 110:
        return Route{fromStoryboard<TrainingViewController>()};
    case 106:
        return Route{plain<SampleViewController>()};
    case 107:
        return Route{plain<ZhanbanSendViewController>()};
    case 207:
        return Route{fromStoryboard<ScheduleViewController>()};
    case 203:
        return Route{plain<JiabanViewController>()};
    case 204:
        return Route{plain<ChuqingSendViewController>()};
    case 201:
        return Route{plain<QingjiaSendViewController>()};
    case 205:
        return Route{plain<ChuchaiViewController>()};
    case 206:
        return Route{plain<ChuchaiyanqiViewController>()};
    case 209:
        return Route{plain<EmployeeTableViewController>()};
    case 208:
        return Route{addressBook, true};
    case 301:
        return Route{plain<PaicheSendViewController>()};
    case 302:
        return Route{plain<DingpiaoViewController>()};
    case 303:
        return Route{plain<GzzdViewController>()};
    case 103:
        return Route{fromStoryboard<QuestionViewController>(), true};
    case 401:
        return Route{plain<QieSongdianViewController>()};
    case 304:
    case 402:
    case 403:
    case 404:
        // These codes give a Route with an empty make and keepsTabBar false, unlike unknown codes,
        // which get nullopt.
        return Route{};
    default:
        return std::nullopt;
    }
}

// Every identifier equals its class name, which fromStoryboard and the literal lookups in
// announcementList and addressBook depend on.
void registerScenes(ui::Storyboard& storyboard) {
    storyboard.add<GongaoViewController>(QStringLiteral("GongaoViewController"));
    storyboard.add<QuestionViewController>(QStringLiteral("QuestionViewController"));
    // The questionnaire list opens the general scanner by this identifier.
    storyboard.add<GeneralScanViewController>(QStringLiteral("GeneralScanViewController"));
    storyboard.add<ContactViewController>(QStringLiteral("ContactViewController"));
    storyboard.add<SalaryInfoViewController>(QStringLiteral("SalaryInfoViewController"));
    storyboard.add<SalaryViewController>(QStringLiteral("SalaryViewController"));
    storyboard.add<KaoqingViewController>(QStringLiteral("KaoqingViewController"));
    storyboard.add<ScheduleViewController>(QStringLiteral("ScheduleViewController"));
    storyboard.add<TrainingViewController>(QStringLiteral("TrainingViewController"));
    storyboard.add<ChangyongfuheViewController>(QStringLiteral("ChangyongfuheViewController"));
    storyboard.add<ChangyongagentViewController>(QStringLiteral("ChangyongagentViewController"));
    storyboard.add<NotesagentViewController>(QStringLiteral("NotesagentViewController"));
    storyboard.add<AllhremployeeViewController>(QStringLiteral("AllhremployeeViewController"));
    storyboard.add<AgentKYPViewController>(QStringLiteral("AgentKYPViewController"));
    storyboard.add<PickNumberViewController>(QStringLiteral("PickNumberViewController"));
}

} // namespace ModuleRoutes
