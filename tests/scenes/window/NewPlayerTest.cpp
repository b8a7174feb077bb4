// A new player at the window: a field goal kicked by what the meter shows, the player he steers
// told apart in every phase, the matchup window at the usual window sizes, and the defender
// switched by a click on either half of the field.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "match/FieldGeometry.h"
#include "match/KickControlScript.h"
#include "match/BallScript.h"
#include "match/players/PlayerAI.h"
#include "platform/sdl/XvfbDisplay.h"
#include "scenes/MatchAverages.h"
#include "scenes/PlayerMatch.h"
#include "scenes/window/ReferencePictures.h"
#include "scenes/window/WindowPerson.h"

namespace kestrune {
namespace {

constexpr int kWidth = 1280, kHeight = 720;

struct Rgb {
    int r, g, b;
};

Rgb PixelAt(const test::Picture& p, plat::Vector2 screen) {
    const int x = std::clamp(static_cast<int>(screen.x), 0, p.width - 1);
    const int y = std::clamp(p.height - 1 - static_cast<int>(screen.y), 0, p.height - 1);
    const uint8_t* c = &p.rgba[(static_cast<size_t>(y) * p.width + x) * 4];
    return {c[0], c[1], c[2]};
}
bool White(Rgb c) { return c.r > 225 && c.g > 225 && c.b > 225; }
bool Green(Rgb c) { return c.g > 140 && c.g - c.r > 80 && c.g - c.b > 60; }
// The power fill is a strong colour, green to red; the track under it is grey.
bool Filled(Rgb c) { return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) > 70; }

// The meter as the person reads it off the screen.
struct MeterReading {
    float power = -1.0f;  // how high the power fill stands, 0 to 1 of its track
    float marker = -1.0f;  // the aim marker's centre, pixels across the aim track
    float zoneFrom = -1.0f, zoneTo = -1.0f;  // the green zone's columns
    bool MarkerInZone() const { return marker >= 0 && zoneFrom >= 0 && marker >= zoneFrom && marker <= zoneTo; }
};

using Person = test::MatchPerson;

class NewPlayer : public ::testing::Test {
protected:
    void SetUp() override {
        const auto& display = test::XvfbDisplay::Shared();
        if (!display.ok()) GTEST_SKIP() << "no X display: " << display.reason();
    }

    // Receive in the matchup window, and the first return the panel offers.
    static void ReceiveTheKickoff(Person& person) {
        ASSERT_TRUE(person.Click("matchupWindow/panel/receiveButton"));
        ASSERT_TRUE(person.m.Until([&] { return person.m.panel().open(); }, 600));
        ASSERT_TRUE(person.Click(test::PlayerMatch::PanelPath("play0")));
    }

    static constexpr const char* kPowerTrack = "kickMeterCanvas/kickMeter/powerTrack";
    static constexpr const char* kAimTrack = "kickMeterCanvas/kickMeter/aimTrack";

