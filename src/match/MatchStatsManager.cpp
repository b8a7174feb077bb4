/*
 * Turns the result of a run or pass play into yards, added both to the side's match totals and to
 * the sheets of the players involved, and reports milestones as achievements. UpdateStats measures
 * from the line of scrimmage it is given to the ball's present spot, so it has to run before
 * ballOn is moved for the next play or a change of possession. SetGameStats later copies the
 * totals into the persistent record.
 */
#include "match/FieldGeometry.h"
#include "match/MatchStatsManager.h"

#include "data/PersistentData.h"
#include "services/AchievementManager.h"
#include "match/MatchManager.h"
#include "match/PlayManager.h"
#include "platform/core/Singleton.h"
#include "platform/math/Mathf.h"
#include "match/players/PlayerAI.h"
#include "match/players/PlayersManager.h"
#include "match/MatchAnnouncer.h"
#include "platform/core/Guard.h"

namespace kestrune {

namespace {

void Earn(int i) {
    if (AchievementManager::am) AchievementManager::am->EarnAchievement(i);
}

// Without a record the answer is 7, which still meets the limit of the single-play achievements
// below.
int MatchDifficulty() { return PersistentData::pd ? PersistentData::pd->difficulty : 7; }

}  // namespace

void MatchStatsManager::OnCreate() { plat::ClaimFirst(instance, this); }

void MatchStatsManager::OnStart() {
    matchManager = MatchManager::instance;
    playManager = PlayManager::instance;
    playersManager = PlayersManager::instance;
}

MatchManager* MatchStatsManager::Match() const {
    return matchManager.get();
}
PlayManager* MatchStatsManager::Play() const {
    return playManager.get();
}
PlayersManager* MatchStatsManager::Players() const {
    return playersManager.get();
}

void MatchStatsManager::ResetStats() {
    totalRunPlays = totalPassPlays = conseqRunPlays = conseqPassPlays = 0;
    compTotalRunPlays = compTotalPassPlays = compConseqRunPlays = compConseqPassPlays = 0;
    uPassYards = uRushYards = cPassYards = cRushYards = 0;
    uSacks = cSacks = uTurnovers = cTurnovers = 0;
    userSacks = userInts = userSacksP2 = userIntsP2 = 0;
    droppedPasses = droppedPassesP2 = 0;
}

// 24 field units make 50 yards, so 10 to 22 is 25 yards. A loss comes out negative: 10 to 7.6 is
// -5.
int MatchStatsManager::GainYards(float from, float to) {
    return plat::Mathf::RoundToInt((to - from) / 24.0f * 50.0f);
}

void MatchStatsManager::UpdateStats(bool userOnOffense, float savedLineOfScrim) {
    MatchManager* mm = Match();
    PlayManager* pm = Play();
    PlayersManager* players = Players();
    KESTRUNE_GUARD(mm && pm && players);
    if (mm->turnover || mm->fumbleOccured) return;
    if (pm->playType != PlayType::Run && pm->playType != PlayType::Pass) return;

    // A touchdown is measured to the goal line whatever ballOn holds.
    const float spot = pm->playEndType == PlayEndType::Touchdown ? field::kGoalLine : mm->ballOn;
    const int g = GainYards(savedLineOfScrim, spot);
    if (g > 35 && mm->announcerScript) mm->announcerScript->PlayPlayOverAfterLongGain();

    TeamStats& sheet = userOnOffense ? userTeamStats : compTeamStats;
    const int difficulty = MatchDifficulty();

    if (pm->playType == PlayType::Run) {
        PlayerAI* carrier = players->ballHolderScript.get();
        if (!carrier) return;
        // A quarterback who keeps the ball has no hand-off to count his carry.
        if (carrier->position == "QB") TeamStats::Add(sheet.rushes, carrier->indexOnTeam, 1);
        if (userOnOffense) {
            uRushYards += g;
            TeamStats::Add(sheet.rushYards, carrier->indexOnTeam, g);
            if (g >= 50 && difficulty <= 7) Earn(8);
            // The totals stay above their limits once passed, so Earn can be called again on later
            // plays. Exactly 200 does not count, while a single run of exactly 50 does.
            if (uRushYards > 200) Earn(3);
            if (uRushYards + uPassYards > 500) Earn(5);
        } else {
            cRushYards += g;
            TeamStats::Add(sheet.rushYards, carrier->indexOnTeam, g);
        }
        return;
    }

    // A pass play that ends with nobody holding the ball adds no yards to either side.
    if (!players->ballHolder) return;
    PlayerAI* holder = players->ballHolderScript.get();
    const auto& side = userOnOffense ? players->curUserScriptRef : players->curCompScriptRef;
    PlayerAI* qb = side[5].get();
    if (userOnOffense) uPassYards += g;
    else cPassYards += g;
    if (players->ballThrown) {
        if (holder) TeamStats::Add(sheet.recYards, holder->indexOnTeam, g);
        if (qb) TeamStats::Add(sheet.qbPassYards, qb->indexOnTeam, g);
        if (userOnOffense) {
            if (g >= 75 && difficulty <= 7) Earn(7);
            if (uPassYards > 400) Earn(4);
        }
    } else if (g > 0 && qb) {
        // A ball kept on a pass play is booked as the quarterback's carry only when it gains; a
        // loss or no gain leaves his sheet unchanged.
        TeamStats::Add(sheet.rushes, qb->indexOnTeam, 1);
        TeamStats::Add(sheet.rushYards, qb->indexOnTeam, g);
    }
    if (userOnOffense && uPassYards + uRushYards > 500) Earn(5);
}

// Assigns instead of adding, so a repeated call does not double the record's numbers.
void MatchStatsManager::SetGameStats() {
    PersistentData* pd = PersistentData::pd.get();
    if (!pd) return;
    pd->userPassYards = uPassYards;
    pd->userRushYards = uRushYards;
    pd->compRushYards = cRushYards;
    pd->compPassYards = cPassYards;
    pd->userTurnovers = uTurnovers;
    pd->compTurnovers = cTurnovers;
    pd->userSacks = uSacks;
    pd->compSacks = cSacks;
}

}  // namespace kestrune
