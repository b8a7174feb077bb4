/*
 * Checks where the yards of a finished play are booked and how the totals are shown and passed on.
 * The play tests go through Spot, which sets the play type, the ball carrier and the final spot,
 * then has UpdateStats work out the gain from the starting spot. One yard is 0.48 field units, so
 * 9.6 units are 20 yards. The other tests fill sheets, rosters or totals by hand and read back
 * passer ratings, table cells, window texts and the match record.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "MatchFixture.h"
#include "data/AudioPool.h"
#include "services/AchievementManager.h"
#include "match/PlayerStatLine.h"
#include "platform/audio/AudioSource.h"
#include "ui/AnnouncerScript.h"

using namespace kestrune;

namespace {

class Stats : public test::MatchFixture {
protected:
    // The number given to User and Comp picks a player on the field, while indexOnTeam is his row
    // in the team's stat sheet. The two quarterbacks get different rows, 40 and 41.
    Stats() {
        achievements = t->CreateObject("Achievements")->AddComponent<AchievementManager>();
        User(5)->position = "QB";
        User(5)->indexOnTeam = 40;
        Comp(5)->position = "QB";
        Comp(5)->indexOnTeam = 41;
        User(6)->position = "RB";
        User(6)->indexOnTeam = 20;
        User(9)->position = "WR";
        User(9)->indexOnTeam = 30;
        Comp(6)->position = "RB";
        Comp(6)->indexOnTeam = 21;
    }
    // A play from `from` whose ball is spotted at `to`, `carrier` holding it (or nobody).
    void Spot(PlayType type, PlayerAI* carrier, float from, float to, bool userAttacks = true) {
        play->playType = type;
        // Clear the holder left by the previous play first: with a null carrier nobody may be left
        // holding the ball.
        players->ballHolder.reset();
        players->ballHolderScript.reset();
        if (carrier) GiveBall(carrier, to);
        mm->ballOn = to;
        stats->UpdateStats(userAttacks, from);
    }
    // An earned achievement is stored in the settings as 1 under a key such as a8, which is why
    // DeleteAll takes the awards back.
    bool Earned(int i) { return t->settings.GetInt("a" + std::to_string(i)) == 1; }

    AchievementManager* achievements = nullptr;
};

// One play and the totals it should leave. from and to are field units, the results are yards.
struct BookingCase {
    const char* name;
    PlayType type;
    int carrierSlot;  // -1: nobody holds the ball
    bool thrown;
    bool userAttacks;
    float from, to;
    bool turnover, fumble;
    PlayEndType end;
    int sidePass, sideRush;  // the attacking side's totals afterwards
    // Read from the attacking side's sheet. The first two are compared when the carrier isn't the
    // quarterback; his own row is covered by the last three.
    int carrierRush, carrierRec, qbPass, qbRush, qbCarries;
};

TEST_F(Stats, GainIsBookedByPlayAndCarrier) {
    // Halves round to the even number: 6 units are 12.5 yards, booked as 12. A touchdown counts up
    // to the goal line, 100 yards or 48 units: from 40 that is 8 units, 16.7 yards, booked as 17
    // and not the 25 up to the spot at 52. A scramble is passing yardage for the team but rushing
    // for the quarterback. A sack costs the team 7 passing yards and leaves the quarterback's row
    // untouched.
    const BookingCase cases[] = {
        {"run", PlayType::Run, 6, false, true, 20, 26, false, false, PlayEndType::Tackle, 0, 12, 12, 0, 0, 0, 0},
        {"run of 15", PlayType::Run, 6, false, true, 20, 27.2f, false, false, PlayEndType::Tackle, 0, 15, 15, 0, 0, 0, 0},
        {"touchdown run from 40", PlayType::Run, 6, false, true, 40, 52, false, false, PlayEndType::Touchdown, 0, 17,
         17, 0, 0, 0, 0},
        {"quarterback keeper", PlayType::Run, 5, false, true, 20, 26, false, false, PlayEndType::Tackle, 0, 12, 0, 0, 0, 12,
         1},
        {"comp run", PlayType::Run, 6, false, false, 20, 26, false, false, PlayEndType::Tackle, 0, 12, 12, 0, 0, 0, 0},
        {"catch", PlayType::Pass, 9, true, true, 20, 29.6f, false, false, PlayEndType::Tackle, 20, 0, 0, 20, 20, 0, 0},
        {"comp catch", PlayType::Pass, 9, true, false, 20, 29.6f, false, false, PlayEndType::Tackle, 20, 0, 0, 20, 20, 0, 0},
        {"scramble", PlayType::Pass, 5, false, true, 20, 22.4f, false, false, PlayEndType::OOB, 5, 0, 5, 0, 0, 5, 1},
        {"sack of 7", PlayType::Pass, 5, false, true, 20, 16.64f, false, false, PlayEndType::Tackle, -7, 0, 0, 0, 0, 0, 0},
        {"incomplete", PlayType::Pass, -1, true, true, 20, 20, false, false, PlayEndType::Incomplete, 0, 0, 0, 0, 0, 0, 0},
        {"interception", PlayType::Pass, 9, true, true, 20, 40, true, false, PlayEndType::Tackle, 0, 0, 0, 0, 0, 0, 0},
        {"fumble", PlayType::Run, 6, false, true, 20, 30, false, true, PlayEndType::Tackle, 0, 0, 0, 0, 0, 0, 0},
        {"punt", PlayType::Punt, 6, false, true, 20, 40, false, false, PlayEndType::Tackle, 0, 0, 0, 0, 0, 0, 0},
        {"field goal", PlayType::FG, -1, false, true, 20, 20, false, false, PlayEndType::MadeFG, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        stats->ResetStats();
        // The rows compare absolute totals, so the sums and both sheets must start from zero.
        stats->userTeamStats = {};
        stats->compTeamStats = {};
        // Either flag keeps the attack from being credited, however far the ball moved: the
        // interception row travels 20 units and books nothing.
        mm->turnover = c.turnover;
        mm->fumbleOccured = c.fumble;
        play->playEndType = c.end;
        players->ballThrown = c.thrown;
        PlayerAI* carrier = nullptr;
        if (c.carrierSlot >= 0) carrier = c.userAttacks ? User(static_cast<size_t>(c.carrierSlot))
                                                        : Comp(static_cast<size_t>(c.carrierSlot));
        // Runner and receiver share row 30 here, replacing the constructor's numbers, so one row
        // can be checked for both. This has to happen before Spot, because the play is booked
        // under this index.
        if (carrier) carrier->indexOnTeam = c.carrierSlot == 5 ? (c.userAttacks ? 40 : 41) : 30;
        Spot(c.type, carrier, c.from, c.to, c.userAttacks);
        EXPECT_EQ(c.userAttacks ? stats->uPassYards : stats->cPassYards, c.sidePass);
        EXPECT_EQ(c.userAttacks ? stats->uRushYards : stats->cRushYards, c.sideRush);
        // Nothing may land on the defending side.
        EXPECT_EQ(c.userAttacks ? stats->cPassYards + stats->cRushYards : stats->uPassYards + stats->uRushYards, 0);
        const TeamStats& sheet = c.userAttacks ? stats->userTeamStats : stats->compTeamStats;
        const int qbRow = c.userAttacks ? 40 : 41;
        if (c.carrierSlot != 5) {
            EXPECT_EQ(sheet.rushYards[30], c.carrierRush);
            EXPECT_EQ(sheet.recYards[30], c.carrierRec);
        }
        EXPECT_EQ(sheet.qbPassYards[qbRow], c.qbPass);
        EXPECT_EQ(sheet.rushYards[qbRow], c.qbRush);
        EXPECT_EQ(sheet.rushes[qbRow], c.qbCarries) << "no rush yards without a carry";
    }
}

TEST_F(Stats, LongGainLineFromThirtySixYards) {
    auto* pool = t->CreateObject("Pool")->AddComponent<AudioPool>();
    // A single clip leaves no choice of line, and its length of 1.0 keeps the source playing when
    // it is checked.
    pool->playOverAfterLongGain = {plat::AudioClip::OfLength("long", 1.0)};
    auto* announcer = t->CreateObject("Announcer")->AddComponent<AnnouncerScript>();
    announcer->audioPool = pool;
    announcer->audioSource = announcer->object()->AddComponent<plat::AudioSource>();
    mm->announcerScript = announcer;
    play->playEndType = PlayEndType::Tackle;
    // 16.8 units are 35 yards and stay silent; 17.28 units are 36 yards and bring the line.
    for (const auto& [units, heard] : {std::pair{16.8f, false}, std::pair{17.28f, true}}) {
        SCOPED_TRACE(units);
        // Silence the source so that isPlaying speaks for this run alone.
        announcer->audioSource->Stop();
        Spot(PlayType::Run, User(6), 5.0f, 5.0f + units);
        EXPECT_EQ(announcer->audioSource->isPlaying(), heard);
    }
}

TEST_F(Stats, YardageAchievements) {
    // rushBefore and passBefore are the user's totals before the play, units is its gain. earned
    // lists every award expected, so an extra one fails the row too.
    struct Case {
        const char* name;
        int difficulty;
        PlayType type;
        bool thrown;
        int rushBefore, passBefore;
        float units;
        std::vector<int> earned;
    };
    // The 50-yard run counts at difficulty 7 but not at 10, while the awards for totals are earned
    // at 10 as well. Totals must pass their limit: 190 plus 10 rushing yards make exactly 200 and
    // earn nothing, 195 plus 10 earn award 3. The rows with 150 and 345 reach 505 together but
    // stay below 200 rushing and 400 passing, so award 5 comes alone.
    const Case cases[] = {
        {"50-yard run at pro", 7, PlayType::Run, false, 0, 0, 24.0f, {8}},
        {"50-yard run at rookie", 10, PlayType::Run, false, 0, 0, 24.0f, {}},
        {"49-yard run", 7, PlayType::Run, false, 0, 0, 23.52f, {}},
        {"past 200 rushing", 10, PlayType::Run, false, 195, 0, 4.8f, {3}},
        {"200 rushing exactly", 10, PlayType::Run, false, 190, 0, 4.8f, {}},
        {"75-yard catch at all-star", 4, PlayType::Pass, true, 0, 0, 36.0f, {7}},
        {"past 400 passing", 10, PlayType::Pass, true, 0, 395, 4.8f, {4}},
        {"past 500 together", 10, PlayType::Pass, true, 150, 345, 4.8f, {5}},
        {"scramble past 500", 10, PlayType::Pass, false, 150, 345, 4.8f, {5}},
        {"run past 500", 10, PlayType::Run, false, 150, 345, 4.8f, {5}},
    };
    play->playEndType = PlayEndType::Tackle;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Awards would otherwise carry over from the row before.
        t->settings.DeleteAll();
        record->difficulty = c.difficulty;
        stats->uRushYards = c.rushBefore;
        stats->uPassYards = c.passBefore;
        players->ballThrown = c.thrown;
        // A pass that was not thrown is a scramble by the quarterback; a thrown one ends with the
        // receiver, a run with the running back.
        Spot(c.type, c.type == PlayType::Pass && !c.thrown ? User(5) : c.type == PlayType::Pass ? User(9) : User(6), 0.0f,
             c.units);
        std::vector<int> earned;
        for (int i = 1; i <= 16; ++i)
            if (Earned(i)) earned.push_back(i);
        EXPECT_EQ(earned, c.earned);
    }
    t->settings.DeleteAll();
    record->difficulty = 7;
    // 30 units are 62 yards at difficulty 7, which would be enough for award 8 if the user had run
    // them.
    Spot(PlayType::Run, Comp(6), 0.0f, 30.0f, false);
    EXPECT_FALSE(Earned(8)) << "the computer's runs earn nothing";
}

TEST_F(Stats, PasserRating) {
    // The rating adds four parts, each held between 0 and 2.375, divides by 6 and multiplies by
    // 100. In the first row they are 1.833 for completions, 1.333 for yards, 1.333 for touchdowns
    // and 1.542 for interceptions, which gives 100.69. The second row has all four at the top, the
    // fourth row all at 0. Without attempts the rating is 0, not a division by zero.
    const struct {
        int comp, att, yards, tds, ints;
        double rating;
        const char* cell;
    } cases[] = {
        {20, 30, 250, 2, 1, 100.69, "101"},
        {30, 30, 600, 10, 0, 158.33, "158"},
        {0, 0, 0, 0, 0, 0.0, "0"},
        {1, 10, 5, 0, 3, 0.0, "0"},
        {12, 24, 150, 1, 1, 66.32, "66"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        EXPECT_NEAR(PlayerStatLine::PasserRating(c.comp, c.att, c.yards, c.tds, c.ints), c.rating, 0.01);
        TeamStats s;
        s.qbComp[3] = c.comp;
        s.qbAtt[3] = c.att;
        s.qbPassYards[3] = c.yards;
        s.qbTds[3] = c.tds;
        s.qbInts[3] = c.ints;
        const auto cells = PlayerStatLine::Cells(PlayerStatLine::playerType::quarterback, *players->userTeamAtt, s, 3);
        ASSERT_EQ(cells.size(), 12u);
        // The rating follows position, number and name, rounded to a whole number.
        EXPECT_EQ(cells[3], c.cell);
    }
}

TEST_F(Stats, RowCellsByKindOfPlayer) {
    TeamAttributes& roster = *players->userTeamAtt;
    roster.position[7] = "QB";
    roster.number[7] = 12;
    roster.playerName[7] = "Ostrand";
    // One row is read as three kinds of player below: the kind asked for, not the position QB,
    // picks the cells. The 140 is the rating for 2 of 3 passes, 31 yards and a touchdown, where
    // the touchdown and interception parts are both at their top of 2.375.
    TeamStats s;
    s.qbComp[7] = 2;
    s.qbAtt[7] = 3;
    s.qbPassYards[7] = 31;
    s.qbTds[7] = 1;
    s.rushYards[7] = -4;
    s.tds[7] = 1;
    s.rushes[7] = 2;
    s.tackles[7] = 5;
    using T = PlayerStatLine::playerType;
    EXPECT_EQ(PlayerStatLine::Cells(T::quarterback, roster, s, 7),
              (std::vector<std::string>{"QB", "#12", "Ostrand", "140", "2", "3", "67%", "31", "1", "0", "-4", "1"}));
    EXPECT_EQ(PlayerStatLine::Cells(T::offense, roster, s, 7),
              (std::vector<std::string>{"QB", "#12", "Ostrand", "2", "-4", "0", "0", "1", "0"}));
    EXPECT_EQ(PlayerStatLine::Cells(T::defense, roster, s, 7),
              (std::vector<std::string>{"QB", "#12", "Ostrand", "5", "0", "0", "0", "0"}));
    EXPECT_TRUE(PlayerStatLine::Cells(T::defense, roster, s, 53).empty()) << "a row past the roster shows nothing";
    EXPECT_EQ(PlayerStatLine::CompletionPercentage(0, 0), "0%");
    EXPECT_EQ(PlayerStatLine::CompletionPercentage(1, 8), "12%") << "12.5 rounds to the even 12";
}

TEST_F(Stats, WindowRowsShowTheSideChosen) {
    players->userTeamAtt->playerName[4] = "Vell";
    players->compTeamAtt->playerName[4] = "Harrow";
    stats->userTeamStats.tackles[4] = 3;
    stats->compTeamStats.tackles[4] = 9;
    plat::Object* row = t->CreateObject("row", gui->playerStatsWindow.get());
    auto* line = row->AddComponent<PlayerStatLine>();
    line->playerIndex = 4;
    line->statType = PlayerStatLine::playerType::defense;
    // Four fields for a row of eight cells: position, number, name and tackles are shown, the rest
    // has no place.
    for (int i = 0; i < 4; ++i) line->statTextFields.push_back(t->CreateObject("cell", row)->AddComponent<plat::Text>());
    for (const auto& [user, name, tackles] : {std::tuple{true, "Vell", "3"}, std::tuple{false, "Harrow", "9"}}) {
        // The one flag chooses both the roster and the sheet, so name and tackles have to change
        // together.
        gui->showingUserTeam = user;
        gui->SetStatsInWindow();
        EXPECT_EQ(line->statTextFields[2]->text, name);
        EXPECT_EQ(line->statTextFields[3]->text, tackles) << "cells beyond the row's are not written";
    }
}

TEST_F(Stats, TotalsGoIntoTheMatchRecord) {
    // All eight numbers differ, so two totals swapped on their way into the record would be
    // noticed.
    stats->uPassYards = 210;
    stats->uRushYards = 95;
    stats->cPassYards = 150;
    stats->cRushYards = 60;
    stats->uTurnovers = 1;
    stats->cTurnovers = 3;
    stats->uSacks = 4;
    stats->cSacks = 2;
    stats->SetGameStats();
    EXPECT_EQ(record->userPassYards, 210);
    EXPECT_EQ(record->userRushYards, 95);
    EXPECT_EQ(record->compPassYards, 150);
    EXPECT_EQ(record->compRushYards, 60);
    EXPECT_EQ(record->userTurnovers, 1);
    EXPECT_EQ(record->compTurnovers, 3);
    EXPECT_EQ(record->userSacks, 4);
    EXPECT_EQ(record->compSacks, 2);
}

}  // namespace
