/*
 * Exercises the approver data layer inside a per-test documents folder. It covers the reviewer and
 * agent lists that persist as keyed archives, the JSON conversion of address book records, the
 * pinyin grouping and search index, and the void and delegate requests sent to the fixture's fake
 * server. Models are built fresh in each step, so what one instance saves reaches another only
 * through the file. Request tests register a canned reply, fire the request with a context object,
 * and spin the event loop until a callback runs. They then check the callback's values and the
 * parameters the server recorded.
 */
#include "core/CoreFixture.h"

#include "approvers/AddressBook.h"
#include "approvers/ChangyongDataModel.h"
#include "approvers/ChangyongagentDataModel.h"
#include "approvers/NotesagentModel.h"
#include "approvers/PinyinIndex.h"
#include "approvers/ZuofeiForm.h"
#include "ui/Files.h"
#include "ui/KeyedArchive.h"

#include <QCborArray>
#include <QCborMap>
#include <QCborValue>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

#include <cstring>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using test::FakeReply;

// Points ui::Files at the home fixture's documents folder, so every filePath() lands in this
// test's own folder; TearDown clears the path before the base teardown, the reverse of SetUp's
// order.
class ApproverModelTest : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        ui::Files::setDocumentsPath(home.documentsDir());
    }
    void TearDown() override {
        ui::Files::setDocumentsPath({});
        CoreFixture::TearDown();
    }
    // Collects nameText() in list order, so comparisons catch both order and duplicates.
    static QStringList names(const ChangyongList& list) {
        QStringList out;
        for (const ChangyongBook& b : list.changyongList)
            out << b.nameText();
        return out;
    }
};

// ---- Frequently used lists -------------------------------------------------------------------

TEST_F(ApproverModelTest, ListsRoundTripInOrderAndStayIndependent) {
    ChangyongDataModel reviewers;
    EXPECT_FALSE(QFile::exists(reviewers.filePath()));
    // With no file present, load leaves the list empty and needs no error handling.
    reviewers.load(); // no file yet: nothing, no error
    EXPECT_TRUE(reviewers.changyongList.isEmpty());

    reviewers.changyongList = {ChangyongBook("王建国", "华东制造", "A10002", "总装一厂"),
                               ChangyongBook("赵敏", "华东制造", "A10003", "")};
    // Resetting dept to nullopt is checked below: after the round trip it reads back present and
    // empty.
    reviewers.changyongList[1].dept.reset(); // a missing field reads back as empty text
    // Save keeps duplicates; the reloaded names list shows the same person twice.
    reviewers.changyongList.append(ChangyongBook("王建国", "华东制造", "A10002", "总装一厂")); // kept twice
    ASSERT_TRUE(reviewers.save());
    EXPECT_TRUE(reviewers.filePath().endsWith("/changyongList.plist"));

    // A new instance holds nothing until load, so these checks see only what the file holds.
    ChangyongDataModel again;
    again.load();
    EXPECT_EQ(names(again), QStringList({"王建国", "赵敏", "王建国"}));
    ASSERT_TRUE(again.changyongList[1].dept.has_value());
    EXPECT_EQ(*again.changyongList[1].dept, "");
    EXPECT_EQ(again.changyongList[0].numberText(), "A10002");

    // The agents' file is another file: the same person may be on both, a change to one is not seen
    // by the other.
    ChangyongagentDataModel agents;
    agents.load();
    EXPECT_TRUE(agents.changyongList.isEmpty());
    agents.changyongList = {ChangyongBook("王建国", "华东制造", "A10002", "总装一厂")};
    ASSERT_TRUE(agents.save());
    EXPECT_TRUE(agents.filePath().endsWith("/changyongagentList.plist"));

    // Deleting the last person saves an empty list.
    again.changyongList.clear();
    ASSERT_TRUE(again.save());
    reviewers.load();
    EXPECT_TRUE(reviewers.changyongList.isEmpty());
    agents.load();
    EXPECT_EQ(names(agents), QStringList({"王建国"}));
}

