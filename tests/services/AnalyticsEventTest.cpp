/*
 * Checks that a started match sends exactly one analytics event, named after the game type and,
 * for quick matches, carrying the kind of match. GamePlayAnalyticsManager takes both from the
 * PersistentData record, so the record is filled in before the manager is created. The first test
 * catches events in a recording sink; the second keeps the engine's own sink and reads the file it
 * writes.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "data/PersistentData.h"
#include "services/GamePlayAnalyticsManager.h"
#include "platform/services/JsonLinesAnalytics.h"
#include "platform/services/RecordingAnalytics.h"
#include "platform/services/Services.h"
#include "support/TestEngine.h"

using namespace kestrune;

namespace {

TEST(MatchAnalytics, OneEventPerMatchByKind) {
    const struct {
        GameType game;
        int kind;
        const char* event;
        const char* matchType;  // nullptr: no values
    } cases[] = {
        {GameType::SeasonMode, 0, "SeasonModeMatch", nullptr},
        {GameType::SeasonMode, 2, "SeasonModeMatch", nullptr},
        {GameType::QuickMatch, 0, "QuickMatch", "PlayerVsPlayer"},
        {GameType::QuickMatch, 1, "QuickMatch", "PlayerVsAI"},
        {GameType::QuickMatch, 2, "QuickMatch", "CoachMode"},
        {GameType::QuickMatch, 3, "QuickMatch", "AIVsAI"},
        {GameType::QuickMatch, 7, "QuickMatch", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.event + std::to_string(c.kind));
        // A new engine for each case, so no record, manager or event carries over.
        test::TestEngine t;
        auto sink = std::make_unique<plat::RecordingAnalytics>();
        plat::RecordingAnalytics* events = sink.get();
        t->Use<plat::Services>().SetAnalytics(std::move(sink));
        auto* pd = t->CreateObject("Record")->AddComponent<PersistentData>();
        pd->gameType = c.game;
        // The cast lets 7 through, which is no named kind: the event is still sent, with an empty
        // matchType.
        pd->quickMatchType = static_cast<QuickMatchType>(c.kind);
        t->CreateObject("Analytics")->AddComponent<GamePlayAnalyticsManager>();
        // Several frames, so an event sent on every frame would show up as more than one.
        for (int f = 0; f < 3; ++f) t->RunFrame();
        ASSERT_EQ(events->events.size(), 1u);
        EXPECT_EQ(events->events[0].name, c.event);
        // A null matchType expects no values at all, unlike "", which expects the value to be
        // present but empty.
        if (!c.matchType) {
            EXPECT_TRUE(events->events[0].values.empty());
        } else {
            ASSERT_EQ(events->events[0].values.size(), 1u);
            EXPECT_EQ(std::get<std::string>(events->events[0].values.at("matchType")), c.matchType);
        }
    }
}

TEST(MatchAnalytics, DesktopWritesAJsonLineInTheDataFolder) {
    test::TestEngine t;
    auto* pd = t->CreateObject("Record")->AddComponent<PersistentData>();
    // The game type is left at its default, which the expected event shows to be a quick match.
    pd->quickMatchType = QuickMatchType::CoachMode;
    t->CreateObject("Analytics")->AddComponent<GamePlayAnalyticsManager>();
    t->RunFrame();
    // Read while the engine is still running, so the line must already have reached the file.
    std::ifstream in(t->files.persistentDataPath() + "/" + plat::JsonLinesAnalytics::kFileName);
    std::string line;
    ASSERT_TRUE(std::getline(in, line));
    EXPECT_NE(line.find("\"event\":\"QuickMatch\""), std::string::npos) << line;
    EXPECT_NE(line.find("\"matchType\":\"CoachMode\""), std::string::npos) << line;
    // A second line would mean a second event.
    EXPECT_FALSE(std::getline(in, line));
}

}  // namespace
