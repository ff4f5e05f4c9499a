/*
 * Checks how the HR reply models convert from JSON. Most tables parse a literal reply, call
 * convertJSONToModel for one record type, and compare whether a value comes back with an expected
 * flag. The tests require employee, bonus, salary, attendance and training replies to convert
 * whole or fail. They also fix how "code" is read as a number or as decimal text, and show that
 * lenient change replies drop badly typed optional fields instead of failing. Other tests cover
 * training lists dropping the entries that fail and what isEmailAddress accepts.
 */
#include "hr/EmployeeModel.h"
#include "hr/KaoqingModel.h"
#include "hr/SalaryModel.h"
#include "hr/ScheduleModel.h"
#include "hr/TrainingModel.h"

#include "core/ModelReply.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {

// Malformed or non-object text gives an empty object. The tables then expect that object to fail
// wherever required fields are missing.
QJsonObject json(const char* text) {
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

// Only whether conversion succeeded is kept, so the tables that use this helper test acceptance
// and never field values.
template <class R> bool converts(const char* text) {
    return convertJSONToModel<R>(json(text)).has_value();
}

// One table row: the raw reply text and whether the record type is expected to convert.
struct Case {
    const char* reply;
    bool converts;
};

} // namespace

TEST(HrRecordsTest, EmployeeRecordConvertsOnlyAsAWhole) {
    // A missing or null "msg" fails the record, while the text "1" is accepted as the code and the
    // text "x" is not. A detail without "data" fails. A subproject entry with a numeric icnum
    // fails the whole record, but a null sname is accepted.
    const Case cases[] = {
        {R"({"code":1,"msg":"ok","details":[]})", true},
        {R"({"code":1,"msg":"ok","details":[{"title":"教育信息","data":"","subproject":[]}]})", true},
        {R"({"code":1,"msg":"ok","details":[{"title":"t","data":"","subproject":[{"sname":null}]}]})", true},
        {R"({"code":1,"details":[]})", false},
        {R"({"code":1,"msg":null,"details":[]})", false},
        {R"({"code":"1","msg":"ok","details":[]})", true},
        {R"({"code":"x","msg":"ok","details":[]})", false},
        {R"({"code":1,"msg":"ok","details":[{"title":"t","subproject":[]}]})", false},
        {R"({"code":1,"msg":"ok","details":[{"title":"t","data":"","subproject":[{"icnum":12}]}]})", false},
    };
    // The reply text is streamed into each failure message, so a failing row identifies itself.
    for (const Case& c : cases)
        EXPECT_EQ(converts<EmployeeData>(c.reply), c.converts) << c.reply;

    // Holds the code and message handed to the failure callback. It stays empty if
    // parseEmployeeData never reports a failure.
    std::optional<std::pair<qint64, QString>> failure;
    // The reply lacks "details", so conversion fails. parseEmployeeData is expected to call the
    // failure callback with -1 and the fixed message, and the success callback fails the test if
    // it is reached.
    parseEmployeeData(
        json(R"({"code":1,"msg":"ok"})"),
        [&](qint64 code, const QString& message) {
            failure = {{code, message}};
        },
        [](qint64, const QList<EmployeeDetail>&, const QString&) { FAIL(); });
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->first, -1);
    EXPECT_EQ(failure->second, QStringLiteral("数据错误!!!"));
}

// The dispatcher takes a "code" of 1 as a number or as decimal text; every HR record reads it the
// same way, so a reply it calls a success is never turned into "数据错误!!!".
TEST(HrRecordsTest, EveryRecordReadsTheCodeAsTheDispatcherDoes) {
    // The same checks run twice: once with the code written as the number 1 and once as the JSON
    // string "1".
    for (const char* code : {"1", "\"1\""}) {
        const QString codeText = QString::fromLatin1(code);
        // Splices the code in front of the rest of a reply. For example, code "\"1\"" with rest
        // "\"msg\":\"ok\"" gives {"code":"1","msg":"ok"}.
        const auto with = [&](const char* rest) {
            return json(QStringLiteral(R"({"code":%1,%2})")
                            .arg(codeText, QString::fromUtf8(rest))
                            .toUtf8()
                            .constData());
        };
        const auto employee = convertJSONToModel<EmployeeData>(with(R"("msg":"ok","details":[])"));
        ASSERT_TRUE(employee) << code;
        EXPECT_EQ(employee->code, 1);
        // Change replies are converted in JsonMode::Lenient, the mode the next test relies on to
        // tolerate badly typed optional fields.
        const auto modify = convertJSONToModel<EmployeeModifyData>(with(R"("msg":"ok")"), JsonMode::Lenient);
        ASSERT_TRUE(modify) << code;
        EXPECT_EQ(modify->code, 1);
        const auto family = convertJSONToModel<FamilyinfoModify>(with(R"("msg":"ok")"), JsonMode::Lenient);
        ASSERT_TRUE(family) << code;
        EXPECT_EQ(family->code, 1);
        const auto bonus = convertJSONToModel<QuerySalary>(with(R"("empno":"A1","msg":"","details":[])"));
        ASSERT_TRUE(bonus) << code;
        EXPECT_EQ(bonus->code, 1);
        const auto training = convertJSONToModel<TrainingRecordsDataModel>(with(R"("alltimetotal":"8")"));
        ASSERT_TRUE(training) << code;
        EXPECT_EQ(training->code, 1);
        // Salary and attendance records carry no code: the reply's own is left to the dispatcher.
        EXPECT_TRUE(convertJSONToModel<SalaryDetail>(with(R"("details":[])"))) << code;
        EXPECT_TRUE(convertJSONToModel<KaoqingDetail>(with(R"("details":[])"))) << code;
    }
    // A code that is neither a number nor decimal text still fails the records that read it.
    EXPECT_FALSE(converts<QuerySalary>(R"({"code":"one","empno":"A1","msg":"","details":[]})"));
    // A boolean code fails too, not only text that is not decimal.
    EXPECT_FALSE(converts<TrainingRecordsDataModel>(R"({"code":true})"));
}