TEST_F(ApproverModelTest, ForeignTruncatedOrBrokenFilesReadAsEmptyAndAreLeftAlone) {
    const QStringList keys = {"Name", "Company", "Number", "Dept"};
    const QList<ui::KeyedArchive::Record> one = {
        {QString("王建国"), QString("华东制造"), QString("A1"), std::nullopt}};
    const QByteArray good = ui::KeyedArchive::encode("changyongList", "ChangyongBook", keys, one);
    // QCborMap::value and toMap return copies, so each nested level, down to the first record, is
    // edited and then reinserted upward in reverse order.
    QCborMap wrongField = QCborValue::fromCbor(good).toMap();
    {
        // A field that is neither text nor null.
        QCborMap top = wrongField.value("$top").toMap();
        QCborMap entry = top.value("changyongList").toMap();
        QCborArray objects = entry.value("$objects").toArray();
        QCborMap record = objects.at(0).toMap();
        // Sets the Number field to an integer, a kind the decoder must reject.
        record.insert(QStringLiteral("Number"), 42);
        objects[0] = record;
        entry.insert(QStringLiteral("$objects"), objects);
        top.insert(QStringLiteral("changyongList"), entry);
        wrongField.insert(QStringLiteral("$top"), top);
    }
    // Each case is written raw over the reviewer file; load must yield an empty list and must
    // leave the bytes exactly as written.
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"agent key under the reviewer file",
         ui::KeyedArchive::encode("changyongagentList", "ChangyongBook", keys, one)},
        {"another record type", ui::KeyedArchive::encode("changyongList", "AddressBook", keys, one)},
        {"truncated", good.left(good.size() - 5)},
        {"trailing bytes", good + "x"},
        {"a field of another kind", QCborValue(wrongField).toCbor()},
        {"not an archive at all", "bplist00\x01\x02"},
        {"empty file", QByteArray()},
    };
    for (const auto& c : cases) {
        ChangyongDataModel reviewers;
        // A preset entry shows that a failed decode replaces the list with an empty one rather
        // than keeping what was in memory.
        reviewers.changyongList = {ChangyongBook("旧", "", "", "")};
        ASSERT_TRUE(ui::Files::write(reviewers.filePath(), c.bytes)) << c.name;
        reviewers.load();
        EXPECT_TRUE(reviewers.changyongList.isEmpty()) << c.name;
        // Loading never rewrites the file: it stays as it was until the user saves.
        EXPECT_EQ(ui::Files::read(reviewers.filePath()).value_or("?"), c.bytes) << c.name;
    }
    // Control case: the unaltered archive decodes, so each failure above comes from its alteration
    // alone.
    ChangyongDataModel reviewers;
    ASSERT_TRUE(ui::Files::write(reviewers.filePath(), good));
    reviewers.load();
    EXPECT_EQ(names(reviewers), QStringList({"王建国"}));
}

// A directory created at the file's path makes the write fail; the result must be false, carry
// error text and give a message with the save-failed prefix.
TEST_F(ApproverModelTest, AFailedSaveIsReported) {
    ChangyongDataModel reviewers;
    // Something else stands where the file goes.
    ASSERT_TRUE(QDir().mkpath(reviewers.filePath()));
    reviewers.changyongList = {ChangyongBook("王建国", "华东制造", "A10002", "总装一厂")};
    const ui::Files::WriteResult result = reviewers.save();
    EXPECT_FALSE(result);
    EXPECT_FALSE(result.error.isEmpty());
    EXPECT_TRUE(changyongSaveFailedMessage(result).startsWith("保存失败："));
    // A failed save leaves the in-memory list as it was.
    EXPECT_EQ(reviewers.changyongList.size(), 1);
}