    static MeterReading Read(Person& person, const test::Picture& shot) {
        MeterReading r;
        plat::Vector2 lo, hi;
        if (person.ScreenRect(kPowerTrack, lo, hi)) {
            const float x = (lo.x + hi.x) * 0.5f;
            float top = -1.0f;
            for (float y = lo.y + 1; y < hi.y; y += 1.0f)
                if (Filled(PixelAt(shot, {x, y}))) top = y;
            r.power = top < 0 ? 0.0f : (top - lo.y) / (hi.y - lo.y);
        }
        if (person.ScreenRect(kAimTrack, lo, hi)) {
            const float y = (lo.y + hi.y) * 0.5f;
            float whiteSum = 0, whites = 0;
            for (float x = lo.x; x <= hi.x; x += 1.0f) {
                const Rgb c = PixelAt(shot, {x, y});
                if (White(c)) whiteSum += x - lo.x, ++whites;
                if (Green(c)) {
                    if (r.zoneFrom < 0) r.zoneFrom = x - lo.x;
                    r.zoneTo = x - lo.x;
                }
            }
            if (whites > 0) r.marker = whiteSum / whites;
        }
        return r;
    }
};

// The first field goal of a new player, from 25 yards, by the meter alone: he stops the power
// once its fill stands past half way, and the aim while he sees the marker in the green zone.
TEST_F(NewPlayer, KicksATwentyFiveYardFieldGoalOnTheFirstTry) {
    test::PlayerMatch m;
    Person person(m, kWidth, kHeight);
    ASSERT_TRUE(person.ok);
    ASSERT_NO_FATAL_FAILURE(ReceiveTheKickoff(person));
    ASSERT_TRUE(m.Until([&] { return m.panel().open() && m.mm->IsUserOnOffense() && m.play().playOver; }, 60 * 60));

    // Fourth down in the middle of the field, 25 yards from the posts.
    MatchManager& mm = *m.mm;
    mm.ballOn = field::kGoalLine + field::kEndZone - 18 * field::kYard;
    ASSERT_EQ(FieldGoalYards(mm.ballOn), 25);
    mm.ballOnHash = 0.0f;
    mm.down = 4;
    BallScript* ball = mm.ballScript.get();
    ball->Transform()->SetPosition({0.1f, 0.0f, mm.ballOn});
    if (ball->rigidbd) ball->rigidbd->SetPosition({0.1f, 0.0f, mm.ballOn});
    const int scoreBefore = mm.userScore;

    ASSERT_TRUE(person.Click(test::PlayerMatch::PanelPath("topSection/offTabs/offTab7")));
    ASSERT_TRUE(person.Click(test::PlayerMatch::PanelPath("play0")));
    KickControlScript& kick = *mm.kickScript;
    ASSERT_TRUE(m.Until([&] { return kick.shown(); }, 600));
    ASSERT_EQ(m.play().playType, PlayType::FG);

    float lastPower = 0.0f;
    bool pressedPower = false, pressedAim = false;
    for (int frame = 0; frame < 600 && !pressedAim; ++frame) {
        const std::optional<test::Picture> shot = person.Frame();
        ASSERT_TRUE(shot);
        const MeterReading r = Read(person, *shot);
        if (!pressedPower) {
            const bool rising = r.power > lastPower;
            lastPower = r.power;
            if (rising && r.power >= 0.5f) {
                (void)test::WritePicture(test::TempPath("fg-power"), *shot);
                person.Tap(SDL_SCANCODE_SPACE);
                pressedPower = true;
            }
        } else if (r.MarkerInZone()) {
            (void)test::WritePicture(test::TempPath("fg-aim"), *shot);
            person.Tap(SDL_SCANCODE_SPACE);
            pressedAim = true;
        }
    }
    ASSERT_TRUE(pressedAim) << "the marker was never seen in the green zone";
    ASSERT_TRUE(m.Until([&] { return m.play().playOver; }, 60 * 10));
    (void)person.Frame(test::TempPath("fg-result-full"));
    EXPECT_EQ(mm.userScore, scoreBefore + 3) << "the field goal is good";
}

// The player he steers wears the ring, alone on his side, and his name tag stands over him.
void ExpectMarked(test::PlayerMatch& m, const char* phase) {
    PlayersManager& players = *m.mm->playersManager;
    const int slot = players.userPlayerIndex;
    ASSERT_GE(slot, 0) << phase << ": he steers somebody";
    for (int i = 0; i < PlayersManager::kSlots; ++i) {
        const PlayerAI* p = players.curUserScriptRef[static_cast<size_t>(i)].get();
        ASSERT_TRUE(p && p->circle) << phase;
        EXPECT_EQ(p->circle->activeInHierarchy(), i == slot) << phase << ": the ring of slot " << i;
    }
    const PlayerAI& steered = *players.curUserScriptRef[static_cast<size_t>(slot)];
    EXPECT_EQ(MatchUIManager::instance->playerTxt->text, steered.playerName) << phase;
    const plat::Vector3 tag = plat::RectTransform::Of(MatchUIManager::instance->playerTxtTrans.get())->WorldCenter();
    const plat::Vector3 feet = steered.trans->position();
    EXPECT_NEAR(tag.x, feet.x, 0.05f) << phase;
    EXPECT_NEAR(tag.z, feet.z, 0.05f) << phase;
}

// Receiving the kickoff, the drive's first play before and after the snap: in each the player
// he steers is marked (the screenshots of each phase are kept to look at).
TEST_F(NewPlayer, TellsWhichPlayerHeSteersInEveryPhase) {
    test::PlayerMatch m;
    Person person(m, kWidth, kHeight);
    ASSERT_TRUE(person.ok);
    ASSERT_NO_FATAL_FAILURE(ReceiveTheKickoff(person));
    PlayersManager& players = *m.mm->playersManager;
    ASSERT_TRUE(m.Until([&] { return m.play().playActive && players.ballThrown; }, 60 * 20));
    // The returner, steered from the kick, once he holds the ball.
    ASSERT_TRUE(m.Until([&] { return players.ballHolder || !m.play().playActive; }, 60 * 10));
    m.Frames(20);
    if (m.play().playActive) {
        ExpectMarked(m, "the kick return");
        (void)person.Frame(test::TempPath("phase-kick-return"));
    }

    ASSERT_TRUE(m.Until([&] { return m.panel().open() && m.mm->IsUserOnOffense() && m.play().playOver; }, 60 * 60));
    ASSERT_TRUE(person.Click(test::PlayerMatch::PanelPath("play0")));
    ASSERT_TRUE(m.Until([&] { return m.mm->allowSnap && MatchUIManager::instance->visibleTimer > 30; }, 600));
    // Before the snap he steers nobody (the quarterback is his at the snap): no ring misleads.
    EXPECT_EQ(players.userPlayerIndex, -1);
    for (const auto& p : players.curUserScriptRef) EXPECT_FALSE(p && p->circle && p->circle->activeInHierarchy());
    (void)person.Frame(test::TempPath("phase-before-snap"));
    person.Tap(SDL_SCANCODE_SPACE);
    // A run: the runner is his from the hand-off.
    ASSERT_TRUE(m.Until([&] { return m.play().playActive && players.userPlayerIndex >= 0; }, 120));
    m.Frames(10);
    ExpectMarked(m, "offence after the snap");
    (void)person.Frame(test::TempPath("phase-after-snap"));
}

// The matchup window as the match opens, at the usual window sizes and after a resize.
TEST_F(NewPlayer, SeesBothHelmetsWholeInTheMatchupWindow) {
    struct Size {
        const char* name;
        int width, height;
        int resizedWidth, resizedHeight;  // 0: not resized
    };
    for (const Size& size : {Size{"desktop", 1280, 720, 0, 0}, Size{"phone", 800, 480, 0, 0},
                             Size{"resized", 1280, 720, 960, 600}}) {
        SCOPED_TRACE(size.name);
        test::PlayerMatch m;
        Person person(m, size.width, size.height);
        ASSERT_TRUE(person.ok);
        if (size.resizedWidth > 0) {
            SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), size.resizedWidth, size.resizedHeight);
            m.Frames(10);
        }
        m.Frames(2);
        const std::optional<test::Picture> shot = person.Frame(test::TempPath(std::string("matchup-") + size.name));
        ASSERT_TRUE(shot);
        if (size.width == kWidth && size.resizedWidth == 0)
            test::ExpectMatchesReference(test::Shrink(shot->rgba, shot->width, shot->height, 4), "matchup", {"title"});
        for (const char* helmet : {"matchupWindow/panel/homeHelmet", "matchupWindow/panel/awayHelmet"}) {
            plat::Vector2 lo, hi, panelLo, panelHi;
            ASSERT_TRUE(person.ScreenRect(helmet, lo, hi));
            ASSERT_TRUE(person.ScreenRect("matchupWindow/panel", panelLo, panelHi));
            EXPECT_GE(lo.x, panelLo.x) << helmet;
            EXPECT_LE(hi.x, panelHi.x) << helmet;
            EXPECT_GE(lo.y, panelLo.y) << helmet;
            EXPECT_LE(hi.y, panelHi.y) << helmet;
            // Each in its own half, clear of the other and of the "VS" between them.
            const float middle = (panelLo.x + panelHi.x) * 0.5f;
            EXPECT_TRUE(hi.x < middle || lo.x > middle) << helmet;
            // Drawn at the picture's own proportions (the team art is square).
            EXPECT_NEAR(hi.x - lo.x, hi.y - lo.y, 2.0f) << helmet;
        }
    }
}

