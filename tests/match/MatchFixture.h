/*
 * Builds the whole scene in the fixture's constructor: components first, then the links between
 * them, then the players, then the setup copied from the record, and last a single frame. Tests
 * work through the raw pointers, writing state directly and calling the managers under test. Small
 * helpers hand the ball to a player or drive the match clock without a real step loop. The scene's
 * objects are created through the engine member, so the pointers are only good while the fixture
 * lives.
 */
#pragma once
// A match scene with the referee, the HUD, the field markers, both play-call panels and 22
// bare players, wired as the match scene wires them; no physics or content is needed.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/PersistentData.h"
#include "data/TeamAttributes.h"
#include "input/MobileControllerManager.h"
#include "match/BallScript.h"
#include "match/FieldObjectsManager.h"
#include "match/KickControlScript.h"
#include "match/MatchManager.h"
#include "match/MatchStatsManager.h"
#include "match/PlayManager.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "match/players/HashIDs.h"
#include "match/players/PlayerAI.h"
#include "match/players/PlayersManager.h"
#include "support/TestEngine.h"
#include "ui/CameraMovement.h"
#include "ui/GUIManager.h"
#include "ui/MatchUIManager.h"
#include "ui/PlaybookManager.h"
#include "ui/ShowMessageScript.h"

namespace kestrune::test {

// The players' animator as far as the referee reads it: the parameters it writes and a base
// layer whose entry state is Locomotion (or a tackle, for a player on his way down).
inline std::shared_ptr<const plat::AnimatorController> RefereeController(bool inLocomotion) {
    using plat::AnimatorParameterType;
    // Parameters are found by a hash of their name, so these strings have to match the names used
    // by the code that reads and writes them. Both states share one looping clip, because it is
    // the state that matters here and not the motion.
    auto c = std::make_shared<plat::AnimatorController>("Player");
    c->AddParameter("Speed", AnimatorParameterType::Float);
    c->AddParameter("CatchType", AnimatorParameterType::Int);
    c->AddParameter("IsBlocking", AnimatorParameterType::Bool);
    c->AddParameter("PlayOver", AnimatorParameterType::Bool);
    c->AddParameter("BallState", AnimatorParameterType::Int);
    c->AddClip({.name = "Run", .length = 1.0f, .loop = true});
    const int base = c->AddLayer("Base Layer");
    const int loco = c->AddState(base, "Locomotion", "Run");
    const int tackled = c->AddState(base, "Tackled", "Run");
    c->SetEntryState(base, inLocomotion ? loco : tackled);
    // Finish comes after the last state and the entry state are set. GoogleTest's ASSERT macros
    // cannot be used in a function that returns a value, so a failure is recorded with EXPECT and
    // the controller is returned all the same.
    EXPECT_TRUE(c->Finish().ok());
    return c;
}

// GoogleTest makes a new fixture object for each test, so what one test does to the scene is not
// carried into the next.
class MatchFixture : public ::testing::Test {
protected:
    // The work is done here and not in SetUp so that the constructor of a derived fixture can
    // already use the pointers, as the one for fatigue does. Such a fixture can also pass another
    // match kind.
    explicit MatchFixture(QuickMatchType kind = QuickMatchType::PlayerVsAI) {
        record = t->CreateObject("Record")->AddComponent<PersistentData>();
        record->quickMatchType = kind;
        hashes = t->CreateObject("Hashes")->AddComponent<HashIDs>();
        hashes->Fill();
        // Statics outlive a single test, so this one and PlayersManager::instance are pointed at
        // the objects of the current scene.
        HashIDs::self = hashes;

        plat::Object* m = t->CreateObject("Match");
        mm = m->AddComponent<MatchManager>();
        play = m->AddComponent<PlayManager>();
        stats = m->AddComponent<MatchStatsManager>();
        players = m->AddComponent<PlayersManager>();
        PlayersManager::instance = players;
        field = m->AddComponent<FieldObjectsManager>();
        mobile = m->AddComponent<MobileControllerManager>();

        gui = t->CreateObject("GUI")->AddComponent<GUIManager>();
        gui->BuildDefaultWidgets();
        hud = t->CreateObject("HUD")->AddComponent<MatchUIManager>();
        hud->BuildDefaultWidgets();
        message = t->CreateObject("Message")->AddComponent<ShowMessageScript>();
        camera = t->CreateObject("Camera")->AddComponent<CameraMovement>();
        p1Panel = t->CreateObject("PanelP1")->AddComponent<PlaybookManager>();
        p1Panel->BuildDefaultWidgets();
        p2Panel = t->CreateObject("PanelP2")->AddComponent<PlaybookManager>();
        p2Panel->BuildDefaultWidgets();
        kick = t->CreateObject("KickMeter")->AddComponent<KickControlScript>();
        kick->kickMeter = t->CreateObject("kickMeter", kick->object());
        // IsKick() follows whether the meter is active, so a scene starts outside a kick.
        kick->kickMeter->SetActive(false);
        ball = t->CreateObject("Ball")->AddComponent<BallScript>();

        field->firstDownLine = t->CreateObject("firstDownLine");
        field->lineOfScrimmage = t->CreateObject("lineOfScrimmage");
        field->tee = t->CreateObject("tee");
        field->tee->SetActive(false);

        // Links are set by hand in both directions, manager to part and part back to manager. A
        // new component that others reach through such a field needs its line here, before the
        // frame at the end.
        mm->playManager = play;
        mm->playersManager = players;
        mm->matchUIManager = hud;
        mm->matchStatsManager = stats;
        mm->fieldObjectsManager = field;
        mm->mobileControllerManager = mobile;
        mm->kickScript = kick;
        mm->cameraScript = camera;
        mm->ballScript = ball;
        mm->playsSelection = p1Panel;
        mm->playsSelectionP2 = p2Panel;
        mm->hash = hashes;
        hud->matchManager = mm;
        hud->playManager = play;
        hud->playersManager = players;
        field->matchManager = mm;
        field->ballScript = ball;
        players->matchManager = mm;
        players->passCircle = t->CreateObject("passCircle");
        // Each side has its own attributes, so a change to one roster cannot show up in the other.
        players->userTeamAtt = std::make_shared<TeamAttributes>();
        players->compTeamAtt = std::make_shared<TeamAttributes>();
        players->userTeamAtt->onUserTeam = true;
        for (int side = 0; side < 2; ++side)
            for (size_t i = 0; i < PlayersManager::kSlots; ++i) {
                const std::string name = (side == 0 ? "user" : "comp") + std::to_string(i);
                plat::Object* o = t->CreateObject(name);
                PlayerAI* p = o->AddComponent<PlayerAI>();
                p->trans = o;
                p->onUserTeam = side == 0;
                // By default the roster row equals the field slot. A test that has to tell the two
                // apart gives indexOnTeam another value. The script and object arrays are filled
                // at the same index and must stay in step.
                p->indexOnTeam = static_cast<int>(i);
                (side == 0 ? players->curUserScriptRef : players->curCompScriptRef)[i] = p;
                (side == 0 ? players->curUserPlayers : players->curCompPlayers)[i] = o;
            }

        // Copies the setup only after the match kind has been stored in the record, since the
        // user's difficulty depends on it.
        mm->CopySetup(*record);
        mm->SetCurrentMatchState(MatchManager::MatchState::userOnOffense);
        // StepClock and RunClockDownTo do nothing while this is false.
        mm->runClock = true;
        t->RunFrame();
    }