// Moves the saved file aside and binds a UNIX socket at its path, so the path exists but cannot be
// read as a file.
TEST_F(ApproverModelTest, AFileThatCannotBeReadIsNeverSavedOver) {
    ChangyongDataModel reviewers;
    reviewers.changyongList = {ChangyongBook("王建国", "华东制造", "A10002", "总装一厂")};
    ASSERT_TRUE(reviewers.save());
    const QString path = reviewers.filePath();
    const QString kept = path + ".kept";
    ASSERT_TRUE(QFile::rename(path, kept));
    // A socket stands for a file that exists but cannot be opened: tests may run as root, which
    // reads any file whatever its permissions.
    const int socketFd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(socketFd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray native = QFile::encodeName(path);
    // sun_path needs room for the path plus a terminating NUL; the address is zero-initialised, so
    // copying only the path bytes leaves it terminated.
    ASSERT_LT(size_t(native.size()), sizeof(address.sun_path));
    std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
    ASSERT_EQ(::bind(socketFd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);

    ChangyongDataModel picker; // the address book about to add a person
    picker.changyongList = {ChangyongBook("旧", "", "", "")};
    // Unlike a file with broken content, an unreadable file leaves the in-memory list untouched on
    // load.
    picker.load();
    EXPECT_EQ(names(picker), QStringList({"旧"})); // kept as it was
    picker.changyongList = {ChangyongBook("赵敏", "华东制造", "A10003", "")};
    // Save refuses to overwrite a file it could not read, with its own message, and the path stays
    // a socket, not a regular file.
    const ui::Files::WriteResult refused = picker.save();
    EXPECT_FALSE(refused);
    EXPECT_EQ(changyongSaveFailedMessage(refused), "保存失败：文件无法读取");
    EXPECT_FALSE(QFileInfo(path).isFile()); // nothing written over it
    ::close(socketFd);

    // Once the file reads again, saving works as before.
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QFile::rename(kept, path));
    picker.load();
    EXPECT_EQ(names(picker), QStringList({"王建国"}));
    picker.changyongList.append(ChangyongBook("赵敏", "华东制造", "A10003", ""));
    ASSERT_TRUE(picker.save());
    reviewers.load();
    EXPECT_EQ(names(reviewers), QStringList({"王建国", "赵敏"}));
}

// ---- Address book records --------------------------------------------------------------------

TEST_F(ApproverModelTest, AddressBookRepliesConvertOrFailAsAWhole) {
    // Conversion returns an optional list that fails as a whole when any element is wrong.
    const auto parse = [](const char* json) {
        return convertJSONToAddressBookArray(QJsonDocument::fromJson(json).array());
    };
    // Unknown keys are ignored; missing keys and JSON null both become nullopt.
    const auto list = parse(R"([{"username":"张伟","jobnumber":"A1","ou1":"华东制造","ou2":"总装","extra":1},
                                {"username":"李娜"}, {"jobnumber":"A3","ou1":null}])");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 3);
    EXPECT_EQ((*list)[0].company, "华东制造");
    EXPECT_EQ((*list)[1].name, "李娜");
    EXPECT_FALSE((*list)[1].number.has_value());
    EXPECT_FALSE((*list)[2].name.has_value());
    EXPECT_FALSE((*list)[2].company.has_value());
    // Encoding writes only the fields that have a value.
    EXPECT_EQ((*list)[1].toJson(), QJsonObject({{"username", "李娜"}}));
    // QJsonObject keeps keys sorted, so this also checks that all four present fields are written.
    EXPECT_EQ((*list)[0].toJson().keys(), QStringList({"jobnumber", "ou1", "ou2", "username"}));

    // A jobnumber that is a number, or an element that is not an object, fails the whole array; an
    // empty array gives an empty list, not a failure.
    EXPECT_FALSE(parse(R"([{"username":"张伟","jobnumber":10023}])"));
    EXPECT_FALSE(parse(R"([{"username":"张伟"}, 3])"));
    EXPECT_TRUE(parse("[]").value().isEmpty());
}

// ---- Pinyin grouping and search --------------------------------------------------------------

