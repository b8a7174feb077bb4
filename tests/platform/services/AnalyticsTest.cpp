/*
 * Checks that analytics events end up as one JSON object a line in a file of the data folder, and
 * that what is read back equals what was sent. Some tests write through CustomEvent and read the
 * file again; others call FormatLine, which returns the text of a line for a given time without
 * needing a file. Both routes end in a JSON parser, so the checks hold for the content and not for
 * the exact spelling. The last test replaces the service with one that records events in memory.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "JsonReader.h"
#include "platform/services/JsonLinesAnalytics.h"
#include "platform/services/RecordingAnalytics.h"
#include "platform/services/Services.h"
#include "support/TestEngine.h"

using namespace kestrune;
using namespace kestrune::plat;

namespace {

// A missing file gives no lines, so a test can count before the first event. Binary mode keeps
// every byte as written, and the newline that ends the last line adds no empty entry.
std::vector<std::string> Lines(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// GoogleTest builds the fixture anew for each test, so every test has an engine of its own and
// counts only its own events.
class Analytics : public ::testing::Test {
protected:
    std::string FilePath() const {
        return t.engine.files.persistentDataPath() + "/" + JsonLinesAnalytics::kFileName;
    }
    test::TestEngine t;
};

TEST_F(Analytics, AnEventAppendsOneParseableLineInTheDataFolder) {
    AnalyticsService& analytics = t->Use<Services>().analytics();
    ASSERT_TRUE(analytics.CustomEvent("SeasonModeMatch", {}));
    ASSERT_TRUE(analytics.CustomEvent("QuickMatch", {{"matchType", "CoachMode"}}));

    const auto lines = Lines(FilePath());
    ASSERT_EQ(lines.size(), 2u) << "each event one line, the earlier ones kept";
    auto first = test::JsonReader::Parse(lines[0]);
    auto second = test::JsonReader::Parse(lines[1]);
    ASSERT_TRUE(first) << lines[0];
    ASSERT_TRUE(second) << lines[1];
    EXPECT_EQ((*first)["event"].string(), "SeasonModeMatch");
    EXPECT_TRUE((*first)["values"].object().empty());
    EXPECT_EQ((*second)["event"].string(), "QuickMatch");
    EXPECT_EQ((*second)["values"]["matchType"].string(), "CoachMode");
    const std::string& time = (*second)["time"].string();
    // The form 2024-01-01T00:00:00Z has 20 characters: 10 for the date, the T, 8 for the time and
    // the Z.
    EXPECT_EQ(time.size(), 20u) << time;
    EXPECT_EQ(time.back(), 'Z') << time;
}

TEST_F(Analytics, AwkwardTextSurvivesTheRoundTrip) {
    // The explicit length of 8 keeps the zero byte and what follows it; without it the string
    // would end at "nul".
    const std::string cases[] = {
        "say \"hi\"",
        "C:\\Mods\\Team Mods\\",
        "two\nlines\r\n",
        "tab\there",
        std::string("nul\0byte", 8),
        "\x01\x1f\x7f",
        "caf\xc3\xa9 \xe2\x80\xa8 \xf0\x9f\x8f\x88",
        "\\\"",
        "",
    };
    JsonLinesAnalytics analytics(t.engine.files.persistentDataPath());
    for (const std::string& text : cases) {
        SCOPED_TRACE(testing::PrintToString(text));
        const size_t before = Lines(FilePath()).size();
        // An empty event name is refused, so the empty case borrows one, but its key and value
        // stay empty. Each text is used as name, key and value, so escaping is tested in all three
        // places.
        ASSERT_TRUE(analytics.CustomEvent(text.empty() ? "empty" : text, {{text, text}}));
        const auto lines = Lines(FilePath());
        ASSERT_EQ(lines.size(), before + 1) << "a newline in a value must not split the line";
        auto json = test::JsonReader::Parse(lines.back());
        ASSERT_TRUE(json) << lines.back();
        EXPECT_EQ((*json)["event"].string(), text.empty() ? "empty" : text);
        EXPECT_EQ((*json)["values"][text].string(), text);
    }
}

TEST_F(Analytics, BytesThatAreNotUtf8StillGiveAParseableLine) {
    for (const char* bad : {"\xff", "\xc3", "\xc0\xaf", "\xed\xa0\x80", "ok\xe2\x80"}) {
        const std::string line = JsonLinesAnalytics::FormatLine("E", {{"v", bad}}, "t");
        auto json = test::JsonReader::Parse(line);
        ASSERT_TRUE(json) << line;
        // The three bytes are U+FFFD in UTF-8, the replacement character: bad input is marked in
        // the value, not dropped with the event.
        EXPECT_NE((*json)["values"]["v"].string().find("\xef\xbf\xbd"), std::string::npos) << line;
    }
}

TEST_F(Analytics, ValuesKeepTheirTypes) {
    const std::string line = JsonLinesAnalytics::FormatLine(
        "Typed",
        {{"text", "x"}, {"count", int64_t{-12}}, {"ratio", 0.1}, {"big", 1e300}, {"flag", true},
         {"nan", std::nan("")}},
        "2024-01-01T00:00:00Z");
    auto json = test::JsonReader::Parse(line);
    ASSERT_TRUE(json) << line;
    const test::Json& v = (*json)["values"];
    EXPECT_EQ(v["text"].string(), "x");
    EXPECT_EQ(v["count"].number(), -12);
    // Compared exactly, so numbers have to be written with enough digits to read back as the same
    // double.
    EXPECT_EQ(v["ratio"].number(), 0.1);
    EXPECT_EQ(v["big"].number(), 1e300);
    EXPECT_TRUE(v["flag"].boolean());
    EXPECT_TRUE(v["nan"].isNull()) << "JSON has no NaN";
}

TEST_F(Analytics, AnEventWithoutANameOrAPlaceToGoIsRefusedAndLogged) {
    JsonLinesAnalytics analytics(t.engine.files.persistentDataPath());
    EXPECT_FALSE(analytics.CustomEvent("", {{"a", "b"}}));
    EXPECT_TRUE(Lines(FilePath()).empty());
    EXPECT_TRUE(t->log.Contains("an event needs a name"));

    // A file where the folder should be.
    const std::string blocked = t.dir.path + "/blocked";
    // A plain file takes the folder's path, so nothing can be created below it and the append has
    // to fail.
    ASSERT_TRUE(t->files.WriteAll(blocked, "x"));
    JsonLinesAnalytics nowhere(blocked);
    EXPECT_FALSE(nowhere.CustomEvent("QuickMatch", {}));
    EXPECT_TRUE(t->log.Contains("could not append"));
}

TEST_F(Analytics, TestsCanRecordEventsInstead) {
    auto recording = std::make_unique<RecordingAnalytics>();
    RecordingAnalytics* r = recording.get();
    t->Use<Services>().SetAnalytics(std::move(recording));
    EXPECT_TRUE(t->Use<Services>().analytics().CustomEvent("QuickMatch", {{"matchType", "AIVsAI"}}));
    ASSERT_EQ(r->events.size(), 1u);
    EXPECT_EQ(r->events[0].name, "QuickMatch");
    EXPECT_EQ(std::get<std::string>(r->events[0].values.at("matchType")), "AIVsAI");
    // No file appears, which shows that the event went to the replacement alone.
    EXPECT_FALSE(t->files.Exists(FilePath()));
}

}  // namespace