TEST(HrRecordsTest, ChangeRepliesNeverTurnASavedChangeIntoAFailure) {
    // Here "msg" is a number, yet in lenient mode the record still converts with code 1 and msg
    // left empty.
    const auto modify =
        convertJSONToModel<EmployeeModifyData>(json(R"({"code":"1","msg":5})"), JsonMode::Lenient);
    ASSERT_TRUE(modify);
    EXPECT_EQ(modify->code, 1);
    EXPECT_FALSE(modify->msg);
    // Likewise a numeric "fanam" is dropped while the family reply itself still converts.
    const auto family = convertJSONToModel<FamilyinfoModify>(json(R"({"code":1,"zalive":"存","fanam":3})"),
                                                             JsonMode::Lenient);
    ASSERT_TRUE(family);
    EXPECT_FALSE(family->fanam);
}

TEST(HrRecordsTest, StatementsAttendanceAndScheduleReplies) {
    // A reply holding only "bankn" fails, so "details" is required. A detail entry carrying only a
    // title fails, and so does a numeric "stext". A null ename and a null subtitle are accepted.
    const Case salary[] = {
        {R"({"details":[]})", true},
        {R"({"ename":null,"details":[{"subproject":[{"subtitle":null}]}]})", true},
        {R"({"bankn":"x"})", false},
        {R"({"details":[{"title":"a"}]})", false},
        {R"({"stext":1,"details":[]})", false},
    };
    for (const Case& c : salary)
        EXPECT_EQ(converts<SalaryDetail>(c.reply), c.converts) << c.reply;

    // QuerySalary needs both "empno" and "msg". A detail carrying only a title fails the whole
    // reply.
    const Case bonus[] = {
        {R"({"code":1,"empno":"A1","msg":"","details":[]})", true},

        {R"({"code":1,"msg":"","details":[]})", false},
        {R"({"code":1,"empno":"A1","details":[]})", false},
        {R"({"code":1,"empno":"A1","msg":"","details":[{"title":"a"}]})", false},
    };
    for (const Case& c : bonus)
        EXPECT_EQ(converts<QuerySalary>(c.reply), c.converts) << c.reply;

    // "details" must sit at the top level: a reply with only other fields fails, and so does one
    // nested under "response". A numeric check_time also fails.
    const Case attendance[] = {
        {R"({"details":[]})", true},
        {R"({"details":[{"subtitle":null,"content":"c"}]})", true},
        {R"({"ename":"e","pernr":"p","stext":"s","msg":"m"})", false},
        {R"({"response":{"details":[]}})", false},
        {R"({"details":[{"check_time":830}]})", false},
    };
    for (const Case& c : attendance)
        EXPECT_EQ(converts<KaoqingDetail>(c.reply), c.converts) << c.reply;

    // The array under "d" goes through convertJSONToModelArray. A null schedule is accepted, while
    // a numeric schedule with no day makes the whole array fail.
    EXPECT_TRUE(convertJSONToModelArray<Schedule>(json(R"({"d":[{"day":"1","schedule":null}]})").value("d")));
    EXPECT_FALSE(convertJSONToModelArray<Schedule>(json(R"({"d":[{"schedule":1}]})").value("d")));
}

TEST(HrRecordsTest, TrainingSkipsOnlyTheEntriesThatDoNotConvert) {
    // Entry A, with a numeric real_time, is dropped. Inside B, the subproject entry with a numeric
    // vol is dropped and one remains. D is kept, but its string subproject leaves that field
    // empty.
    const auto record = convertJSONToModel<TrainingRecordsDataModel>(json(R"({
        "code":1, "alltimetotal":"12",
        "details":[{"trainname":"A","real_time":2.5},
                   {"trainname":"B","subproject":[{"vol":3},{"company":"C"}]},
                   {"trainname":"D","subproject":"none"}]})"));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->alltimetotal, "12");
    ASSERT_TRUE(record->details);
    ASSERT_EQ(record->details->size(), 2);
    EXPECT_EQ(record->details->at(0).trainname, "B");
    ASSERT_TRUE(record->details->at(0).subproject);
    EXPECT_EQ(record->details->at(0).subproject->size(), 1);
    EXPECT_FALSE(record->details->at(1).subproject);

    // "details" is optional, so a bare code converts. A numeric alltimetotal fails the record,
    // since it is read only as text.
    EXPECT_TRUE(converts<TrainingRecordsDataModel>(R"({"code":1})"));
    EXPECT_FALSE(converts<TrainingRecordsDataModel>(R"({"alltimetotal":12})"));
}

TEST(HrRecordsTest, EmailMustBeOneWholeAddress) {
    // Rejected cases are empty text, a one-letter top-level part, no dot after the at sign, inner
    // or surrounding spaces, a non-ASCII local part, and a newline followed by more text.
    const std::pair<const char*, bool> cases[] = {
        {"zhang.wei+hr@example.com", true},
        {"a@b.cn", true},
        {"", false},
        {"a@b.c", false},
        {"a@bcom", false},
        {"a b@c.com", false},
        {" a@b.com", false},
        {"a@b.com ", false},
        {"张@b.com", false},
        {"a@b.com\nx", false},
    };
    for (const auto& [text, valid] : cases)
        EXPECT_EQ(isEmailAddress(QString::fromUtf8(text)), valid) << text;
}
