// A human quarterback's input during a live play: which throw is wanted (a receiver button or
// an aimed throw), whether the throw stays a bullet pass, the sprint buttons, and the touch press
// and release that aim the pass circle and end a bullet pass.
#include <array>

#include "data/PersistentData.h"
#include "input/PadMode.h"
#include "input/ControllerNotificationCenter.h"
#include "match/MatchManager.h"
#include "match/PlayManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "match/players/HumanInput.h"
#include "match/players/PlayersManager.h"
#include "match/MatchHud.h"
#include "platform/core/Guard.h"

namespace kestrune {

namespace {

// Bounds the key table, the lambdas below and HasReceiver's index check. PadReceiverHeld spells
// out its cases by hand, so a change here must be matched there.
constexpr int kReceivers = 5;
constexpr int kReceiverStep = 20;  // receiver inputs count only after this many physics steps
constexpr std::array<plat::Key, kReceivers> kReceiverKeys = {plat::Key::Digit1, plat::Key::Digit2, plat::Key::Digit3,
                                                             plat::Key::Digit4, plat::Key::Digit5};

// A number outside 0 to 4 reads as not held, so callers may pass recButtonIndex without checking
// it first.
bool PadReceiverHeld(int user, int k) {
    switch (k) {
        case 0: return human::Action3IsPressed(user);
        case 1: return human::Action1IsPressed(user);
        case 2: return human::Action2IsPressed(user);
        case 3: return human::Action4IsPressed(user);
        case 4: return human::RightBumperIsPressed(user);
        default: return false;
    }
}

// With no persistent data loaded the match counts as not player against player, and the second pad
// is then ignored.
bool IsPvP() { return PersistentData::pd && PersistentData::pd->quickMatchType == QuickMatchType::PlayerVsPlayer; }

}  // namespace

// A receiver button without a receiver takes no request: the throw code would have nobody to
// throw to, and the quarterback could not throw again that play.
static bool HasReceiver(const PlayersManager& pm, int k) {
    const MatchHud* ui = pm.matchUIManager.get();
    KESTRUNE_GUARD_OR(ui, false);
    if (k < 0 || k >= kReceivers) return false;
    const ReceiverButton* b = ui->receiverButtons[k].get();
    return b && b->assignedRec;
}

// Turns held buttons into two flags. mouseDown is a request that UsePassCircleToThrow later hands
// to InitThrow; bulletPass, which InitThrow sets, is cleared here if the button is let go while
// throwStarted holds, that is, before ExecuteThrow releases the ball.
void PlayersManager::UpdatePlayersForInput(bool userOnOffense, int playTimer) {
    const plat::Engine& e = engine();
    const MatchManager* mm = matchManager.get();
    const PlayManager* play = playManager.get();
    KESTRUNE_GUARD(mm && play);
    const bool pass = play->playType == PlayType::Pass;
    // The lowest index wins: with buttons 1 and 3 held, receiver 1 is requested. If button 1 has
    // no receiver the loop goes on to 3.
    auto requestFirstHeld = [&](auto held) {
        for (int k = 0; k < kReceivers; ++k)
            if (held(k) && HasReceiver(*this, k)) {
                mouseDown = true;
                recButtonIndex = k;
                return;
            }
    };
    // The range check comes first because recButtonIndex can hold any number ThrowBallTo was
    // given, and it would otherwise index past the key table.
    auto keyHeld = [&](int k) { return k >= 0 && k < kReceivers && human::KeyHeld(e, kReceiverKeys[k]); };

    if (!MatchPadState::usingController) {
        if (mm->buttonPassing) {
            // Step 20 is still too early; a held key is first taken on step 21.
            if (playTimer > kReceiverStep) {
                requestFirstHeld(keyHeld);
                if (throwStarted && !keyHeld(recButtonIndex)) bulletPass = false;
            }
        } else {
            if (pass && human::PointerDown(0)) mouseDown = true;
            if (throwStarted && human::PointerUp(0)) bulletPass = false;
        }
        // Sprint is read on every play type and whether or not a throw is under way, so it stays
        // outside the conditions above.
        userSprint = human::KeyHeld(e, plat::Key::Space);
        return;
    }

    if (userOnOffense) {
        if (pass) {
            if (mm->buttonPassing) {
                if (playTimer > kReceiverStep) requestFirstHeld([&](int k) { return PadReceiverHeld(userOne, k); });
            } else if (human::RightTriggerWasPressed(userOne)) {
                // mouseToThrow remembers which device asked for the throw. The release test below
                // listens to that device alone, so lifting a finger cannot end a throw begun with
                // the trigger.
                mouseDown = true;
                mouseToThrow = false;
            } else if (human::PointerDown(0)) {
                mouseDown = true;
                mouseToThrow = true;
            }
        }
        if (throwStarted) {
            if (mm->buttonPassing) {
                // Either device can keep the bullet alive: it ends once both the key and the pad
                // button of the chosen receiver are up.
                if (!keyHeld(recButtonIndex) && !PadReceiverHeld(userOne, recButtonIndex)) bulletPass = false;
            } else if ((!mouseToThrow && human::RightTriggerWasReleased(userOne)) ||
                       (mouseToThrow && human::PointerUp(0))) {
                bulletPass = false;
            }
        }
        // Action1 is also receiver index 1 in PadReceiverHeld, so with button passing one press
        // both requests that receiver and sprints.
        userSprint = human::Action1IsPressed(userOne);
        return;
    }

    // From here on player one defends, so the passer is human only in a match between two players,
    // and userTwo's pad is read.
    if (!IsPvP()) return;
    if (pass) {
        if (mm->buttonPassingP2) {
            if (playTimer > kReceiverStep) requestFirstHeld([&](int k) { return PadReceiverHeld(userTwo, k); });
        } else if (human::RightTriggerIsPressed(userTwo)) {
            mouseDown = true;
        }
        if (throwStarted) {
            if (mm->buttonPassingP2) {
                if (!PadReceiverHeld(userTwo, recButtonIndex)) bulletPass = false;
            } else if (human::RightTriggerWasReleased(userTwo)) {
                bulletPass = false;
            }
        }
    }
    userSprintP2 = human::Action1IsPressed(userTwo);
}

// A touch does two separate jobs: it may request a throw, then it may move the pass circle. The
// early returns after the request skip the move but leave the request standing.
void PlayersManager::InputDown(plat::Vector2 inputPosition) {
    const MatchManager* mm = matchManager.get();
    const PlayManager* play = playManager.get();
    KESTRUNE_GUARD(mm && play);
    const bool pass = play->playType == PlayType::Pass;
    if (MatchPadState::usingController) {
        // If the trigger went down as well, the trigger owns the throw; setting mouseToThrow here
        // would make the release test wait for the pointer instead.
        if (mm->IsUserOnOffense() && pass && !mm->buttonPassing && !human::RightTriggerWasPressed(userOne)) {
            mouseDown = true;
            mouseToThrow = true;
        }
    } else if (!mm->buttonPassing && pass) {
        mouseDown = true;
    }
    // Aiming: the pass circle goes where the touch points on the field.
    if (!pass || !ballHolder || ballThrown || !passCircle || !passCircle->activeInHierarchy()) return;
    // With playSelectedWithCont set, UsePassCircleToThrow steers the circle by the right stick, so
    // touches leave its position alone.
    if (!mm->IsUserOnOffense() || MatchPadState::playSelectedWithCont) return;
    const plat::Camera* cam = plat::Camera::main();
    const plat::PhysicsWorld* world = engine().GetSystem<plat::PhysicsWorld>();
    if (!cam || !world) return;
    const plat::Ray ray = cam->ScreenPointToRay(inputPosition);
    plat::RaycastHit hit;
    // A ray that hits nothing leaves the circle where it was.
    if (!world->Raycast(ray.origin, ray.direction, hit, 1000.0f, -10)) return;
    plat::Object* circle = passCircleTrans ? passCircleTrans.get() : passCircle.get();
    // Only x and z come from the hit. The fixed height keeps the circle level whatever the ray
    // struck.
    circle->SetPosition({hit.point.x, 0.15f, hit.point.z});
}

void PlayersManager::OnDisable() {
    if (auto* touch = ControllerNotificationCenter::instance.get()) touch->UnsubscribeToControllerNotification(this);
}

// Ends the bullet on the same conditions as the polling in UpdatePlayersForInput. Both may see one
// release, which does no harm since each just clears the flag.
void PlayersManager::InputUp(plat::Vector2 /*inputPosition*/) {
    const MatchManager* mm = matchManager.get();
    KESTRUNE_GUARD(mm);
    if (MatchPadState::usingController) {
        if (mm->IsUserOnOffense() && throwStarted && !mm->buttonPassing &&
            (mouseToThrow || human::RightTriggerWasReleased(userOne)))
            bulletPass = false;
    } else if (!mm->buttonPassing && throwStarted) {
        bulletPass = false;
    }
}

}  // namespace kestrune
