/*
 * Checks shared helpers: splitting a URL's query into key/value pairs, turning typed text into a
 * web address, running a callback once per token, and converting between bytes and hex text. Each
 * test runs free functions over a table or a short sequence of calls.
 */
#include "core/UrlHelpers.h"
#include "core/DispatchHelpers.h"
#include "core/HexUtil.h"

#include <gtest/gtest.h>

using Query = QMap<QString, QString>;

// By the table, a pair is kept only when it splits into exactly one key and one value once empty
// pieces are dropped: a==b gives a→b, while a=, =b, a and a=b=c are skipped, and a later duplicate
// key replaces an earlier one.
TEST(ParseURLQuery, SplitsPairsDecodesValuesAndSkipsMalformedPairs) {
    const struct {
        const char* url;
        Query expected;
    } cases[] = {
        {"brisvane://login?mobile=13800138001&token=a%2Bb", {{"mobile", "13800138001"}, {"token", "a+b"}}},
        {"brisvane://login?token=a+b", {{"token", "a+b"}}}, // a plus sign is never a blank
        {"x://h?a=1&&b=2&a=3", {{"a", "3"}, {"b", "2"}}},
        {"x://h?a=&=b&a&a=b=c&k=v", {{"k", "v"}}},
        {"x://h?a==b", {{"a", "b"}}},
        {"x://h?name=%E5%BC%A0%E4%B8%89", {{"name", "张三"}}},
        {"x://h?bad=%E5%BC&pct=50%25", {{"bad", "%E5%BC"}, {"pct", "50%"}}}, // not UTF-8: kept as written
        {"x://h?k%20ey=v", {{"k%20ey", "v"}}},                               // keys are not decoded
        {"x://h", {}},
        {"x://h?", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseURLQuery(QUrl(QString::fromUtf8(c.url))), c.expected) << c.url;
}

TEST(MakeWebURL, AddsTheSchemeAndEncodesWhatDoesNotParse) {
    const struct {
        const char* text;
        const char* expected; // nullptr: no address
    } cases[] = {
        {"example/page?x=1", "http://example/page?x=1"},
        {"https://example.com/a?b=c#top", "https://example.com/a?b=c#top"},
        {"https://example.com/a b", "https://example.com/a%20b"},
        {"https://example.com/通知?id=1", "https://example.com/%E9%80%9A%E7%9F%A5?id=1"},
        {"https://example.com/a%20b c", "https://example.com/a%2520b%20c"},
        {"https://example.com/a?x=1#f g", "https://example.com/a?x=1%23f%20g"},
        {"http://", "http://"},
    };
    for (const auto& c : cases) {
        // makeWebURL returns something that tests false when there is no address, and every case
        // here expects one. Text that fails to parse as written is encoded whole, so an existing
        // %20 becomes %2520 and a # becomes %23.
        const auto url = makeWebURL(QString::fromUtf8(c.text));
        ASSERT_TRUE(url) << c.text;
        EXPECT_EQ(url->toString(QUrl::FullyEncoded), QString::fromUtf8(c.expected)) << c.text;
    }
}

TEST(Once, RunsOncePerToken) {
    int runs = 0;
    once("once-test-a", [&] { ++runs; });
    once("once-test-a", [&] { ++runs; });
    once("once-test-b", [&] { ++runs; });
    // Two runs come from the first call for each token, and the repeat of the first token adds
    // none.
    EXPECT_EQ(runs, 2);
}

TEST(HexUtil, WritesLowerCasePairsAndReadsOnlyWholeHexText) {
    EXPECT_EQ(HexUtil::toHex(QByteArray::fromHex("00ff1aB0")), QStringLiteral("00ff1ab0"));
    EXPECT_EQ(HexUtil::fromHex(QStringLiteral("00FF1ab0")), QByteArray::fromHex("00ff1ab0"));
    // Empty text gives a present, empty result, unlike the odd-length, non-hex, prefixed or spaced
    // text below, which fails.
    EXPECT_EQ(HexUtil::fromHex(QString()), QByteArray());
    for (const char* bad : {"0", "abc", "0g", "0x12", "12 34"})
        EXPECT_FALSE(HexUtil::fromHex(QString::fromLatin1(bad))) << bad;
}
