/*
 * Runs small scenes on a test engine to check that gamepad hints stay hidden without a pad, switch
 * together, and leave the shared list once their scene is gone. The hints and the match's
 * controller manager meet through static state, the hint list and the usingController flag, so the
 * tests set or clear it themselves. A last test feeds pointer movement and buttons to a facade
 * that must report none of it.
 */
#include <gtest/gtest.h>

#include "input/ContollerButtonManager.h"
#include "controls/ControllerManagerGame.h"
#include "input/InputController.h"
#include "platform/input/InputSystem.h"
#include "support/TestEngine.h"

using namespace kestrune;

namespace {

void BuildMatchWithHints(plat::Engine& e) {
    e.CreateObject("Map")->AddComponent<ControllerManagerGame>();
    for (const char* name : {"Hint 1", "Hint 2"}) e.CreateObject(name)->AddComponent<ContollerButtonManager>();
}

TEST(Hints, HiddenWithoutAPadShownTogetherAndSkippedOnceTheirSceneIsGone) {
    test::TestEngine t;
    // The list is static and outlives any one engine, so entries from an earlier test would
    // otherwise be counted here.
    ContollerButtonManager::controllerButtons.clear();
    t->RegisterScene("Match", BuildMatchWithHints);
    t->RegisterScene("Other", [](plat::Engine& e) { e.CreateObject("Empty"); });
    t->LoadScene("Match");
    t->RunFrames(2);
    ASSERT_FALSE(ControllerManagerGame::usingController);
    auto* one = t->Find("Hint 1");
    EXPECT_EQ(one, nullptr) << "inactive objects are not found by name";
    auto hints = t->FindComponents<ContollerButtonManager>(true);
    ASSERT_EQ(hints.size(), 2u);
    for (auto* h : hints) EXPECT_FALSE(h->object()->activeSelf());
    ContollerButtonManager::EnableAll();
    for (auto* h : hints) EXPECT_TRUE(h->object()->activeSelf());
    ContollerButtonManager::DisableAll();
    for (auto* h : hints) EXPECT_FALSE(h->object()->activeSelf());

    // Several scene changes later the old hints are gone and the list holds only live ones.
    for (int i = 0; i < 3; ++i) {
        t->LoadScene("Other");
        t->RunFrames(2);
        // EnableAll runs while the list may still name hints of the unloaded scene, so it has to
        // pass over dead entries. If they stayed, the first load and three reloads would leave
        // eight entries instead of two.
        ContollerButtonManager::EnableAll();
        EXPECT_TRUE(ContollerButtonManager::controllerButtons.empty());
        t->LoadScene("Match");
        t->RunFrames(2);
    }
    EXPECT_EQ(ContollerButtonManager::controllerButtons.size(), 2u);
    ContollerButtonManager::EnableAll();
    for (auto* h : t->FindComponents<ContollerButtonManager>(true)) EXPECT_TRUE(h->object()->activeSelf());
}

TEST(Hints, StayShownInAMatchStartedInGamepadMode) {
    test::TestEngine t;
    ContollerButtonManager::controllerButtons.clear();
    t->CreateObject("Map")->AddComponent<ControllerManagerGame>();
    t->RunFrame();  // creation reads the mode from player one's user
    // Set after the manager's first frame, because its own reading of the mode would overwrite the
    // value.
    ControllerManagerGame::usingController = true;
    auto* hint = t->CreateObject("Hint")->AddComponent<ContollerButtonManager>();
    t->RunFrame();
    EXPECT_TRUE(hint->object()->activeSelf());
    // The flag is static, so it is put back for whichever test runs next.
    ControllerManagerGame::usingController = false;
}

TEST(PointerFacade, AnswersNoPointerInput) {
    test::TestEngine t;
    auto& input = t->Use<plat::InputSystem>();
    auto* facade = t->CreateObject("Pointer")->AddComponent<InputController>();
    for (int f = 0; f < 4; ++f) {
        input.pointer().MoveTo({300.0f + f, 200.0f});
        // Left is down on frames 0 and 2, right on 1 and 3. A facade that passed the mouse on
        // would report a left release on frame 1.
        input.pointer().SetButton(plat::PointerButton::Left, f % 2 == 0);
        input.pointer().SetButton(plat::PointerButton::Right, f % 2 == 1);
        t->RunFrame();
        EXPECT_FALSE(facade->GetInputDown(0));
        EXPECT_FALSE(facade->GetInputDown(1));
        EXPECT_FALSE(facade->GetInputUp(0));
        EXPECT_EQ(facade->InputPosition(), plat::Vector2::zero());
    }
}

}  // namespace
