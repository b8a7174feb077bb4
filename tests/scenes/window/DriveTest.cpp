// A drive played as a person plays it: keys and mouse clicks go in as the window's own events
// (through SDL's queue, the event translator and the input back end) and the window draws every
// frame. A kickoff by the kicking meter, a defensive play on a defender switched to by a click,
// and a pass play thrown by one quick tap of a receiver's key. The screens of the meter, of the
// ring under the switched defender and of the ring and name tag on the quarterback are compared
// with references in tests/scenes/reference (KESTRUNE_UPDATE_REFERENCES=1 writes new ones).
#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "data/FormationData.h"
#include "data/PlayDataOff.h"
#include "match/KickControlScript.h"
#include "match/players/PlayerAI.h"
#include "platform/sdl/GlRenderer.h"
#include "platform/sdl/TestWindow.h"
#include "platform/sdl/XvfbDisplay.h"
#include "platform/ui/UISystem.h"
#include "scenes/PlayerMatch.h"
#include "scenes/window/ScreenCompare.h"
#include "scenes/window/WindowPerson.h"

namespace kestrune {
namespace {

// Half the size of the other screen tests: the drive draws every frame it plays.
constexpr int kWidth = 640, kHeight = 360;
constexpr int kShrink = 2;  // references of 320 x 180

std::string ReferencePath(const std::string& name) {
    return std::string(KESTRUNE_SOURCE_DIR) + "/tests/scenes/reference/" + name + ".png";
}

std::string TempPath(const std::string& name) {
    return (std::filesystem::temp_directory_path() /
            ("kestrune-drive-" + std::to_string(::getpid()) + "-" + name + ".png"))
        .string();
}

// The person at the drive's window size; his screenshots are shrunk to the references' size.
class Person : public test::MatchPerson {
public:
    explicit Person(test::PlayerMatch& match) : MatchPerson(match, kWidth, kHeight) {}

    std::optional<test::Picture> Shoot(const std::string& name) { return WindowPerson::Shoot(TempPath(name + "-full"), kShrink); }
};

// Only the controlled player of that side wears the selection ring.
bool RingOnlyOn(const std::array<plat::Ref<PlayerAI>, PlayersManager::kSlots>& side, int slot) {
    for (int i = 0; i < PlayersManager::kSlots; ++i) {
        const PlayerAI* p = side[static_cast<size_t>(i)].get();
        if (!p || !p->circle || p->circle->activeInHierarchy() != (i == slot)) return false;
    }
    return true;
}

class Drive : public ::testing::Test {
protected:
    void SetUp() override {
        const auto& display = test::XvfbDisplay::Shared();
        if (!display.ok()) GTEST_SKIP() << "no X display: " << display.reason();
    }

