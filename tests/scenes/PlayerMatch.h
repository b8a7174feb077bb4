#pragma once
// The Game scene of a person against the computer, built as the game builds it, with scripted
// keys and pointer clicks on named widgets, and a stand-in for the person that plays on: it
// picks a play whenever a play-call panel asks, snaps when its side may, and works the kicking
// meter. Shared by the scripted match and the window's screenshots.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "data/ContentBootstrap.h"
#include "data/PersistentData.h"
#include "match/MatchManager.h"
#include "match/PlayManager.h"
#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedDevice.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/UiTest.h"
#include "match/players/PlayersManager.h"
#include "scenes/GameScene.h"
#include "support/ScriptedScreens.h"
#include "support/TestEngine.h"
#include "ui/GUIManager.h"
#include "ui/MatchUIManager.h"
#include "ui/PlaybookManager.h"

namespace kestrune::test {

class PlayerMatch : public ScriptedScreens {
public:
    explicit PlayerMatch(int quarters = 0, uint64_t seed = 1) : ScriptedScreens(seed) {
        plat::Engine& e = *t;
        ContentBootstrap::Ensure(e);
        record = e.CreateObject("PersistentData")->AddComponent<PersistentData>();
        record->quickMatchType = QuickMatchType::PlayerVsAI;
        record->quarterLength = quarters;
        RegisterGameScene(e);
        // Leaving the match loads the title scene; here it only counts.
        e.RegisterScene("Title Screen", [this](plat::Engine&) { ++titleLoads; });
        e.LoadScene(kGameScene);
        e.RunFrame();
        mm = MatchManager::instance.get();
        gui = GUIManager::self.get();
        AddKeys();
    }

    PlayManager& play() { return *mm->playManager; }
    PlaybookManager& panel() { return *PlaybookManager::Of(mm->playsSelection); }


    // The play the stand-in picks from an open panel: a slot of the page shown.
    // By default it goes round the slots (a slot the page lacks picks nothing, and the next
    // frame tries the next).
    std::function<int()> pickSlot = [this] { return picks % 8; };
    int picks = 0;
    int snaps = 0;
    int throws = 0;
    // Off, the person never throws: his passer holds the ball until the play ends.
    bool throwsToFirstReceiver = true;

    // One frame of the stand-in: pick from an open panel, snap or work the kicking meter on
    // offence, otherwise let the frame run.
    void PlayOn() {
        if (panel().open()) {
            PickPlay(pickSlot());
            return;
        }
        // Space snaps; on a kick the first press fixes the meter's power and the second its aim
        // and snaps.
        const bool snapWanted = mm->IsUserOnOffense() && !play().playActive && mm->allowSnap &&
                                MatchUIManager::instance->visibleTimer > 0;
        if (snapWanted && ++sinceSpace > 20) {
            sinceSpace = 0;
            ++snaps;
            if (pad) Press(plat::PadControl::Action1);
            else Tap(plat::Key::Space);
            return;
        }
        // With icon passing, key 1 throws to the first receiver once he is out of the line.
        const bool passing = !pad && mm->IsUserOnOffense() && play().playActive && play().playType == PlayType::Pass &&
                             mm->buttonPassing && mm->playersManager && !mm->playersManager->ballThrown;
        if (passing && throwsToFirstReceiver && mm->playTimer > 60) {
            ++throws;
            Tap(plat::Key::Digit1);
            return;
        }
        Frames(1);
    }
    // A click on the play's control in player one's panel (a slot the page lacks picks
    // nothing).
    void PickPlay(int slot) {
        ++picks;
        if (pad) {
            // The pad's play buttons, slot 0 to 7.
            static constexpr plat::PadControl kSlots[] = {
                plat::PadControl::LeftBumper,  plat::PadControl::Action3, plat::PadControl::Action4,
                plat::PadControl::RightBumper, plat::PadControl::LeftTrigger, plat::PadControl::Action1,
                plat::PadControl::Action2,     plat::PadControl::RightTrigger};
            Press(kSlots[slot % 8]);
            return;
        }
        const std::string path = PanelPath("play" + std::to_string(slot));
        const plat::ClickResult r = plat::UiTest::Click(*t, path);
        if (r != plat::ClickResult::Clicked && r != plat::ClickResult::Hidden) {
            ADD_FAILURE() << path << ": " << plat::UiTest::Describe(r);
        }
        t->RunFrame();
    }
    static std::string PanelPath(const std::string& control) {
        return "PlaysSelection/playbookBG/playsBG/" + control;
    }
    // A touch on the named widget, as a finger (or, on the desktop, the mouse) gives it: down
    // on one frame, up two frames later.
    void Touch(const std::string& path) {
        plat::Object* o = plat::UiTest::Find(*t, path);
        ASSERT_NE(o, nullptr) << path;
        plat::Canvas* root = nullptr;
        for (plat::Object* p = o; p; p = p->parent())
            if (auto* c = p->GetComponent<plat::Canvas>()) root = c;
        ASSERT_NE(root, nullptr) << path;
        t->Use<plat::UISystem>().Layout();
        plat::Vector2 at;
        ASSERT_TRUE(plat::UISystem::WorldToScreen(root, plat::RectTransform::Of(o)->WorldCenter(), at)) << path;
        TouchAt(at);
    }
    void TouchAt(plat::Vector2 at) {
        keys->Next(1).TouchBegin(kFinger, at);
        keys->Next(3).TouchEnd(kFinger, at);
        Frames(4);
    }
    static constexpr int64_t kFinger = 5;
    // Plays on until `done`, at most `limit` frames.
    bool PlayUntil(const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            PlayOn();
        }
        return done();
    }

    PersistentData* record = nullptr;
    MatchManager* mm = nullptr;
    GUIManager* gui = nullptr;
    int titleLoads = 0;

private:
    int sinceSpace = 0;
};

}  // namespace kestrune::test
