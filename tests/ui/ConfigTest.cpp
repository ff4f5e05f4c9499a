/*
 * Tests the INI-style parser on its own, then the loader that merges a committed file with a
 * per-user file into the shared `Config`. `Config::parse` merges section-qualified keys into a
 * caller's map only when the whole text parses, and otherwise reports the first bad line. The load
 * fixture points both files into a temporary directory through environment variables and captures
 * Qt log messages, so each test can count the lines logged for missing or broken files. TearDown
 * clears the shared instance so that no values carry over between tests.
 */
#include "ui/Config.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

using ui::Config;

namespace {

QStringList logged;

void collect(QtMsgType, const QMessageLogContext&, const QString& message) {
    logged << message;
}

void write(const QString& path, const QByteArray& text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

} // namespace

TEST(ConfigParse, ReadsSectionsCommentsQuotesAndRejectsStrayLines) {
    QMap<QString, QString> values;
    // Covers `;` and `#` comments, CRLF and LF endings, keys stored as `section/key`, an empty
    // value, quotes that keep inner spaces, and a split on the first `=` only, so `k=a=b` gives
    // `a=b`.
    ASSERT_TRUE(Config::parse("; note\r\n# note\n[server]\nproduction = http://h:1/NotesAPI\r\n"
                              "empty =\n[padlock]\nassociated_data = \" two words \"\nk=a=b\n",
                              values));
    EXPECT_EQ(values.value("server/production"), "http://h:1/NotesAPI");
    EXPECT_EQ(values.value("server/empty"), "");
    EXPECT_EQ(values.value("padlock/associated_data"), " two words ");
    EXPECT_EQ(values.value("padlock/k"), "a=b");

    const struct {
        const char* text;
        int line;
    } faulty[] = {
        {"[server]\nproduction http://h", 2}, // no "="
        {"production = x", 1},                // before any section
        {"[server]\n= x", 2},                 // no key
        {"[server\nkey = x", 1},              // broken header
        {"[server]\nbad key = x", 2},
    };
    for (const auto& c : faulty) {
        SCOPED_TRACE(c.text);
        // The map starts with an entry so the test can show that a failed parse leaves it
        // untouched, not emptied.
        QMap<QString, QString> kept{{"a/b", "c"}};
        int line = 0;
        EXPECT_FALSE(Config::parse(c.text, kept, &line));
        // The reported line is 1-based: a broken header on the first line reports 1.
        EXPECT_EQ(line, c.line);
        EXPECT_EQ(kept, (QMap<QString, QString>{{"a/b", "c"}})); // nothing merged
    }
}

class ConfigLoad : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        // The user file's location follows `XDG_CONFIG_HOME`, so it lands in `xdg/Brisvane` under
        // the temporary directory.
        qputenv("XDG_CONFIG_HOME", home.filePath("xdg").toUtf8());
        qputenv("BRISVANE_CONFIG", committed.toUtf8());
        // The directory has to exist before `write` can create the user file in it.
        QDir(home.path()).mkpath("xdg/Brisvane");
        logged.clear();
        previous = qInstallMessageHandler(collect);
    }
    void TearDown() override {
        qInstallMessageHandler(previous);
        qunsetenv("BRISVANE_CONFIG");
        qunsetenv("XDG_CONFIG_HOME");
        // The shared config outlives each test, so it is cleared here.
        Config::shared().clear();
    }

    QTemporaryDir home;
    // This member uses `home`, so it relies on `home` being declared, and therefore built, first.
    QString committed = home.filePath("brisvane.ini");
    QtMessageHandler previous = nullptr;
};

TEST_F(ConfigLoad, UserFileOverridesKeyByKey) {
    write(committed, "[server]\nproduction = http://a/NotesAPI\ntest = http://b/NotesAPI\n");
    // The user file sets only `test`, so `production` keeps the committed value.
    write(Config::userFile(), "[server]\ntest = https://real.example/NotesAPI\n");
    Config::load();
    EXPECT_EQ(Config::userFile(), home.filePath("xdg/Brisvane/brisvane.ini"));
    EXPECT_EQ(Config::shared().value("server/production"), "http://a/NotesAPI");
    EXPECT_EQ(Config::shared().value("server/test"), "https://real.example/NotesAPI");
    EXPECT_EQ(Config::shared().value("server/other", "fallback"), "fallback");
    EXPECT_TRUE(logged.isEmpty());
}

TEST_F(ConfigLoad, MissingOrMalformedFilesFallBackWithOneLogLineEach) {
    Config::load(); // no committed file, no user file
    EXPECT_EQ(logged.size(), 1);
    EXPECT_TRUE(logged.value(0).contains("built-in defaults"));
    EXPECT_EQ(Config::shared().value("server/production", "default"), "default");

    logged.clear();
    write(committed, "[server]\nproduction = http://a/NotesAPI\ngarbage\n");
    Config::load();
    EXPECT_EQ(logged.size(), 1);
    EXPECT_TRUE(logged.value(0).contains("line 3"));
    // The committed file fails on its third line, and none of its earlier keys are kept.
    EXPECT_FALSE(Config::shared().contains("server/production")); // a half-read file is not used

    logged.clear();
    write(committed, "[server]\nproduction = http://a/NotesAPI\n");
    // A user file that fails to load costs only its own keys; the committed values still apply.
    write(Config::userFile(), "[server]\ntest = \xff\xfe\n");
    Config::load();
    EXPECT_EQ(logged.size(), 1);
    EXPECT_EQ(Config::shared().value("server/production"), "http://a/NotesAPI");
    EXPECT_FALSE(Config::shared().contains("server/test"));
}

TEST(ConfigCommitted, PointsEveryServerAtTheLocalStandIn) {
    Config config;
    ASSERT_TRUE(config.readFile(BRISVANE_SOURCE_DIR "/config/brisvane.ini"));
    for (const char* key : {"server/production", "server/test", "links/company_website"})
        EXPECT_TRUE(config.value(key).startsWith("http://127.0.0.1:8471/")) << key;
    // The client token is expected to be exactly 32 characters long.
    EXPECT_EQ(config.value("lockserver/client_token").size(), 32);
}
