/*
 * Keeps the stamina numbers in the two teams' roster models and maps them to display bands. The
 * named actions go through Charge, which finds the roster place from the player, to AddFatigue,
 * where the value is changed; recovery calls AddFatigue directly with a negative amount. The teams
 * are reached through PlayersManager, so that has to exist first.
 */
#include "match/FatigueManager.h"

#include <algorithm>

#include "data/TeamAttributes.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/core/Singleton.h"
#include "match/players/PlayerAI.h"
#include "match/players/PlayersManager.h"
#include "platform/core/Guard.h"

namespace kestrune {

void FatigueManager::OnCreate() {
    if (!plat::ClaimFirstKeepIdle(self, this))
        engine().log.Write("Another FatigueManager already exists...there should only be one");
}

void FatigueManager::AddFatigue(bool onUserTeam, int index, float amt) {
    PlayersManager* pm = PlayersManager::instance.get();
    KESTRUNE_GUARD(pm);
    TeamAttributes* team = onUserTeam ? pm->userTeamAtt.get() : pm->compTeamAtt.get();
    if (!team || index < 0 || index >= TeamAttributes::playersOnRoster) return;
    const size_t i = static_cast<size_t>(index);
    // An endurance of 80 gives a factor of 0.8, so an action priced at 4 costs 3.2.
    if (amt > 0.0f) amt *= 1.0f - 0.0025f * static_cast<float>(team->endurance[i]);
    // Subtracting a negative amount raises the value: 95 with a recovery of -10 would be 105 and
    // is held at 100.
    team->fatigue[i] = std::clamp(team->fatigue[i] - amt, 0.0f, 100.0f);
}

void FatigueManager::RecoverAllPlayers() {
    PlayersManager* pm = PlayersManager::instance.get();
    KESTRUNE_GUARD(pm);
    const int rows = std::min(pm->playersOnRoster, TeamAttributes::playersOnRoster);
    for (bool user : {true, false})
        for (int i = 0; i < rows; ++i) AddFatigue(user, i, playRecoveryAmt);
}

void FatigueManager::Charge(const PlayerAI* p, float amt) {
    if (p) AddFatigue(p->onUserTeam, p->indexOnTeam, amt);
}

void FatigueManager::RunDistance(const PlayerAI* p) {
    if (!p) return;
    const plat::Object* body = p->trans ? p->trans.get() : p->object();
    // This is the straight line from start to finish, so a player who runs out and comes back pays
    // only for the net distance. It must be charged before he is moved to a new spot.
    const float distance = plat::Vector3::Distance(p->GetStartingPos(), body->position());
    Charge(p, 2.0f * distance * runPerYardAmt);
}

void FatigueManager::DoSpecialAction(const PlayerAI* p) { Charge(p, specialActionAmt); }
void FatigueManager::EngageBlock(const PlayerAI* p) { Charge(p, blockAmt); }
void FatigueManager::CatchBall(const PlayerAI* p) { Charge(p, catchBallAmt); }
void FatigueManager::BreakTackle(const PlayerAI* p) { Charge(p, breakTackleAmt); }
void FatigueManager::GetTackled(const PlayerAI* p) { Charge(p, getTackledAmt); }
void FatigueManager::PullLineman(const PlayerAI* p) { Charge(p, pullingLinemanAmt); }
void FatigueManager::AttemptTackle(const PlayerAI* p) { Charge(p, tackleAttemptAmt); }
void FatigueManager::MakeTackle(const PlayerAI* p) { Charge(p, tackleMadeAmt); }

int FatigueManager::Band(float fatigue) {
    // The bounds are strict: exactly 85 already falls into band 1.
    if (fatigue > 85.0f) return 0;
    if (fatigue > 70.0f) return 1;
    if (fatigue > 50.0f) return 2;
    return 3;
}

plat::Color FatigueManager::GetFatigueColor(float fatigue) {
    static const plat::Color* const bands[] = {&fatigue1, &fatigue2, &fatigue3, &fatigue4};
    return *bands[Band(fatigue)];
}

std::shared_ptr<plat::Material> FatigueManager::GetFatigueMaterial(float fatigue) {
    // Unlike the constant colours, the materials belong to the registered instance, so there is
    // none to return before it exists.
    if (!self) return nullptr;
    return self->fatigueColors[static_cast<size_t>(Band(fatigue))];
}

}  // namespace kestrune
