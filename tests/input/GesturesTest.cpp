/*
 * Scripted touches, keys and stick moves go in at one end, and a listener's written record of the
 * broadcast is compared at the other. GestureRig puts the touch manager and the notification
 * centre on one object and subscribes a Recorder, then Play feeds the steps frame by frame and
 * returns all that was heard. The remaining tests leave the scripts aside and check angle
 * snapping, the choice of steering device, the on-screen controls and the centre's handling of
 * subscribers. A frame has to run after the objects are made and before the listener subscribes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "input/ControllerNotificationCenter.h"
#include "input/MobileControllerManager.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Screen.h"
#include "support/TestEngine.h"

using namespace kestrune;
using plat::Vector2;

namespace {

// Writes down every gesture it hears.
class Recorder : public ControllerListenerBase {
public:
    // The whole history in order of arrival. It is never cleared, so an expected list has to start
    // from the first gesture.
    std::vector<std::string> heard;
    // Rounds to whole pixels, so positions from float arithmetic compare as text: (504.6, 500.2)
    // becomes "(505,500)".
    static std::string At(Vector2 p) {
        return "(" + std::to_string(static_cast<int>(std::lround(p.x))) + "," +
               std::to_string(static_cast<int>(std::lround(p.y))) + ")";
    }
    void InputDown(Vector2 p) override { heard.push_back("down" + At(p)); }
    void InputUp(Vector2 p) override { heard.push_back("up" + At(p)); }
    void SwipeRight() override { heard.push_back("swipe right"); }
    void SwipeLeft() override { heard.push_back("swipe left"); }
    void SwipeUp() override { heard.push_back("swipe up"); }
    void SwipeDown() override { heard.push_back("swipe down"); }
    void CycleDefensePlayerRight() override { heard.push_back("cycle right"); }
    void CycleDefensePlayerLeft() override { heard.push_back("cycle left"); }
};

// One step of a touch script, on a frame counted from the first scripted frame.
struct Step {
    // GesturesOff and GesturesOn switch the manager and touch no finger, so their finger and
    // position are ignored. Cancel uses the finger but not the position.
    enum Op { Begin, Move, End, Cancel, GesturesOff, GesturesOn } op;
    // Counted from 0. Steps of the same frame are fed in the order they are listed, which decides
    // which of two new fingers comes first.
    int frame;
    int64_t finger;
    Vector2 at;
};

// Screen 1920 x 1080: the swipe distance is 3% of 1080, 32.4 pixels.
struct GestureRig {
    // The threshold is a fraction of the screen height: 0.25 puts the line at 270 pixels, and
    // touches that begin below it are not tracked.
    explicit GestureRig(float threshold = 0.0f, bool oneSwipe = true) {
        input = &t->Use<plat::InputSystem>();
        // Set before the manager is created, so the size is already right whenever it is read.
        t->Use<plat::Screen>().SetResolution(1920, 1080, false);
        pad = input->AddScriptedDevice();
        auto* go = t->CreateObject("Touch");
        centre = go->AddComponent<ControllerNotificationCenter>();
        mobile = go->AddComponent<MobileControllerManager>();
        mobile->yThreshholdPercent = threshold;
        mobile->oneSwipePerTouch = oneSwipe;
        recorder = t->CreateObject("Listener")->AddComponent<Recorder>();
        t->RunFrame();
        centre->SubscribeToControllerNotification(recorder);
        // Gestures are turned on last, when the listener is already subscribed, so none can be
        // missed.
        mobile->enableTouch = true;
    }

    // The machine has a touch screen or not, as a back end would say.
    void TouchScreen(bool present) {
        pad->Next().TouchScreen(present);
        t->RunFrame();
    }

    std::vector<std::string> Play(const std::vector<Step>& steps, int frames = 12) {
        // The next frame to run is script frame 0. If 1 frame has run so far, base is 2 and a step
        // for frame 3 is fed to engine frame 5.
        const uint64_t base = t->time.frameCount() + 1;
        // Steps at or beyond the frame count are never fed; with the default of 12 the last usable
        // frame is 11.
        for (int f = 0; f < frames; ++f) {
            for (const Step& s : steps) {
                if (s.frame != f) continue;
                auto at = pad->At(base + f);
                switch (s.op) {
                    case Step::Begin: at.TouchBegin(s.finger, s.at); break;
                    case Step::Move: at.TouchMove(s.finger, s.at); break;
                    case Step::End: at.TouchEnd(s.finger, s.at); break;
                    case Step::Cancel: at.TouchCancel(s.finger); break;
                    // The two switches are not device input and are left for the loop after the
                    // frame. A GesturesOff at frame 0 therefore still lets a touch that begins in
                    // frame 0 be heard.
                    default: break;
                }
            }
            t->RunFrame();
            // Switches act after the frame they are given for.
            for (const Step& s : steps)
                if (s.frame == f && (s.op == Step::GesturesOff || s.op == Step::GesturesOn))
                    mobile->enableTouch = s.op == Step::GesturesOn;
        }
        // Returns everything since the rig was built, so a second Play on the same rig would
        // repeat the first one's gestures.
        return recorder->heard;
    }

    test::TestEngine t;
    plat::InputSystem* input = nullptr;
    plat::ScriptedDevice* pad = nullptr;
    ControllerNotificationCenter* centre = nullptr;
    MobileControllerManager* mobile = nullptr;
    Recorder* recorder = nullptr;
};

// Angles run from straight up: 0 is up, 90 sideways, 180 down, with right choosing the side. From
// (500,500), 46 degrees and 100 pixels to the right give about (571.9, 569.5). The work is done in
// double and narrowed at the end, which keeps points one degree from a limit on their own side of
// it.
Vector2 FromUp(Vector2 start, double degrees, double length, bool right) {
    const double r = degrees * 3.14159265358979323846 / 180.0;
    const double x = std::sin(r) * length * (right ? 1 : -1);
    return {static_cast<float>(start.x + x), static_cast<float>(start.y + std::cos(r) * length)};
}

using S = Step;
using Heard = std::vector<std::string>;

// Each row must match the full broadcast, so an extra gesture fails as surely as a missing one. A
// touch posts its down and a cycle at once. Lifting posts an up only near the start: (510,505) is
// about 11 pixels away and counts as a tap, while an end 100 pixels away does not.
TEST(Gestures, ScriptsGiveTheExactBroadcast) {
    // Lies in the left half of the 1920 pixel width, which is why the rows that start here expect
    // "cycle left".
    const Vector2 p{500, 500};
    // Cut to 32 bits this id would be 5, the same as the second finger of that row. The second
    // finger's lift would then end the first one's touch and the swipe would be lost.
    const int64_t big = (int64_t{1} << 40) + 5;
    const struct {
        const char* name;
        std::vector<Step> steps;
        Heard expected;
        float threshold = 0.0f;
        // When false, each swipe starts a new leg from where it was posted. In the zig-zag the
        // last move, to (500,600), is left as seen from (600,600); seen from the touch's start at
        // (500,500) it would be up.
        bool oneSwipe = true;
    } cases[] = {
        {"tap", {{S::Begin, 0, 1, p}, {S::End, 2, 1, {510, 505}}},
         {"down(500,500)", "cycle left", "up(510,505)"}},
        {"swipe right", {{S::Begin, 0, 1, p}, {S::Move, 1, 1, {600, 500}}, {S::End, 2, 1, {600, 500}}},
         {"down(500,500)", "cycle left", "swipe right"}},
        {"swipe left", {{S::Begin, 0, 1, p}, {S::Move, 1, 1, {400, 500}}, {S::End, 2, 1, {400, 500}}},
         {"down(500,500)", "cycle left", "swipe left"}},
        {"swipe up", {{S::Begin, 0, 1, p}, {S::Move, 1, 1, {500, 600}}, {S::End, 2, 1, {500, 600}}},
         {"down(500,500)", "cycle left", "swipe up"}},
        {"swipe down", {{S::Begin, 0, 1, p}, {S::Move, 1, 1, {500, 400}}}, {"down(500,500)", "cycle left", "swipe down"}},
        {"exactly 45 degrees right of up is up", {{S::Begin, 0, 1, p}, {S::Move, 1, 1, {600, 600}}},
         {"down(500,500)", "cycle left", "swipe up"}},
        {"46 degrees is right", {{S::Begin, 0, 1, p}, {S::Move, 1, 1, FromUp(p, 46, 100, true)}},
         {"down(500,500)", "cycle left", "swipe right"}},
        {"44 degrees left of up is up", {{S::Begin, 0, 1, p}, {S::Move, 1, 1, FromUp(p, 44, 100, false)}},
         {"down(500,500)", "cycle left", "swipe up"}},
        {"exactly 135 degrees is down", {{S::Begin, 0, 1, p}, {S::Move, 1, 1, {600, 400}}},
         {"down(500,500)", "cycle left", "swipe down"}},
        {"134 degrees to the left is left", {{S::Begin, 0, 1, p}, {S::Move, 1, 1, FromUp(p, 134, 100, false)}},
         {"down(500,500)", "cycle left", "swipe left"}},
        {"136 degrees to the right is down", {{S::Begin, 0, 1, p}, {S::Move, 1, 1, FromUp(p, 136, 100, true)}},
         {"down(500,500)", "cycle left", "swipe down"}},
        {"a move shorter than the swipe distance is no swipe",
         {{S::Begin, 0, 1, p}, {S::Move, 1, 1, {530, 500}}, {S::End, 2, 1, {530, 500}}},
         {"down(500,500)", "cycle left", "up(530,500)"}},
        {"one swipe per touch: a zig-zag posts one",
         {{S::Begin, 0, 1, p}, {S::Move, 1, 1, {600, 500}}, {S::Move, 2, 1, {600, 600}},
          {S::Move, 3, 1, {500, 600}}, {S::End, 4, 1, {500, 600}}},
         {"down(500,500)", "cycle left", "swipe right"}},
        {"without one swipe per touch each leg posts",
         {{S::Begin, 0, 1, p}, {S::Move, 1, 1, {600, 500}}, {S::Move, 2, 1, {600, 600}},
          {S::Move, 3, 1, {500, 600}}},
         {"down(500,500)", "cycle left", "swipe right", "swipe up", "swipe left"}, 0.0f, false},
        {"swipe away and back posts the swipe and a tap",
         {{S::Begin, 0, 1, p}, {S::Move, 1, 1, {600, 500}}, {S::Move, 2, 1, {505, 500}},
          {S::End, 3, 1, {505, 500}}},
         {"down(500,500)", "cycle left", "swipe right", "up(505,500)"}},
        {"bottom band: never tracked, even moving up",
         {{S::Begin, 0, 1, {500, 200}}, {S::Move, 1, 1, {500, 800}}, {S::End, 2, 1, {500, 800}}}, {}, 0.25f},
        {"on the threshold line: tracked", {{S::Begin, 0, 1, {500, 270}}, {S::End, 1, 1, {500, 270}}},
         {"down(500,270)", "cycle left", "up(500,270)"}, 0.25f},
        {"a second finger is ignored, also after the first lifts",
         {{S::Begin, 0, 1, p}, {S::Begin, 1, 2, {1500, 800}}, {S::End, 2, 1, p},
          {S::Move, 4, 2, {1500, 300}}, {S::End, 5, 2, {1500, 300}}},
         {"down(500,500)", "cycle left", "up(500,500)"}},
        {"two new fingers in one frame: the first wins",
         {{S::Begin, 0, 1, p}, {S::Begin, 0, 2, {1500, 800}}, {S::End, 1, 2, {1500, 800}}},
         {"down(500,500)", "cycle left"}},
        {"half the screen width cycles left", {{S::Begin, 0, 1, {960, 500}}}, {"down(960,500)", "cycle left"}},
        {"right of the middle cycles right", {{S::Begin, 0, 1, {961, 500}}}, {"down(961,500)", "cycle right"}},
        {"a cancelled touch posts no tap", {{S::Begin, 0, 1, p}, {S::Cancel, 1, 1, p}}, {"down(500,500)", "cycle left"}},
        {"begun and ended in one frame is still a tap", {{S::Begin, 0, 1, p}, {S::End, 0, 1, {502, 500}}},
         {"down(500,500)", "cycle left", "up(502,500)"}},
        {"finger ids are 64-bit", {{S::Begin, 0, big, p}, {S::Begin, 1, big - (int64_t{1} << 40), {900, 900}},
                                   {S::End, 2, big - (int64_t{1} << 40), {900, 900}}, {S::Move, 3, big, {600, 500}}},
         {"down(500,500)", "cycle left", "swipe right"}},
        {"gestures off mid-touch, then on: the finger is followed on",
         {{S::Begin, 0, 1, p}, {S::GesturesOff, 0, 0, {}}, {S::Move, 1, 1, {520, 500}},
          {S::GesturesOn, 2, 0, {}}, {S::End, 3, 1, {505, 500}}},
         {"down(500,500)", "cycle left", "up(505,500)"}},
        {"gestures off until the finger is gone: dropped without a tap",
         {{S::Begin, 0, 1, p}, {S::GesturesOff, 0, 0, {}}, {S::End, 1, 1, p}, {S::GesturesOn, 3, 0, {}},
          {S::Begin, 5, 2, {700, 700}}},
         {"down(500,500)", "cycle left", "down(700,700)", "cycle left"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A rig per row, because the recorder keeps its history and a finger left down at the end
        // of a row would still be tracked.
        GestureRig r(c.threshold, c.oneSwipe);
        EXPECT_EQ(r.Play(c.steps), c.expected);
    }
}

// Without the stick the first finger down would own the gesture. Here the finger on the stick must
// be passed over in either order, so nothing is heard from (280,300), and the other finger, right
// of the middle at x 1500, posts "cycle right" and its tap.
TEST(Gestures, TheStickFingerNeverStartsAGesture) {
    const struct {
        const char* name;
        bool stickFingerFirst;
        Heard expected;
    } cases[] = {
        {"stick first, gesture finger second", true, {"down(1500,700)", "cycle right", "up(1500,700)"}},
        {"gesture finger first", false, {"down(1500,700)", "cycle right", "up(1500,700)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GestureRig r;
        // Has to come before the controls are shown, since they are enabled only on a machine with
        // a touch screen.
        r.TouchScreen(true);
        r.input->onScreenControls().AddStick(plat::Stick::Left, {200, 300}, 150);
        r.mobile->ShowOnScreenControls(true);
        std::vector<Step> steps;
        if (c.stickFingerFirst) {
            // The stick finger is a frame ahead and is never lifted, so it is still steering when
            // the input is read after Play.
            steps = {{S::Begin, 0, 1, {280, 300}}, {S::Begin, 1, 2, {1500, 700}}, {S::End, 2, 2, {1500, 700}}};
        } else {
            // Both fingers begin in the same frame, the gesture finger first in the list.
            steps = {{S::Begin, 0, 2, {1500, 700}}, {S::Begin, 0, 1, {280, 300}}, {S::End, 2, 2, {1500, 700}}};
        }
        EXPECT_EQ(r.Play(steps), c.expected);
        // The stick steers.
        EXPECT_GT(r.mobile->GetAnologInput().x, 0.0f);
    }
}

// The angle is divided by the snap, rounded and multiplied back. A half goes to the even
// neighbour: 50 / 20 = 2.5 becomes 2 and gives 40, while 70 / 20 = 3.5 becomes 4 and gives 80. The
// swipe limits follow from this: 45 / 90 = 0.5 becomes 0, up, and 135 / 90 = 1.5 becomes 2, down.
TEST(Gestures, SnapToRoundsHalvesToEven) {
    const struct {
        double degrees;
        float snap;
        double expectedDegrees;  // from up, on the right
    } cases[] = {{45, 90, 0}, {135, 90, 180}, {100, 90, 90}, {30, 20, 40}, {50, 20, 40}, {70, 20, 80}, {10, 20, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.degrees);
        // A length other than 1 shows that snapping turns the vector and keeps its length; a
        // result of unit length would miss by far more than the tolerance.
        const Vector2 v = FromUp({0, 0}, c.degrees, 2.0, true);
        const Vector2 s = MobileControllerManager::SnapTo(v, c.snap);
        const Vector2 e = FromUp({0, 0}, c.expectedDegrees, 2.0, true);
        EXPECT_NEAR(s.x, e.x, 1e-4);
        EXPECT_NEAR(s.y, e.y, 1e-4);
    }
    // A zero vector has no angle to snap, so it must give no direction and not fall into one of
    // the four.
    EXPECT_EQ(MobileControllerManager::GetSwipeDirectionForVector({0, 0}),
              MobileControllerManager::SwipeDirection::None);
}

TEST(Gestures, SteeringFollowsTheDeviceInUse) {
    GestureRig r;
    // No pad: the keyboard's arrows and W, A, S, D.
    r.pad->Next().PressKey(plat::Key::D);
    r.t->RunFrame();
    EXPECT_FLOAT_EQ(r.mobile->GetAnologInput().x, 1.0f);
    // A pad in use: its stick, and the on-screen controls go off while gestures stay on.
    r.mobile->ShowOnScreenControls(true);
    // The key is let go in the same frame as the stick moves, so the reading below can come from
    // the stick alone.
    r.pad->Next().ReleaseKey(plat::Key::D).Stick(plat::Stick::Left, {0, -1});
    r.t->RunFrame();
    EXPECT_FLOAT_EQ(r.mobile->GetAnologInput().y, -1.0f);
    EXPECT_FALSE(r.mobile->onScreenControlsShown);
    EXPECT_TRUE(r.mobile->enableTouch);
}

// Showing the controls does two things: it switches gestures on or off as asked on every machine,
// but enables the controls only where there is a touch screen. Without one, the call with true
// still leaves gestures on.
TEST(Gestures, TheOnScreenControlsShowOnlyWithATouchScreen) {
    for (bool present : {false, true}) {
        SCOPED_TRACE(present);
        GestureRig r;
        // Read before the rig is told anything, so this is the default of a run without a display.
        EXPECT_FALSE(r.input->touchScreenPresent()) << "none headless";
        r.TouchScreen(present);
        r.mobile->ShowOnScreenControls(true);
        EXPECT_EQ(MobileControllerManager::touchScreenPresent, present);
        EXPECT_TRUE(r.mobile->enableTouch);
        EXPECT_EQ(r.input->onScreenControls().enabled(), present);
        r.mobile->ShowOnScreenControls(false);
        EXPECT_FALSE(r.input->onScreenControls().enabled());
        EXPECT_FALSE(r.mobile->enableTouch);
    }
}

// Walks one centre through the life of its list: a post with no listeners, a double subscription,
// removal of a stranger, a destroyed listener and a normal unsubscribe.
TEST(Broadcast, ListenersHearEachGestureOnceInSubscriptionOrder) {
    test::TestEngine t;
    auto* centre = t->CreateObject("Centre")->AddComponent<ControllerNotificationCenter>();
    auto* a = t->CreateObject("A")->AddComponent<Recorder>();
    auto* b = t->CreateObject("B")->AddComponent<Recorder>();
    auto* stranger = t->CreateObject("C")->AddComponent<Recorder>();
    t->RunFrame();
    centre->PostSwipeUpNoification();  // nobody listens yet
    centre->SubscribeToControllerNotification(b);
    centre->SubscribeToControllerNotification(a);
    // The second subscription of b adds nothing, and removing a listener that was never added is
    // harmless, so the list holds b and a.
    centre->SubscribeToControllerNotification(b);
    centre->UnsubscribeToControllerNotification(stranger);
    EXPECT_EQ(centre->subscriptions.size(), 2u);
    centre->PostCycleDefensivePlayerRightNoification();
    centre->PostInputUpNoification({3, 4});
    // Exactly two entries: the swipe posted before anyone subscribed was not kept for later, and
    // b, subscribed twice, still hears each gesture once.
    EXPECT_EQ(a->heard, (Heard{"cycle right", "up(3,4)"}));
    EXPECT_EQ(b->heard, (Heard{"cycle right", "up(3,4)"}));
    // A listener that dies with its object is skipped, not called.
    t->Destroy(a->object());
    centre->PostSwipeDownNoification();
    EXPECT_EQ(b->heard.back(), "swipe down");
    // The post also removed the dead entry, leaving b alone.
    EXPECT_EQ(centre->subscriptions.size(), 1u);
    centre->UnsubscribeToControllerNotification(b);
    centre->PostSwipeLeftNoification();
    // b heard the cycle, the up and the swipe down; the swipe left came after it unsubscribed and
    // is not added.
    EXPECT_EQ(b->heard.size(), 3u);
}

}  // namespace