    // The picture against its reference (or, when asked, written as the new reference).
    static void MatchesReference(const test::Picture& shot, const std::string& name) {
        const std::string ref = ReferencePath(name);
        if (std::getenv("KESTRUNE_UPDATE_REFERENCES")) {
            const plat::Status written = test::WritePicture(ref, shot);
            EXPECT_TRUE(written) << written.error();
            return;
        }
        const std::string shotPath = TempPath(name);
        (void)test::WritePicture(shotPath, shot);
        const std::optional<test::Picture> reference = test::ReadPicture(ref);
        ASSERT_TRUE(reference) << "no reference picture " << ref << " (screenshot " << shotPath << ")";
        const test::Difference d = test::Compare(shot, *reference);
        EXPECT_TRUE(test::Within(d, {})) << name << ": mean difference " << d.mean << ", 99th percentile " << d.p99
                                         << "\n  screenshot " << shotPath << "\n  reference " << ref;
    }
};

// Kicking off by the meter, then defending with a defender switched to by a click on the field.
TEST_F(Drive, AKickoffByTheMeterThenADefenderSwitchedTo) {
    test::PlayerMatch m;
    Person person(m);
    ASSERT_TRUE(person.ok);
    KickControlScript& kick = *m.mm->kickScript;
    ASSERT_TRUE(person.Click("matchupWindow/panel/kickButton"));
    ASSERT_TRUE(m.Until([&] { return m.panel().open(); }, 120));
    ASSERT_TRUE(person.Click(test::PlayerMatch::PanelPath("play0")));
    ASSERT_TRUE(m.Until([&] { return kick.shown(); }, 600));
    m.Frames(25);  // the power marker on its way up
    const std::optional<test::Picture> meter = person.Shoot("kick-meter");
    ASSERT_TRUE(meter);
    MatchesReference(*meter, "kick-meter");

    // Each quick tap is one press: power fixed, then aim fixed and the ball kicked.
    person.Tap(SDL_SCANCODE_SPACE);
    EXPECT_EQ(kick.kickState, 2);
    m.Frames(12);
    person.Tap(SDL_SCANCODE_SPACE);
    EXPECT_EQ(kick.kickState, 3);
    ASSERT_TRUE(m.Until([&] { return m.mm->ballState == BallState::InTransit || !kick.shown(); }, 120));

    // The defence's call, then a click on the field's right half: the next defender.
    ASSERT_TRUE(m.Until([&] { return m.panel().open() && m.mm->IsUserOnDefense(); }, 60 * 60));
    ASSERT_TRUE(person.Click(test::PlayerMatch::PanelPath("play0")));
    ASSERT_TRUE(m.Until([&] { return !m.panel().open() && m.mm->allowSnap; }, 600));
    m.Frames(30);
    PlayersManager& players = *m.mm->playersManager;
    const int before = players.userPlayerIndex;
    person.ClickAt({kWidth * 0.75f, kHeight * 0.58f});
    m.Frames(5);
    const int switched = players.userPlayerIndex;
    ASSERT_NE(switched, before);
    ASSERT_GE(switched, 0);
    EXPECT_TRUE(RingOnlyOn(players.curUserScriptRef, switched));
    EXPECT_EQ(MatchUIManager::instance->playerTxt->text, players.curUserScriptRef[static_cast<size_t>(switched)]->playerName);
    ASSERT_TRUE(m.Until([&] { return m.play().playActive; }, 60 * 10));
    m.Frames(20);
    EXPECT_TRUE(RingOnlyOn(players.curUserScriptRef, switched)) << "the ring stays on him through the play";
    const std::optional<test::Picture> ring = person.Shoot("defence-ring");
    ASSERT_TRUE(ring);
    MatchesReference(*ring, "defence-ring");
}

// Receiving, then a pass play: the ring and the name tag on the quarterback, and the pass
// thrown by one quick tap of a receiver's key.
TEST_F(Drive, APassThrownByAQuickTapOfItsReceiversKey) {
    test::PlayerMatch m;
    Person person(m);
    ASSERT_TRUE(person.ok);
    ASSERT_TRUE(person.Click("matchupWindow/panel/receiveButton"));
    // Icon passing, from the pause window's options.
    person.Tap(SDL_SCANCODE_ESCAPE);
    m.Frames(2);
    for (const char* path : {"mainPauseWindow/optionsButton", "passTypeGOP1/iconToggleP1", "returnToPauseBtn",
                             "mainPauseWindow/resumeButton"}) {
        ASSERT_TRUE(person.Click(path)) << path;
        m.Frames(2);
    }
    ASSERT_TRUE(m.mm->buttonPassing);
    // The kick return's call, the return, then the first call on offence: a pass.
    ASSERT_TRUE(m.Until([&] { return m.panel().open(); }, 600));
    ASSERT_TRUE(person.Click(test::PlayerMatch::PanelPath("play0")));
    ASSERT_TRUE(m.Until([&] { return m.panel().open() && m.mm->IsUserOnOffense() && m.play().playOver; }, 60 * 60));
    m.Frames(40);
    int pass = -1;
    for (int slot = 0; slot < 8 && pass < 0; ++slot) {
        const auto* p = m.panel().formation ? dynamic_cast<const PlayDataOff*>(m.panel().formation->GetPlay(slot)) : nullptr;
        if (p && p->playType == 2) pass = slot;
    }
    ASSERT_GE(pass, 0);
    ASSERT_TRUE(person.Click(test::PlayerMatch::PanelPath("play" + std::to_string(pass))));
    ASSERT_TRUE(m.Until([&] { return m.mm->allowSnap && MatchUIManager::instance->visibleTimer > 30; }, 600));
    person.Tap(SDL_SCANCODE_SPACE);
    ASSERT_TRUE(m.Until([&] { return m.play().playActive && m.mm->playTimer > 30; }, 120));

    PlayersManager& players = *m.mm->playersManager;
    constexpr int kQuarterback = 5;
    EXPECT_EQ(players.userPlayerIndex, kQuarterback);
    EXPECT_TRUE(RingOnlyOn(players.curUserScriptRef, kQuarterback));
    const PlayerAI& qb = *players.curUserScriptRef[kQuarterback];
    EXPECT_EQ(MatchUIManager::instance->playerTxt->text, qb.playerName);
    const plat::Vector3 tag = plat::RectTransform::Of(MatchUIManager::instance->playerTxtTrans.get())->WorldCenter();
    const plat::Vector3 feet = qb.trans->position();
    EXPECT_NEAR(tag.x, feet.x, 0.05f);
    EXPECT_NEAR(tag.z, feet.z, 0.05f);
    EXPECT_GT(tag.y - feet.y, 1.15f) << "over his helmet";
    EXPECT_LT(tag.y - feet.y, 1.45f) << "not floating above the play";
    const std::optional<test::Picture> shot = person.Shoot("offence-ring");
    ASSERT_TRUE(shot);
    MatchesReference(*shot, "offence-ring");

    // One tap of the first receiver's key, down and up before the next frame.
    const MatchUIManager& hud = *MatchUIManager::instance;
    int receiver = -1;
    for (int k = 0; k < 5 && receiver < 0; ++k)
        if (hud.receiverButtons[static_cast<size_t>(k)] && hud.receiverButtons[static_cast<size_t>(k)]->assignedRec)
            receiver = k;
    ASSERT_GE(receiver, 0);
    ASSERT_FALSE(players.ballThrown);
    person.Tap(static_cast<SDL_Scancode>(SDL_SCANCODE_1 + receiver));
    EXPECT_TRUE(m.Until([&] { return players.ballThrown; }, 90)) << "the tap throws the pass";
}

}  // namespace
}  // namespace kestrune
