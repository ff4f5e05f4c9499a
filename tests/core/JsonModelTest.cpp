/*
 * Checks convertJSONToModel and convertJSONToModelArray on test records described by a static
 * fields() tuple that pairs JSON keys with members. Required members are plain types and optional
 * ones are std::optional; in strict mode any missing required value or any wrong kind fails the
 * whole record, while lenient mode drops only wrong-kind optionals. Lists convert all or nothing,
 * and the account records read "code" with the same rules as AppResponse::readCode, so the
 * dispatcher and a record always agree on a reply.
 */
#include "core/JsonModel.h"
#include "core/AccountModel.h"
#include "core/AppResponse.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>

namespace {

// QJsonDocument parses only an array or object at the top level, so the text is wrapped in
// brackets to let scalars like "text", 42 and null be tested too.
QJsonValue json(const char* text) {
    return QJsonDocument::fromJson(QByteArray("[") + text + "]").array().first();
}

// A required name and an optional dept, used nested and in lists.
struct Person {
    QString name;
    std::optional<QString> dept;
    static auto fields() {
        return std::tuple{jsonField("name", &Person::name), jsonField("dept", &Person::dept)};
    }
};

// A record with every kind of field and a key name of its own.
struct Sample {
    // A plain QString is required and must be text; a std::optional member may be missing or null.
    QString title;
    std::optional<QString> note;
    // Non-optional, so a missing count fails the record even though it has a default of 0.
    qint64 count = 0;
    std::optional<int> small;
    std::optional<bool> done;
    std::optional<double> ratio;
    std::optional<QStringList> tags;
    std::optional<Person> owner;
    std::optional<QList<Person>> people;
    std::optional<qint64> code;
    static auto fields() {
        using M = Sample;
        // The key "memo" fills note, and "code" is read through readReplyCode instead of the plain
        // integer rule.
        return std::tuple{jsonField("title", &M::title),   jsonField("memo", &M::note),
                          jsonField("count", &M::count),   jsonField("small", &M::small),
                          jsonField("done", &M::done),     jsonField("ratio", &M::ratio),
                          jsonField("tags", &M::tags),     jsonField("owner", &M::owner),
                          jsonField("people", &M::people), jsonField("code", &M::code, readReplyCode)};
    }
};

} // namespace

// Unknown keys such as "extra" and "note" are ignored, and the text "1" is accepted for code only
// because of its own reader.
TEST(JsonModel, ConvertsEveryFieldKindByItsKey) {
    const auto sample = convertJSONToModel<Sample>(json(R"({
        "title": "t", "memo": "m", "count": 12, "small": -3, "done": true, "ratio": 0.5,
        "tags": ["a", "b"], "owner": {"name": "张三"}, "people": [{"name": "a", "dept": "d"}],
        "code": "1", "extra": {"ignored": [1, 2]}, "note": 5})"));
    ASSERT_TRUE(sample);
    EXPECT_EQ(sample->title, "t");
    EXPECT_EQ(sample->note, "m"); // read from "memo"; "note" is not a key of this record
    EXPECT_EQ(sample->count, 12);
    EXPECT_EQ(sample->small, -3);
    EXPECT_EQ(sample->done, true);
    EXPECT_EQ(sample->ratio, 0.5);
    EXPECT_EQ(sample->tags, QStringList({"a", "b"}));
    ASSERT_TRUE(sample->owner);
    EXPECT_EQ(sample->owner->name, "张三");
    EXPECT_FALSE(sample->owner->dept);
    ASSERT_TRUE(sample->people);
    EXPECT_EQ(sample->people->at(0).dept, "d");
    EXPECT_EQ(sample->code, 1);
}

// Both a missing key and an explicit null leave an optional empty.
TEST(JsonModel, MissingOrNullOptionalsAreAbsent) {
    const auto sample =
        convertJSONToModel<Sample>(json(R"({"title": "t", "count": 0, "memo": null, "done": null})"));
    ASSERT_TRUE(sample);
    EXPECT_FALSE(sample->note);
    EXPECT_FALSE(sample->done);
    EXPECT_FALSE(sample->tags);
    EXPECT_FALSE(sample->code);
}

// Each entry breaks one rule and must fail the whole record, including a wrong value deep inside a
// list or a nested record.
TEST(JsonModel, StrictRulesFailTheWholeRecord) {
    const char* failing[] = {
        R"({"count": 1})",                                    // required text missing
        R"({"title": null, "count": 1})",                     // required text null
        R"({"title": "t"})",                                  // required integer missing
        R"({"title": "t", "count": 1.5})",                    // integer not integral
        R"({"title": "t", "count": "1"})",                    // integer as text
        R"({"title": "t", "count": 1e19})",                   // beyond 64 bits
        R"({"title": "t", "count": 1, "small": 3000000000})", // beyond int
        R"({"title": 1, "count": 1})",                        // text as number
        R"({"title": "t", "count": 1, "memo": 7})",           // optional text as number
        R"({"title": "t", "count": 1, "done": 1})",           // truth value as number
        R"({"title": "t", "count": 1, "ratio": "0.5"})",
        R"({"title": "t", "count": 1, "tags": ["a", 1]})",
        R"({"title": "t", "count": 1, "tags": "a"})",
        R"({"title": "t", "count": 1, "owner": {"dept": "d"}})", // nested required missing
        R"({"title": "t", "count": 1, "people": [{"name": "a"}, {"name": 2}]})",
        R"({"title": "t", "count": 1, "code": " 1"})",
        R"([{"title": "t", "count": 1}])", // an array is no record
        R"("text")",
        R"(42)",
        R"(null)",
    };
    for (const char* text : failing)
        EXPECT_FALSE(convertJSONToModel<Sample>(json(text))) << text;
}