// A click on the field before the snap stands in for a touch: on the right half the next
// defender, on the left half the previous one.
TEST_F(NewPlayer, SwitchesDefendersByClicksOnEitherHalf) {
    test::PlayerMatch m;
    // Small: the kickoff and its return are drawn frame by frame.
    constexpr int kSmallWidth = 640, kSmallHeight = 360;
    Person person(m, kSmallWidth, kSmallHeight);
    ASSERT_TRUE(person.ok);
    ASSERT_TRUE(person.Click("matchupWindow/panel/kickButton"));
    ASSERT_TRUE(m.Until([&] { return m.panel().open(); }, 120));
    ASSERT_TRUE(person.Click(test::PlayerMatch::PanelPath("play0")));
    KickControlScript& kick = *m.mm->kickScript;
    ASSERT_TRUE(m.Until([&] { return kick.shown(); }, 600));
    m.Frames(25);
    person.Tap(SDL_SCANCODE_SPACE);
    m.Frames(12);
    person.Tap(SDL_SCANCODE_SPACE);
    ASSERT_EQ(kick.kickState, 3);
    ASSERT_TRUE(m.Until([&] { return m.panel().open() && m.mm->IsUserOnDefense(); }, 60 * 60));
    ASSERT_TRUE(person.Click(test::PlayerMatch::PanelPath("play0")));
    ASSERT_TRUE(m.Until([&] { return !m.panel().open() && m.mm->allowSnap; }, 600));
    m.Frames(30);

    PlayersManager& players = *m.mm->playersManager;
    struct Click {
        const char* half;
        float x;
        int (*expected)(int);
    };
    for (const Click& c : {Click{"right", kSmallWidth * 0.75f, PlayersManager::NextDefSlot},
                           Click{"left", kSmallWidth * 0.25f, PlayersManager::PrevDefSlot},
                           Click{"left again", kSmallWidth * 0.1f, PlayersManager::PrevDefSlot}}) {
        ASSERT_FALSE(m.play().playActive) << c.half << ": still before the snap";
        const int before = players.userPlayerIndex;
        ASSERT_GE(before, 0);
        person.ClickAt({c.x, kSmallHeight * 0.55f});
        m.Frames(3);
        EXPECT_EQ(players.userPlayerIndex, c.expected(before)) << c.half << " half, from slot " << before;
        ExpectMarked(m, c.half);
    }
    (void)person.Frame(test::TempPath("switched-left"));
}

}  // namespace
}  // namespace kestrune
