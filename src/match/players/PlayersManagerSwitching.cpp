// Which player each human steers: assignment, switching by buttons and keys before the snap,
// touch cycling and the switch to the free player nearest the ball.
#include <array>

#include "data/PersistentData.h"
#include "match/BallScript.h"
#include "match/MatchManager.h"
#include "match/MatchTypes.h"
#include "match/PlayManager.h"
#include "platform/animation/Animator.h"
#include "platform/core/Object.h"
#include "platform/ui/Text.h"
#include "match/players/HashIDs.h"
#include "match/players/HumanInput.h"
#include "match/players/PlayerAI.h"
#include "match/players/PlayersManager.h"
#include "match/MatchHud.h"
#include "platform/core/Guard.h"

namespace kestrune {

namespace {

// Moves each human's control from one player to another through a single routine, Assign, which
// releases the old player's marker, animator flag and label before taking over the new one.
// Buttons, pointer clicks and touch cycling work out a slot index from the current one, while the
// closest-player search finds it by distance; both end in SetUserPlayer or SetUserPlayerP2. Player
// one picks from the curUser arrays and player two from the curComp arrays. Index -1 means that
// nobody is steered.
plat::AnimatorParameterHandle ControlledId() {
    return HashIDs::Or(HashIDs::self.get(), &HashIDs::controlledByUser, "ControlledByUser");
}
plat::AnimatorParameterHandle SpeedId() { return HashIDs::Or(HashIDs::self.get(), &HashIDs::speedFloat, "Speed"); }

bool IsPvP() { return PersistentData::pd && PersistentData::pd->quickMatchType == QuickMatchType::PlayerVsPlayer; }

// Pointers into the manager's own members, so that Assign can update either human's state in
// place. The callers fill it by position, so field order matters. Only label and labelHolder may
// be null.
struct Slot {
    plat::Ref<plat::Object>* player;
    plat::Ref<PlayerAI>* script;
    plat::Ref<plat::Animator>* anim;
    int* index;
    std::array<plat::Ref<plat::Object>, PlayersManager::kSlots>* objects;
    std::array<plat::Ref<PlayerAI>, PlayersManager::kSlots>* scripts;
    plat::Text* label;
    plat::Object* labelHolder;
};

// Release comes first and works from the stored player and script, not from the index, so callers
// may overwrite the index member beforehand without losing track of the old player.
void Assign(const Slot& s, int index, const PlayManager* play) {
    // Release the previous player.
    if (*s.player) {
        PlayerAI* prev = s.script->get();
        if (prev && prev->circle) prev->circle->SetActive(false);
        // The flag is cleared only on an active object, and before the animator reference is
        // replaced further down.
        if (s.anim->get() && (*s.player)->activeInHierarchy()) (*s.anim)->SetBool(ControlledId(), false);
        if (s.label) s.label->text.clear();
        // Before a play goes live the released player is brought to a standstill, because steering
        // no longer updates his speed value. During a live play or after it the value is left
        // alone. A missing play manager counts as before the play.
        const bool between = !play || (!play->playActive && !play->playOver);
        if (between && s.anim->get()) (*s.anim)->SetFloat(SpeedId(), 0.0f);
    }
    *s.index = index;
    if (index == -1) {
        s.player->reset();
        // The released player's think step and movement must no longer be skipped as steered.
        s.script->reset();
        if (s.label) s.label->text.clear();
        return;
    }
    if (index < 0 || index >= PlayersManager::kSlots) return;
    PlayerAI* p = (*s.scripts)[index].get();
    if (!p) return;
    // The script's own object stands in when the object array has no entry for this slot.
    plat::Object* go = (*s.objects)[index] ? (*s.objects)[index].get() : p->object();
    *s.player = go;
    *s.anim = p->anim;
    if (p->anim) p->anim->SetBool(ControlledId(), true);
    *s.script = p;
    if (s.labelHolder) s.labelHolder->SetPosition(go->position());
    if (s.label) s.label->text = p->playerName;
    if (p->circle) p->circle->SetActive(true);
}

}  // namespace

// Steps through the slots as 0 to 7, then 9, 8, 10 and back to 0, so 8 and 9 are visited in
// swapped order. With nobody steered (-1) it starts at 0.
int PlayersManager::NextDefSlot(int i) {
    switch (i) {
        case 7: return 9;
        case 9: return 8;
        case 8: return 10;
        case 10: return 0;
        default: return i < 0 ? 0 : i + 1;
    }
}

// The exact reverse of NextDefSlot, so a step each way returns to the same slot: 7 goes to 9, and
// 9 goes back to 7. From -1 it starts at 10.
int PlayersManager::PrevDefSlot(int i) {
    switch (i) {
        case 0: return 10;
        case 10: return 8;
        case 8: return 9;
        case 9: return 7;
        default: return i < 0 ? 10 : i - 1;
    }
}

// Jumps to the first slot of the next group, the groups being 0 to 3, 4 to 6, and 7 upward: 2
// gives 4, 5 gives 7, 9 gives 0. GroupBackward goes round the other way, also landing on a group's
// first slot, so 5 gives 0.
int PlayersManager::GroupForward(int i) { return i <= 3 ? 4 : (i <= 6 ? 7 : 0); }
int PlayersManager::GroupBackward(int i) { return i <= 3 ? 7 : (i <= 6 ? 0 : 4); }

void PlayersManager::SetUserPlayer(int index) {
    MatchHud* ui = matchUIManager.get();
    Assign({&userPlayer, &userPlayerScript, &anim, &userPlayerIndex, &curUserPlayers, &curUserScriptRef,
            ui ? ui->playerTxt.get() : nullptr, ui ? ui->nameHolder.get() : nullptr},
           index, playManager.get());
}

void PlayersManager::SetUserPlayerP2(int index) {
    MatchHud* ui = matchUIManager.get();
    Assign({&userPlayerP2, &userPlayerScriptP2, &animP2, &userPlayerIndexP2, &curCompPlayers, &curCompScriptRef,
            ui ? ui->playerTxtP2.get() : nullptr, ui ? ui->nameHolderP2.get() : nullptr},
           index, playManager.get());
}

// Lets the defending human change player. Player one does so when the argument is false; otherwise
// player two may, in a player-versus-player match and with pad buttons only. Kickoffs and finished
// plays leave the selection as it is.
void PlayersManager::SetUserPlayerIndex(bool userOfOffense) {
    const PlayManager* play = playManager.get();
    KESTRUNE_GUARD(play);
    if (play->playType == PlayType::Kickoff || play->playOver) return;
    const plat::Engine& e = engine();
    if (!userOfOffense) {
        int next = userPlayerIndex;
        bool change = true;
        const bool group = human::KeyHeld(e, plat::Key::LeftShift) || human::KeyHeld(e, plat::Key::RightShift) ||
                           human::Action3WasPressed(userOne);
        // While Shift is held, clicks jump between groups and the single-step buttons are not
        // consulted, so Shift with Action1 alone changes nothing. Action3 needs no Shift and wins
        // over a right click.
        if (group) {
            if (human::PointerDown(0) || human::Action3WasPressed(userOne)) next = GroupForward(next);
            else if (human::PointerDown(1)) next = GroupBackward(next);
            else change = false;
        } else if (human::PointerDown(0) || human::Action1WasPressed(userOne)) {
            next = NextDefSlot(next);
        } else if (human::PointerDown(1) || human::Action2WasPressed(userOne)) {
            next = PrevDefSlot(next);
        } else {
            change = false;
        }
        // Without this exit, an idle call would release and reassign the same player, zeroing his
        // speed before the snap.
        if (!change) return;
        userPlayerIndex = next;
        SetUserPlayer(next);
        return;
    }
    if (!IsPvP()) return;
    int next = userPlayerIndexP2;
    if (human::Action3WasPressed(userTwo)) next = GroupForward(next);
    else if (human::Action1WasPressed(userTwo)) next = NextDefSlot(next);
    else if (human::Action2WasPressed(userTwo)) next = PrevDefSlot(next);
    else return;
    userPlayerIndexP2 = next;
    SetUserPlayerP2(next);
}

// Touch counterpart of a single forward step, for player one only. It needs the user's side on
// defence, since the slot order is a defensive one.
void PlayersManager::CycleDefensePlayerRight() {
    const PlayManager* play = playManager.get();
    KESTRUNE_GUARD(play);
    if (play->playType == PlayType::Kickoff || play->playOver) return;
    KESTRUNE_GUARD(matchManager);
    if (!matchManager->IsUserOnDefense()) return;
    userPlayerIndex = NextDefSlot(userPlayerIndex);
    SetUserPlayer(userPlayerIndex);
}

void PlayersManager::CycleDefensePlayerLeft() {
    const PlayManager* play = playManager.get();
    KESTRUNE_GUARD(play);
    if (play->playType == PlayType::Kickoff || play->playOver) return;
    KESTRUNE_GUARD(matchManager);
    if (!matchManager->IsUserOnDefense()) return;
    userPlayerIndex = PrevDefSlot(userPlayerIndex);
    SetUserPlayer(userPlayerIndex);
}

// Returns the slot of the nearest player who is not tied up in a block, or -1 when there is none.
// On equal distances the lower slot wins, because a later one must be strictly closer.
int PlayersManager::FindClosestUserPlayer(int player) const {
    plat::Vector3 point;
    if (ballHolder && ballHolderScript && ballHolderScript->trans) {
        point = ballHolderScript->trans->position();
    } else if (matchManager && matchManager->ballState == BallState::PassInAir) {
        // For a pass in flight the distance is measured to where it is heading, not to the ball,
        // so the choice falls on the player best placed at the destination.
        point = passDestination;
    } else if (ballScript) {
        point = ballScript->Transform()->position();
    }
    const auto& side = player == 1 ? curUserScriptRef : curCompScriptRef;
    float best = 10000.0f;
    int result = -1;
    for (int i = 0; i < kSlots; ++i) {
        const PlayerAI* p = side[i].get();
        if (!p || p->isBlocking) continue;
        const plat::Object* t = p->trans ? p->trans.get() : p->object();
        const float d = plat::Vector3::Distance(t->position(), point);
        if (d < best) {
            best = d;
            result = i;
        }
    }
    return result;
}

// The index has meaning only in the arrays it was found in, so this expects player 1, and
// SetClosestPlayer2 another value. A result of -1 passes straight through and releases the current
// player.
void PlayersManager::SetClosestPlayer(int player) { SetUserPlayer(FindClosestUserPlayer(player)); }

void PlayersManager::SetClosestPlayer2(int player) { SetUserPlayerP2(FindClosestUserPlayer(player)); }

}  // namespace kestrune
