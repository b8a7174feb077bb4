// The input devices driving the event system: pad and keys navigate and submit, the mouse and
// a finger click.
#include "UiFixture.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/UiInputModule.h"

using namespace kestrune;
using namespace kestrune::plat;

namespace {

// Three buttons in a column, a on top, linked up and down without wrapping. A button passes its
// index to Chose, so the recorded number tells which one fired.
class InputBridge : public test::UiFixture {
protected:
    void SetUp() override {
        input = &t->Use<InputSystem>();
        t->Use<UiInputModule>();
        pad = input->AddScriptedDevice();
        for (const char* n : {"a", "b", "c"}) {
            // b.size() is the index of the button being made, read before push_back: y is 100, 0
            // and -100, and the listener argument 0, 1 and 2.
            Button* btn = MakeButton(n, nullptr, {0.0f, 100.0f - 100.0f * static_cast<float>(b.size())});
            btn->onClick.AddListener(Ref<Component>(ops), "Chose", static_cast<int>(b.size()));
            b.push_back(btn);
        }
        b[0]->SetExplicitNavigation(nullptr, b[1], nullptr, nullptr);
        b[1]->SetExplicitNavigation(b[0], b[2], nullptr, nullptr);
        b[2]->SetExplicitNavigation(b[1], nullptr, nullptr, nullptr);
        t->RunFrame();
        events().SetSelected(b[0]);
    }
    std::string Selected() { return events().selected() ? events().selected()->name : "none"; }
    // Device scripts are stamped with frame numbers; Now() + 1 is the next frame to run.
    uint64_t Now() const { return t.engine.time.frameCount(); }

    InputSystem* input = nullptr;
    ScriptedDevice* pad = nullptr;
    std::vector<Button*> b;
};

TEST_F(InputBridge, HeldDPadMovesOnceThenRepeatsAfterTheDelayAndFaceButtonSubmits) {
    pad->At(Now() + 1).Press(PadControl::DPadDown);
    t->RunFrame();
    EXPECT_EQ(Selected(), "b");
    t->RunFrames(20);  // 0.33 s: still inside the repeat delay
    EXPECT_EQ(Selected(), "b");
    // By now 36 frames, 0.6 s, have run with the pad held. c is the end of the chain, so further
    // repeats couldn't show.
    t->RunFrames(15);  // past 0.5 s
    EXPECT_EQ(Selected(), "c");
    pad->At(Now() + 1).Release(PadControl::DPadDown);
    // The d-pad is let go a frame earlier, so the move back from c to b has to come from the
    // stick.
    pad->At(Now() + 2).Press(PadControl::LeftStickUp);
    pad->At(Now() + 3).Release(PadControl::LeftStickUp);
    t->RunFrames(3);
    EXPECT_EQ(Selected(), "b") << "the stick navigates like the d-pad";
    pad->At(Now() + 1).Press(PadControl::Action1);
    pad->At(Now() + 2).Release(PadControl::Action1);
    t->RunFrames(2);
    ASSERT_EQ(ops->calls.size(), 1u);
    EXPECT_EQ(ops->calls[0], (std::pair<std::string, int>{"Chose", 1}));
}

TEST_F(InputBridge, NavigationRepeatsOnTheRealClockWhilePaused) {
    t->time.timeScale = 0.0f;
    pad->At(Now() + 1).Press(PadControl::DPadDown);
    // 40 frames are 0.67 s of real time. A repeat delay counted on scaled time would never run
    // out, and the selection would stay at b.
    t->RunFrames(40);
    EXPECT_EQ(Selected(), "c");
}

TEST_F(InputBridge, MouseClickReachesTheButtonUnderIt) {
    // With nothing selected, the call has to come from the pointer and not from a submit.
    events().ClearSelection();
    Pointer& mouse = input->pointer();
    mouse.MoveTo(At({0.0f, 0.0f}));
    t->RunFrame();
    mouse.SetButton(PointerButton::Left, true);
    t->RunFrame();
    mouse.SetButton(PointerButton::Left, false);
    t->RunFrame();
    ASSERT_EQ(ops->calls.size(), 1u);
    EXPECT_EQ(ops->calls[0].second, 1);
}

TEST_F(InputBridge, FingerTapClicksAndACancelledTouchDoesNot) {
    events().ClearSelection();
    pad->At(Now() + 1).TouchBegin(7, At({0.0f, 100.0f}));
    pad->At(Now() + 2).TouchEnd(7, At({0.0f, 100.0f}));
    t->RunFrames(4);
    ASSERT_EQ(ops->calls.size(), 1u);
    EXPECT_EQ(ops->calls[0].second, 0);
    // Button c would record a 2 here if the cancel counted as a release.
    pad->At(Now() + 1).TouchBegin(8, At({0.0f, -100.0f}));
    pad->At(Now() + 2).TouchCancel(8);
    t->RunFrames(4);
    EXPECT_EQ(ops->calls.size(), 1u);
}

}  // namespace
