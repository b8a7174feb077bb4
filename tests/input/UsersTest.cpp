/*
 * Drives the user manager with scripted pads, keys and touches, and checks which device answers
 * for player index 0 and 1. A pad joins when it becomes the active device, takes the lowest free
 * index of two, and gives it up when unplugged. The keyboard answers index 0 only while no pad
 * user is left. The tests share a rig that owns the engine; steps are scripted on a device first
 * and take effect as frames run, so queries come after the frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "input/UserManager.h"
#include "platform/input/InputSystem.h"
#include "support/TestEngine.h"

using namespace kestrune;
using plat::Key;
using plat::PadControl;

namespace {

// An engine with the user manager and three scripted pads (A, B, C), one frame run.
struct Rig {
    Rig() {
        input = &t->Use<plat::InputSystem>();
        manager = t->CreateObject("Users")->AddComponent<UserManager>();
        for (const char* name : {"A", "B", "C"}) pads.push_back(input->AddScriptedDevice(name));
        t->RunFrame();
    }

    // One press and release of a face button makes the pad the active device.
    void Use(int pad) {
        // The press is scripted for the first coming frame and the release for the second. Three
        // frames are run, so the button is up again when the caller goes on.
        pads[pad]->Next(1).Press(PadControl::Action4);
        pads[pad]->Next(2).Release(PadControl::Action4);
        t->RunFrames(3);
    }
    void Unplug(int pad) {
        input->DetachDevice(*pads[pad]);
        t->RunFrames(2);
    }
    // Attaching alone does not make the pad a player again; it has to be used as well, which is
    // why the tables follow "+A" with "A".
    void Plug(int pad) {
        input->AttachDevice(*pads[pad]);
        t->RunFrame();
    }
    // A letter uses that pad, "-X" unplugs it, "+X" plugs it back in.
    void Do(const std::string& step) {
        if (step[0] == '-') Unplug(step[1] - 'A');
        else if (step[0] == '+') Plug(step[1] - 'A');
        else Use(step[0] - 'A');
    }

    // Which device answers a player index: a pad's letter, 'K' the keyboard, '-' nobody.
    char Answer(int index) const {
        User* u = manager->GetUser(index);
        if (!u) return '-';
        // The keyboard user is told apart by identity before any device is compared.
        if (u == manager->keyboardUser.get()) return 'K';
        for (size_t i = 0; i < pads.size(); ++i)
            if (u->Actions() && u->Actions()->device() == pads[i]) return static_cast<char>('A' + i);
        // A user with no actions, or with a device that is none of the three pads, ends here. No
        // table row expects '?', so such a user fails the test.
        return '?';
    }
    size_t PadUsers() const {
        // A vacated index can stay in the list as an empty reference, so the entries that still
        // hold a user are counted and not the list's length.
        return static_cast<size_t>(std::count_if(manager->users.begin(), manager->users.end(),
                                                 [](const plat::Ref<User>& u) { return bool(u); }));
    }

    test::TestEngine t;
    plat::InputSystem* input = nullptr;
    UserManager* manager = nullptr;
    // The pointers stay usable after Unplug, since Plug attaches the same device object again.
    std::vector<plat::ScriptedDevice*> pads;
};

TEST(Users, DeviceTablesGiveTheRightUsers) {
    const struct {
        const char* name;
        std::vector<std::string> steps;
        // Expected answers in the letters of Answer. Players keep their index when another leaves:
        // after A, B, -A pad B still answers 1 and nobody answers 0. Once both have left, the
        // order of use counts afresh, so B used before A becomes player one.
        char index0, index1;
        // False for the keyboard as well: UserIsAttached(0) is true just in the rows where a pad
        // answers index 0.
        bool attached0;
        size_t padUsers;
    } cases[] = {
        {"no pad", {}, 'K', '-', false, 0},
        {"one pad", {"A"}, 'A', '-', true, 1},
        {"two pads", {"A", "B"}, 'A', 'B', true, 2},
        {"the first used is player one", {"B", "A"}, 'B', 'A', true, 2},
        {"a third is refused", {"A", "B", "C"}, 'A', 'B', true, 2},
        {"the same pad again makes no second user", {"A", "A"}, 'A', '-', true, 1},
        {"first of two unplugged: nobody at 0", {"A", "B", "-A"}, '-', 'B', false, 1},
        {"a new pad takes the free index", {"A", "B", "-A", "C"}, 'C', 'B', true, 2},
        {"the unplugged pad comes back", {"A", "B", "-A", "+A", "A"}, 'A', 'B', true, 2},
        {"second of two unplugged and back", {"A", "B", "-B", "+B", "B"}, 'A', 'B', true, 2},
        {"only pad unplugged: keyboard again", {"A", "-A"}, 'K', '-', false, 0},
        {"both unplugged, first one first", {"A", "B", "-A", "-B"}, 'K', '-', false, 0},
        {"both unplugged, second one first", {"A", "B", "-B", "-A"}, 'K', '-', false, 0},
        {"replugged in the other order", {"A", "B", "-A", "-B", "+B", "B", "+A", "A"}, 'B', 'A', true, 2},
        {"the third gets in once a pad leaves", {"A", "B", "C", "-B", "C"}, 'A', 'C', true, 2},
        {"an unplugged pad's buttons join nobody", {"A", "-A", "A"}, 'K', '-', false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rig r;
        for (const std::string& s : c.steps) r.Do(s);
        EXPECT_EQ(r.Answer(0), c.index0);
        EXPECT_EQ(r.Answer(1), c.index1);
        EXPECT_EQ(r.manager->UserIsAttached(0), c.attached0);
        // Index 2 lies beyond the two players and must get a plain false.
        EXPECT_FALSE(r.manager->UserIsAttached(2));
        EXPECT_EQ(r.PadUsers(), c.padUsers);
    }
}

TEST(Users, AThirdPadIsRefusedOnceNotEveryFrame) {
    Rig r;
    r.Use(0);
    r.Use(1);
    // The two joins above may have logged lines of their own, so counting starts from an empty
    // log.
    r.t->log.Clear();
    // C stays the active device while it is held.
    r.pads[2]->Next(1).Press(PadControl::Action1);
    // C becomes active on the first of these frames and is not released. A refusal repeated on
    // every frame would leave about thirty "CreateUser" lines instead of one.
    r.t->RunFrames(30);
    const auto& lines = r.t->log.Lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("CreateUser") != std::string::npos; }),
              1);
    EXPECT_EQ(r.PadUsers(), 2u);
}

// Each bound control, read through player index 0 on a joined pad.
struct PadCase {
    const char* name;
    PadControl control;
    // Null in the stick and d-pad rows, which are read through their axis alone.
    bool (*was)(const UserManager&);
    bool (*is)(const UserManager&);       // null: no held query
    bool (*released)(const UserManager&);  // null: no release query
    float (*axis)(const UserManager&);     // null: a button
    // Reading at full push: up and right give 1, down and left give -1. Button rows carry an
    // unused 0.
    float axisValue;
};

// The lambdas capture nothing, so they convert to the plain function pointers of PadCase. The
// d-pad rows query the left stick's axes, so either control moves the same two values.
const PadCase kPadCases[] = {
    {"Action1", PadControl::Action1, [](const UserManager& m) { return m.Action1WasPressed(0); },
     [](const UserManager& m) { return m.Action1IsPressed(0); }, nullptr, nullptr, 0},
    {"Action2", PadControl::Action2, [](const UserManager& m) { return m.Action2WasPressed(0); },
     [](const UserManager& m) { return m.Action2IsPressed(0); }, nullptr, nullptr, 0},
    {"Action3", PadControl::Action3, [](const UserManager& m) { return m.Action3WasPressed(0); },
     [](const UserManager& m) { return m.Action3IsPressed(0); }, nullptr, nullptr, 0},
    {"Action4", PadControl::Action4, [](const UserManager& m) { return m.Action4WasPressed(0); },
     [](const UserManager& m) { return m.Action4IsPressed(0); }, nullptr, nullptr, 0},
    {"Start", PadControl::Start, [](const UserManager& m) { return m.StartWasPressed(0); }, nullptr,
     nullptr, nullptr, 0},
    {"Back", PadControl::Back, [](const UserManager& m) { return m.BackWasPressed(0); }, nullptr,
     nullptr, nullptr, 0},
    {"LeftBumper", PadControl::LeftBumper, [](const UserManager& m) { return m.LeftBumperWasPressed(0); },
     [](const UserManager& m) { return m.LeftBumperIsPressed(0); }, nullptr, nullptr, 0},
    {"RightBumper", PadControl::RightBumper,
     [](const UserManager& m) { return m.RightBumperWasPressed(0); },
     [](const UserManager& m) { return m.RightBumperIsPressed(0); }, nullptr, nullptr, 0},
    {"LeftTrigger", PadControl::LeftTrigger,
     [](const UserManager& m) { return m.LeftTriggerWasPressed(0); },
     [](const UserManager& m) { return m.LeftTriggerIsPressed(0); },
     [](const UserManager& m) { return m.LeftTriggerWasReleased(0); }, nullptr, 0},
    {"RightTrigger", PadControl::RightTrigger,
     [](const UserManager& m) { return m.RightTriggerWasPressed(0); },
     [](const UserManager& m) { return m.RightTriggerIsPressed(0); },
     [](const UserManager& m) { return m.RightTriggerWasReleased(0); }, nullptr, 0},
    {"left stick up", PadControl::LeftStickUp, nullptr, nullptr, nullptr,
     [](const UserManager& m) { return m.LeftStickY(0); }, 1},
    {"left stick down", PadControl::LeftStickDown, nullptr, nullptr, nullptr,
     [](const UserManager& m) { return m.LeftStickY(0); }, -1},
    {"left stick left", PadControl::LeftStickLeft, nullptr, nullptr, nullptr,
     [](const UserManager& m) { return m.LeftStickX(0); }, -1},
    {"left stick right", PadControl::LeftStickRight, nullptr, nullptr, nullptr,
     [](const UserManager& m) { return m.LeftStickX(0); }, 1},
    {"d-pad up", PadControl::DPadUp, nullptr, nullptr, nullptr,
     [](const UserManager& m) { return m.LeftStickY(0); }, 1},
    {"d-pad down", PadControl::DPadDown, nullptr, nullptr, nullptr,
     [](const UserManager& m) { return m.LeftStickY(0); }, -1},
    {"d-pad left", PadControl::DPadLeft, nullptr, nullptr, nullptr,
     [](const UserManager& m) { return m.LeftStickX(0); }, -1},
    {"d-pad right", PadControl::DPadRight, nullptr, nullptr, nullptr,
     [](const UserManager& m) { return m.LeftStickX(0); }, 1},
    {"right stick up", PadControl::RightStickUp, nullptr, nullptr, nullptr,
     [](const UserManager& m) { return m.RightStickY(0); }, 1},
    {"right stick down", PadControl::RightStickDown, nullptr, nullptr, nullptr,
     [](const UserManager& m) { return m.RightStickY(0); }, -1},
    {"right stick left", PadControl::RightStickLeft, nullptr, nullptr, nullptr,
     [](const UserManager& m) { return m.RightStickX(0); }, -1},
    {"right stick right", PadControl::RightStickRight, nullptr, nullptr, nullptr,
     [](const UserManager& m) { return m.RightStickX(0); }, 1},
};

// Plays the same six-frame script for each binding and compares the queries that its row has. The
// frame number is traced too, so a failure names both the control and the moment.
TEST(Users, EveryPadBindingIsPressedOnceHeldWhileDownAndReleasedOnItsFrame) {
    for (const PadCase& c : kPadCases) {
        SCOPED_TRACE(c.name);
        Rig r;
        // Use joins the pad with Action4 and lets it go again, so frame 0 is idle for the Action4
        // row too.
        r.Use(0);
        const UserManager& m = *r.manager;
        // Frames: idle, down, held, held, up, idle.
        const bool down[] = {false, true, true, true, false, false};
        for (int f = 0; f < 6; ++f) {
            SCOPED_TRACE(f);
            // Scripted before RunFrame, so the press belongs to this very frame.
            if (f == 1) r.pads[0]->Next().Press(c.control);
            if (f == 4) r.pads[0]->Next().Release(c.control);
            r.t->RunFrame();
            if (c.was) {
                // The control is down on frames 1 to 3, but the press may be reported on frame 1
                // alone.
                EXPECT_EQ(c.was(m), f == 1);
            }
            if (c.is) {
                EXPECT_EQ(c.is(m), down[f]);
            }
            if (c.released) {
                // Frame 4 is the first with the control up; by frame 5 the release must no longer
                // be reported.
                EXPECT_EQ(c.released(m), f == 4);
            }
            if (c.axis) {
                // The axis reaches its full value on the frame of the press and is back at zero on
                // the frame of the release, with no ramp in between.
                EXPECT_FLOAT_EQ(c.axis(m), down[f] ? c.axisValue : 0.0f);
            }
            // Player two has no user and answers nothing.
            EXPECT_FALSE(m.Action1IsPressed(1));
            EXPECT_FLOAT_EQ(m.LeftStickX(1), 0.0f);
        }
        EXPECT_FLOAT_EQ(m.ScrollWheel(0), 0.0f);
    }
}

TEST(Users, TheKeyboardUserAnswersOnlyTheLeftStick) {
    const struct {
        Key key;
        float x, y;
    } cases[] = {{Key::UpArrow, 0, 1}, {Key::W, 0, 1},  {Key::DownArrow, 0, -1}, {Key::S, 0, -1},
                 {Key::LeftArrow, -1, 0}, {Key::A, -1, 0}, {Key::RightArrow, 1, 0}, {Key::D, 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.key));
        Rig r;
        // The key goes through pad A's script, but A has not joined. The checks below also show
        // that a key press does not turn A into a player.
        r.pads[0]->Next().PressKey(c.key);
        r.t->RunFrame();
        const UserManager& m = *r.manager;
        EXPECT_FLOAT_EQ(m.LeftStickX(0), c.x);
        EXPECT_FLOAT_EQ(m.LeftStickY(0), c.y);
        EXPECT_FALSE(m.UserIsAttached(0));
        EXPECT_FALSE(m.Action1IsPressed(0));
        EXPECT_FALSE(m.RightTriggerIsPressed(0));
        EXPECT_FLOAT_EQ(m.RightStickY(0), 0.0f);
        // The keyboard stands in for player one alone; index 1 still has no user.
        EXPECT_FLOAT_EQ(m.LeftStickY(1), 0.0f);
        // Once a pad joins, the keyboard answers nobody.
        r.Use(0);
        // The key was not released, so zero means that the keyboard is no longer listened to, not
        // that the key is up.
        EXPECT_FLOAT_EQ(m.LeftStickX(0), 0.0f);
        EXPECT_FLOAT_EQ(m.LeftStickY(0), 0.0f);
    }
}

TEST(Users, TheOnScreenControlsNeverJoinAsAPad) {
    Rig r;
    auto& controls = r.input->onScreenControls();
    controls.AddButton(PadControl::Action1, {100, 100}, 50);
    controls.SetEnabled(true);
    // The touch lands on the exact point where the button was placed, so it counts as a press of
    // Action1.
    r.pads[0]->Next().TouchBegin(1, {100, 100});
    r.t->RunFrames(3);
    // Without this the test could pass for the wrong reason: the touch must have made the
    // on-screen controls the active device, which for a pad would be enough to join.
    ASSERT_EQ(&r.input->ActiveDevice(), &controls.device());
    EXPECT_EQ(r.PadUsers(), 0u);
    EXPECT_EQ(r.Answer(0), 'K');
    EXPECT_FALSE(r.manager->UserIsAttached(0));
}

TEST(Users, AttachDetachAndShutdownCyclesAreClean) {
    // Held by pointer so that the whole rig can be torn down at a chosen moment, while users are
    // still alive.
    auto rig = std::make_unique<Rig>();
    Rig& r = *rig;
    // Both pads join in each round, then one is unplugged and attached again without being used.
    // The last round, i = 11, does that to B, so A is the one pad user left.
    for (int i = 0; i < 12; ++i) {
        r.Use(i % 2);
        r.Use((i + 1) % 2);
        r.Unplug(i % 2);
        r.Plug(i % 2);
    }
    EXPECT_EQ(r.PadUsers(), 1u);
    // The keyboard user dies: the new one still reads the manager's keyboard set.
    r.Unplug(0);
    r.Unplug(1);
    // With both pads gone the keyboard user is the one answering index 0. Its object is destroyed
    // from outside, and the manager has to notice and make another.
    r.t->Destroy(r.manager->keyboardUser->object());
    r.t->RunFrames(2);
    ASSERT_TRUE(r.manager->keyboardUser);
    // W is pressed here and not released in this test, so the checks after the manager's restart
    // still find it held.
    r.pads[0]->Next().PressKey(Key::W);
    r.t->RunFrame();
    EXPECT_FLOAT_EQ(r.manager->LeftStickY(0), 1.0f);
    // The manager switched off and on again: its keyboard user reads the new set.
    r.manager->object()->SetActive(false);
    // No frame runs between switching off and this query, so a disabled manager has to answer zero
    // at once.
    EXPECT_FLOAT_EQ(r.manager->LeftStickY(0), 0.0f);
    r.manager->object()->SetActive(true);
    r.t->RunFrame();
    EXPECT_FLOAT_EQ(r.manager->LeftStickY(0), 1.0f);
    // Shut down with a pad user and the keyboard user alive (the sanitizers watch the frees).
    r.Plug(0);
    r.Use(0);
    EXPECT_EQ(r.PadUsers(), 1u);
    // The reference r leads into the rig freed here, so nothing may use it after this line.
    rig.reset();
}

TEST(Users, AnotherManagerDestroysItself) {
    Rig r;
    auto* second = r.t->CreateObject("Users 2")->AddComponent<UserManager>();
    // The reference turns empty when its object is destroyed, while the raw pointer would be left
    // dangling and could not be checked.
    plat::Ref<UserManager> ref(second);
    r.t->RunFrame();
    EXPECT_FALSE(ref);
    EXPECT_EQ(UserManager::instance.get(), r.manager);
}

}  // namespace