    // Takes a field slot below kSlots, not a roster row.
    PlayerAI* User(size_t slot) const { return players->curUserScriptRef[slot].get(); }
    PlayerAI* Comp(size_t slot) const { return players->curCompScriptRef[slot].get(); }
    // Hands the ball to `p` standing at z.
    void GiveBall(PlayerAI* p, float z) {
        // Also puts him on the middle line at ground level. The ball object itself is not moved;
        // only the two holder references change, and they have to name the same player.
        p->trans->SetPosition({0.0f, 0.0f, z});
        players->ballHolder = p->object();
        players->ballHolderScript = p;
    }
    // Sets the clock so that `remaining` whole seconds show.
    void ShowRemaining(int remaining) { mm->clockTimer = static_cast<float>(mm->gameLength - remaining); }
    // One physics step of the running clock, as the step loop does it.
    void StepClock() {
        // clockTimer counts elapsed time upwards, so what is left is gameLength minus clockTimer:
        // in a quarter of 180 seconds, 120 remaining means a timer of 60.
        if (!mm->runClock) return;
        mm->clockTimer += 0.03f;
        hud->RunClock(mm->clockTimer);
    }
    // Steps the clock while it runs, until `remaining` whole seconds show.
    void RunClockDownTo(int remaining) {
        // The cap ends the loop if the clock never gets there. A quarter of 900 seconds needs
        // about 900 / 0.03 = 30000 steps, well below it. The loop also ends when RunClock stops
        // the clock, and takes no step if the target is already reached.
        for (int i = 0; i < 100000 && mm->runClock && mm->RemainingSeconds() > remaining; ++i) StepClock();
    }

    // Declared first, so it exists before the constructor body uses it and is destroyed after the
    // members below. Those are plain pointers that own nothing.
    TestEngine t;
    PersistentData* record = nullptr;
    HashIDs* hashes = nullptr;
    MatchManager* mm = nullptr;
    PlayManager* play = nullptr;
    MatchStatsManager* stats = nullptr;
    PlayersManager* players = nullptr;
    FieldObjectsManager* field = nullptr;
    MobileControllerManager* mobile = nullptr;
    GUIManager* gui = nullptr;
    MatchUIManager* hud = nullptr;
    ShowMessageScript* message = nullptr;
    CameraMovement* camera = nullptr;
    PlaybookManager* p1Panel = nullptr;
    PlaybookManager* p2Panel = nullptr;
    KickControlScript* kick = nullptr;
    BallScript* ball = nullptr;
};

}  // namespace kestrune::test