TEST_F(ApproverModelTest, NamesGroupByPinyinInitialWithHashLast) {
    // Mixes Chinese, Latin, accented, empty and digit-led names to cover each grouping rule.
    const QStringList names = {"张伟",    "长孙无忌", "安娜", "David Chen", "",     "bob",
                               "1号工位", "阿强",     "陈静", "Émile",      "周晓", "张三"};
    const PinyinIndex index(names);
    // Only letters that have names appear, in alphabetical order, with "#" last; the accented name
    // is filed under E and lower-case "bob" under B.
    EXPECT_EQ(index.keys(), QStringList({"A", "B", "C", "D", "E", "Z", "#"}));
    const auto groupNames = [&](const QString& key) {
        QStringList out;
        for (int i : index.group(key))
            out << names[i];
        return out;
    };
    // Within a group, names sort by full pinyin.
    EXPECT_EQ(groupNames("A"), QStringList({"安娜", "阿强"}));     // AN < AQIANG
    EXPECT_EQ(groupNames("C"), QStringList({"长孙无忌", "陈静"})); // "长" is filed under C, as CHANG
    // Sorted as zhangsan, zhangwei, zhouxiao.
    EXPECT_EQ(groupNames("Z"), QStringList({"张三", "张伟", "周晓"}));
    // The empty name and the digit-led name both fall under "#".
    EXPECT_EQ(groupNames("#"), QStringList({"", "1号工位"}));
    EXPECT_EQ(groupNames("B"), QStringList({"bob"}));
    // all() lists every index once, in group order, so the "#" group comes last.
    EXPECT_EQ(index.all().size(), names.size());
    EXPECT_EQ(names[index.all().last()], "1号工位");
    // keysAt gives the lower-case initials and the full pinyin with no separators for the name at
    // that index.
    EXPECT_EQ(index.keysAt(0).initials, "zw");
    EXPECT_EQ(index.keysAt(0).fullPinyin, "zhangwei");
}