// One bad element, or a value that is not an array, fails the whole list, while an empty array
// gives an empty list rather than a failure.
TEST(JsonModel, ListsConvertAsAWhole) {
    auto list = convertJSONToModelArray<Person>(json(R"([{"name": "a"}, {"name": "b", "dept": "x"}])"));
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 2);
    EXPECT_EQ(list->at(1).dept, "x");
    const auto empty = convertJSONToModelArray<Person>(json("[]"));
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->isEmpty());
    EXPECT_FALSE(convertJSONToModelArray<Person>(json(R"([{"name": "a"}, {"name": "b", "dept": 5}])")));
    EXPECT_FALSE(convertJSONToModelArray<Person>(json(R"([{"name": "a"}, "b"])")));
    EXPECT_FALSE(convertJSONToModelArray<Person>(json(R"({"name": "a"})")));
    EXPECT_FALSE(convertJSONToModelArray<Person>(json(R"("a")")));
}

// Wrong-kind optionals become absent, but a required title given as a number still fails.
TEST(JsonModel, LenientModeDropsWrongKindOptionalsButKeepsRequiredOnes) {
    const auto lenient = convertJSONToModel<Sample>(
        json(R"({"title": "t", "count": 1, "memo": 7, "done": "yes", "code": "abc"})"), JsonMode::Lenient);
    ASSERT_TRUE(lenient);
    EXPECT_FALSE(lenient->note);
    EXPECT_FALSE(lenient->done);
    EXPECT_FALSE(lenient->code);
    EXPECT_FALSE(convertJSONToModel<Sample>(json(R"({"title": 1, "count": 1})"), JsonMode::Lenient));
}

// CompanyFormNameModel accepts a missing companyname but not a numeric one; QueryUsername needs
// msg present; ImageResutdata accepts code as text.
TEST(JsonModel, AccountRecordsFollowTheirOwnFieldRules) {
    EXPECT_TRUE(convertJSONToModel<CompanyFormNameModel>(json(R"({"code": 1})")));
    EXPECT_FALSE(convertJSONToModel<CompanyFormNameModel>(json(R"({"code": 1, "companyname": 5})")));
    EXPECT_TRUE(convertJSONToModel<QueryUsername>(json(R"({"code": 1, "msg": "", "username": "张三"})")));
    EXPECT_FALSE(convertJSONToModel<QueryUsername>(json(R"({"code": 1, "username": "张三"})")));
    const auto image = convertJSONToModel<ImageResutdata>(
        json(R"({"code": "1", "success": true, "httpurl": "https://files.example/p.jpg"})"));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->httpurl, "https://files.example/p.jpg");
}

// A reply record reads "code" as the dispatcher does, so one reply is never both a success (to the
// dispatcher) and a data error (to the record).
TEST(JsonModel, AccountRecordsReadTheCodeAsTheDispatcherDoes) {
    // Each code accepted by readCode must also be accepted by both records with the same value.
    for (const char* code : {"1", "\"1\"", "\"9\"", "7"}) {
        const QByteArray reply = QByteArray(R"({"msg": "", "username": "张三", "code": )") + code + "}";
        const auto dispatched = AppResponse::readCode(json(reply.constData()).toObject().value("code"));
        ASSERT_TRUE(dispatched) << code;
        const auto name = convertJSONToModel<QueryUsername>(json(reply.constData()));
        ASSERT_TRUE(name) << code;
        EXPECT_EQ(name->code, *dispatched);
        const auto image = convertJSONToModel<ImageResutdata>(json(reply.constData()));
        ASSERT_TRUE(image) << code;
        EXPECT_EQ(image->code, dispatched);
    }
    // Each code refused by readCode must also fail both records.
    for (const char* code : {"\"x\"", "1.5", "true"}) {
        const QByteArray reply = QByteArray(R"({"msg": "", "username": "张三", "code": )") + code + "}";
        EXPECT_FALSE(AppResponse::readCode(json(reply.constData()).toObject().value("code"))) << code;
        EXPECT_FALSE(convertJSONToModel<QueryUsername>(json(reply.constData()))) << code;
        EXPECT_FALSE(convertJSONToModel<ImageResutdata>(json(reply.constData()))) << code;
    }
}