TEST_F(ApproverModelTest, SearchBySubstringFullPinyinOrInitials) {
    const QStringList names = {"张伟", "张伟明", "王建国", "David Chen", "", "陈静", "Zhang Li"};
    const PinyinIndex index(names);
    const auto found = [&](const QString& text) {
        QStringList out;
        for (int i : index.search(text))
            out << names[i];
        return out;
    };
    // Letter-only text matches initials or full pinyin ignoring case and blanks; text with
    // characters must be a substring of the name itself; results come grouped in key order.
    const struct {
        const char* text;
        QStringList expected;
    } cases[] = {
        {"zw", {"张伟", "张伟明"}}, // initials
        {"ZW", {"张伟", "张伟明"}}, // any case
        {"zwm", {"张伟明"}},
        {"zhangwei", {"张伟", "张伟明"}},  // full pinyin
        {"zhang wei", {"张伟", "张伟明"}}, // blanks in the text are ignored for pinyin
        {"jianguo", {"王建国"}},           // inside the pinyin
        {"伟", {"张伟", "张伟明"}},        // characters: substring of the name
        {"张w", {}},                       // characters and letters: the name must hold it all
        {"chen", {"陈静", "David Chen"}},  // groups in key order: C before D
        {"zhang", {"Zhang Li", "张伟", "张伟明"}},
        {"dav", {"David Chen"}},
        {"xyz", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(found(QString::fromUtf8(c.text)), c.expected) << c.text;
    // Empty text finds nothing rather than everything.
    EXPECT_TRUE(index.search("").isEmpty());
}

// ---- The void request ------------------------------------------------------------------------

// Its request names `context` as its context object, so a late reply never outlives the outcome.
struct VoidOutcome {
    // Passed as the request's context object.
    QObject context;
    int successes = 0;
    int failures = 0;
    qint64 code = 0;
    QString message;
    std::optional<QString> db;
    std::optional<QString> server;
    // The returned callback captures this, so the outcome must stay alive until a reply arrives;
    // it counts calls and keeps the last db and server.
    ZuofeiSuccess success() {
        return [this](const std::optional<QString>& d, const std::optional<QString>& s) {
            ++successes;
            db = d;
            server = s;
        };
    }
    // Records the failure code and message, and counts calls.
    ApiFailure failure() {
        return [this](qint64 c, const QString& m) {
            ++failures;
            code = c;
            message = m;
        };
    }
};

// The shared user's token is sent with the request, as the token param check below shows.
TEST_F(ApproverModelTest, TheVoidRequestPostsThreeKeysAndReadsItsReply) {
    User::shared().setMobile("13800138001");
    User::shared().setToken("tok-1");
    const struct {
        const char* name;
        QByteArray reply;
        int successes;
        qint64 code;
        QString message;
        // Code 1 is success; a db of another type is taken as missing; any other code fails with
        // the server's code and msg; a reply that is not an object fails with -1 and a fixed
        // message.
        std::optional<QString> db;
    } cases[] = {
        {"no db or server", R"({"code":1,"msg":"ok"})", 1, 0, "", std::nullopt},
        {"db and server", R"({"code":1,"db":"qj.nsf","server":"n1"})", 1, 0, "", QString("qj.nsf")},
        // The form is voided by now: a member of another type is taken as missing.
        {"db of another type", R"({"code":1,"db":3})", 1, 0, "", std::nullopt},
        {"signed in elsewhere", R"({"code":9,"msg":"异地"})", 0, 9, "异地", std::nullopt},
        {"refused", R"({"code":0,"msg":"单号不存在"})", 0, 0, "单号不存在", std::nullopt},
        {"not an object", R"([1])", 0, -1, "返回数据错误", std::nullopt},
    };
    for (const auto& c : cases) {
        // Clearing first makes lastRequest reflect only this case.
        server.clearRequests();
        server.reply(api(kZuofeiPath), FakeReply::raw(c.reply, "application/json"));
        VoidOutcome outcome;
        requestNotessetzuofei("n1", "qj.nsf", "QJ-001", kZuofeiPath, outcome.success(), outcome.failure(),
                              &outcome.context);
        // Waits for either callback; the next two checks prove that exactly one ran.
        ASSERT_TRUE(test::spinUntil([&] { return outcome.successes + outcome.failures > 0; })) << c.name;
        EXPECT_EQ(outcome.successes, c.successes) << c.name;
        EXPECT_EQ(outcome.failures, 1 - c.successes) << c.name;
        if (c.successes) {
            EXPECT_EQ(outcome.db, c.db) << c.name;
        } else {
            EXPECT_EQ(outcome.code, c.code) << c.name;
            EXPECT_EQ(outcome.message, c.message) << c.name;
        }
        const auto request = server.lastRequest(api(kZuofeiPath));
        ASSERT_TRUE(request) << c.name;
        // The void request posts a JSON body, unlike the delegate lookup below.
        EXPECT_TRUE(request->contentType.startsWith("application/json")) << c.name;
        EXPECT_EQ(request->param("server"), "n1");
        EXPECT_EQ(request->param("db"), "qj.nsf");
        EXPECT_EQ(request->param("fromno"), "QJ-001");
        EXPECT_EQ(request->param("token"), "tok-1");
    }
}

// Here a db of another type fails the whole reply with -1, whereas the void reply above treats it
// as missing; a null db is still accepted as missing.
TEST_F(ApproverModelTest, ListRepliesGiveTheVoidTargetStrictly) {
    const struct {
        const char* reply;
        bool ok;
        std::optional<QString> db;
        std::optional<QString> server;
    } cases[] = {
        {R"({"code":1,"db":"qj.nsf","server":"n1","checkitems":[]})", true, QString("qj.nsf"), QString("n1")},
        {R"({"code":1,"checkitems":[]})", true, std::nullopt, std::nullopt},
        {R"({"code":1,"db":null,"server":"n1"})", true, std::nullopt, QString("n1")},
        {R"({"code":1,"db":7,"server":"n1"})", false, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        VoidOutcome outcome;
        // This decoder takes the failure callback before the success callback.
        decodeZuofeiFormReply(QJsonDocument::fromJson(c.reply).object(), outcome.failure(),
                              outcome.success());
        EXPECT_EQ(outcome.successes, c.ok ? 1 : 0) << c.reply;
        if (c.ok) {
            EXPECT_EQ(outcome.db, c.db) << c.reply;
            EXPECT_EQ(outcome.server, c.server) << c.reply;
        } else {
            EXPECT_EQ(outcome.code, -1);
            EXPECT_EQ(outcome.message, "数据错误!!!");
        }
    }
}

// ---- Delegate requests -----------------------------------------------------------------------

TEST_F(ApproverModelTest, DelegateRepliesConvertOrFailWithDataError) {
    // One check item carrying all twelve keys as strings, empty or not.
    const QByteArray item =
        R"({"agentname":"","agentstart":"","magent":"刘洋","magtswitch":"1","medate":"2026/03/27",
        "msdate":"2026/03/20","pubedate":"","pubsdate":"","subagedate":"","subagsdate":"","subagtswitch":"",
        "submitagent":""})";
    // db is optional and code may be text; a missing server, a missing msg or an item lacking a
    // key fails with the data-error message.
    const struct {
        const char* name;
        QByteArray reply;
        bool ok;
    } cases[] = {
        {"full", R"({"code":1,"msg":"","server":"s","db":"d","checkitems":[)" + item + "]}", true},
        {"no db", R"({"code":1,"msg":"","server":"s","checkitems":[]})", true},
        {"code as text, read as the dispatcher does", R"({"code":"1","msg":"","server":"s","checkitems":[]})",
         true},
        {"no server", R"({"code":1,"msg":"","checkitems":[]})", false},
        {"item without a key", R"({"code":1,"msg":"","server":"s","checkitems":[{"magent":"x"}]})", false},
        {"no msg", R"({"code":1,"server":"s","checkitems":[]})", false},
    };
    for (const auto& c : cases) {
        server.reply(api("/notesdlr/checkDLRForApplyMan"), FakeReply::raw(c.reply, "application/json"));
        int successes = 0;
        int failures = 0;
        QString message;
        std::optional<CheckDLRForApplyManResponse> record;
        // Destroyed before the locals above, which the callbacks write.
        QObject context; // goes before the locals the callbacks write
        requestCheckDLRForApplyMan(
            {"张伟", "华东制造", "华东制造"},
            [&](const CheckDLRForApplyManResponse& r) {
                ++successes;
                record = r;
            },
            [&](qint64, const QString& m) {
                ++failures;
                message = m;
            },
            &context);
        ASSERT_TRUE(test::spinUntil([&] { return successes + failures > 0; })) << c.name;
        EXPECT_EQ(successes, c.ok ? 1 : 0) << c.name;
        if (!c.ok) {
            EXPECT_EQ(message, "数据错误!!!") << c.name;
        }
    }
    // After the loop this is the last case's request; its params are form-encoded, not JSON.
    const auto request = server.lastRequest(api("/notesdlr/checkDLRForApplyMan"));
    ASSERT_TRUE(request);
    EXPECT_EQ(request->param("username"), "张伟");
    EXPECT_EQ(request->param("company"), "华东制造");
    EXPECT_EQ(request->param("usercompany"), "华东制造");
    EXPECT_FALSE(request->contentType.startsWith("application/json"));
}

TEST_F(ApproverModelTest, SavingSendsAllFifteenKeysAsJsonEvenWhenEmpty) {
    // The server's msg reaches the first callback; the empty third argument supplies no other
    // callback.
    server.replyJson(api("/notesdlr/notessetDLR"), {{"code", 1}, {"msg", "设定成功"}});
    SetAgentParameters p;
    p.username = "张伟";
    p.usercompany = "华东制造";
    p.company = "all";
    p.magent = "刘洋,王芳";
    p.magtswitch = "1";
    QString msg;
    QObject context;
    requestNotessetDLR(
        p, [&](qint64, const QString& m) { msg = m; }, {}, &context);
    // Waits until the message callback has run.
    ASSERT_TRUE(test::spinUntil([&] { return !msg.isEmpty(); }));
    EXPECT_EQ(msg, "设定成功");
    const QJsonObject body = server.lastRequest(api("/notesdlr/notessetDLR"))->jsonObject();
    // Every key must be present as a string, including those never set on the parameters.
    for (const char* key :
         {"username", "usercompany", "company", "magent", "msdate", "medate", "magtswitch", "agentname",
          "pubsdate", "pubedate", "agentstart", "submitagent", "subagsdate", "subagedate", "subagtswitch"})
        EXPECT_TRUE(body.value(key).isString()) << key;
    EXPECT_EQ(body.value("company"), "all");
    // An unset field is sent as an empty string.
    EXPECT_EQ(body.value("agentstart"), "");
}
