// The computer's play-calling: the offence by the clock, the try, fourth down and a list picked
// by the yards to go, field position, a run/pass tendency and a die; the defence by the same
// bands. Also both sides' calls in a computer-against-computer match and the kick menus that
// open each half.
#include <array>
#include <vector>

#include "data/FormationData.h"
#include "data/PersistentData.h"
#include "data/PlayDataDef.h"
#include "data/PlayDataOff.h"
#include "data/Plays.h"
#include "match/MatchManager.h"
#include "match/MatchStatsManager.h"
#include "match/PlayManager.h"
#include "platform/core/Engine.h"
#include "match/MatchHud.h"
#include "match/PlayCallPanel.h"

namespace kestrune {

namespace {

constexpr float kFieldGoalRange = 28.0f;

// The situation lists of one band row: entry 0 for die value 0, 1 for 1, 2 for 2 to 5.
enum class Slot { Short, Mid, Goal, Long, Deep };

struct Row {
    std::array<Slot, 3> byDie;
};

// The band by yards to go (field units) and field position.
Row BandRow(float toGo, float ballOn) {
    if (toGo < 1.0f || ballOn >= 45.0f) return {{Slot::Short, Slot::Short, Slot::Goal}};
    if (toGo < 2.4f) return {{Slot::Goal, Slot::Mid, Slot::Short}};
    if (toGo < 4.9f) return {{Slot::Short, Slot::Long, Slot::Mid}};
    if (toGo < 12.0f) return {{Slot::Mid, Slot::Deep, Slot::Long}};
    return {{Slot::Long, Slot::Deep, Slot::Deep}};
}

// The lists to draw from, in order: at most the clock's list plus two per die entry. Fixed, so a
// call copies nothing.
template <class T>
struct Order {
    std::array<const std::vector<T*>*, 9> lists{};
    size_t count = 0;
    void Add(const std::vector<T*>* l) {
        if (l && count < lists.size()) lists[count++] = l;
    }
};

template <class T>
struct Lists {
    const std::vector<T*>* shortRun;
    const std::vector<T*>* shortPass;
    const std::vector<T*>* midRun;
    const std::vector<T*>* midPass;
    const std::vector<T*>* goal;
    const std::vector<T*>* longList;
    const std::vector<T*>* deep;

    // The chosen list first, then the same kind's other list (run or pass), then the band's
    // other lists: an empty list is never drawn from.
    void AppendTo(Order<T>& order, const Row& row, int die, bool run) const {
        auto lists = [&](Slot s) -> std::array<const std::vector<T*>*, 2> {
            switch (s) {
                case Slot::Short: return {run ? shortRun : shortPass, run ? shortPass : shortRun};
                case Slot::Mid: return {run ? midRun : midPass, run ? midPass : midRun};
                case Slot::Goal: return {goal, nullptr};
                case Slot::Long: return {longList, nullptr};
                case Slot::Deep: return {deep, nullptr};
            }
            return {nullptr, nullptr};
        };
        const Slot chosen = row.byDie[die == 0 ? 0 : die == 1 ? 1 : 2];
        for (auto* l : lists(chosen)) order.Add(l);
        for (Slot s : row.byDie)
            for (auto* l : lists(s)) order.Add(l);
    }
};

// A random element of the first list that has one; else a random play of `page` of the right
// kind; null only when all of them are empty.
template <class T>
T* Draw(plat::Random& random, const Order<T>& order, const FormationData& page) {
    for (size_t k = 0; k < order.count; ++k) {
        const std::vector<T*>& list = *order.lists[k];
        if (!list.empty()) return list[static_cast<size_t>(random.Range(0, static_cast<int>(list.size())))];
    }
    // Counted, then walked again to the drawn one: nothing is copied.
    int kind = 0;
    for (PlayData* p : page.GetPlays())
        if (dynamic_cast<T*>(p)) ++kind;
    if (kind == 0) return nullptr;
    int pick = random.Range(0, kind);
    for (PlayData* p : page.GetPlays())
        if (auto* t = dynamic_cast<T*>(p); t && pick-- == 0) return t;
    return nullptr;
}

// The attacking and defending sides' scores and the defending side's offensive counters.
struct View {
    int margin;  // the defence's score minus the attack's: positive when the attack trails
    int totalRun, totalPass, conseqRun, conseqPass;
};

View ViewOf(const MatchManager& mm, const MatchStatsManager* stats) {
    const bool userAttacks = mm.IsUserOnOffense();
    View v{};
    v.margin = userAttacks ? mm.compScore - mm.userScore : mm.userScore - mm.compScore;
    if (stats) {
        // The defending side's counters, as seen by whichever side calls.
        v.totalRun = userAttacks ? stats->compTotalRunPlays : stats->totalRunPlays;
        v.totalPass = userAttacks ? stats->compTotalPassPlays : stats->totalPassPlays;
        v.conseqRun = userAttacks ? stats->compConseqRunPlays : stats->conseqRunPlays;
        v.conseqPass = userAttacks ? stats->compConseqPassPlays : stats->conseqPassPlays;
    }
    return v;
}

}  // namespace

PlayDataOff* PlayManager::GetOffPlay() {
    MatchManager* mm = matchManager ? matchManager.get() : MatchManager::instance.get();
    Plays* lib = Plays::self.get();
    if (!mm || !lib) return nullptr;
    const MatchStatsManager* stats = matchStatsManager ? matchStatsManager.get() : mm->matchStatsManager.get();
    const MatchHud* hud = matchUIManager ? matchUIManager.get() : mm->matchUIManager.get();
    plat::Random& random = engine().Gameplay();

    const float toGo = mm->firstDown - mm->ballOn;
    const int m = mm->MinutesLeft();
    const float seconds = hud ? hud->displaySeconds : static_cast<float>(mm->RemainingSeconds() % 60);
    const View v = ViewOf(*mm, stats);
    const bool lastTwoMinutes = m < 2 && mm->quarter == 4;

    if (m == 0 && mm->quarter == 2 && seconds < 20.0f && mm->ballOn > kFieldGoalRange) return &lib->spc_fieldGoal;
    if (m == 0 && mm->quarter == 4 && seconds < 20.0f && mm->ballOn > kFieldGoalRange && (v.margin == 1 || v.margin == 2))
        return &lib->spc_fieldGoal;
    if (mm->runningPat) {
        const bool goForTwo = v.margin == 2 || v.margin == 9 ||
                              (lastTwoMinutes && (v.margin == 5 || v.margin == 12 || v.margin == 13));
        if (!goForTwo) return &lib->spc_fieldGoal;
    } else if (mm->down == 4) {
        const bool goForIt = lastTwoMinutes && v.margin >= 4;
        if (!goForIt) return mm->ballOn > kFieldGoalRange ? &lib->spc_fieldGoal : &lib->spc_puntLeft;
    }

    const int runScore = v.totalRun + 10 * v.conseqRun;
    const int passScore = v.totalPass + 15 * v.conseqPass + 5;
    const int c = random.Range(0, 4);
    const int d = random.Range(0, 6);
    bool run = passScore > runScore;
    if (c == 0) run = !run;

    const Lists<PlayDataOff> lists{&lib->off_shortRun, &lib->off_shortPass, &lib->off_midRun, &lib->off_midPass,
                                   &lib->off_goal,     &lib->off_long,      &lib->off_bomb};
    Order<PlayDataOff> order;
    if (v.margin > 14 || (v.margin >= 1 && lastTwoMinutes)) order.Add(&lib->off_long);
    lists.AppendTo(order, BandRow(toGo, mm->ballOn), d, run);
    return Draw(random, order, lib->singleBackPlays);
}

PlayDataDef* PlayManager::GetDefPlay() {
    MatchManager* mm = matchManager ? matchManager.get() : MatchManager::instance.get();
    Plays* lib = Plays::self.get();
    if (!mm || !lib) return nullptr;
    const MatchStatsManager* stats = matchStatsManager ? matchStatsManager.get() : mm->matchStatsManager.get();
    plat::Random& random = engine().Gameplay();

    const View v = ViewOf(*mm, stats);
    const int runScore = v.totalRun + 10 * v.conseqRun;
    const int passScore = v.totalPass + 10 * v.conseqPass;
    const int a = random.Range(0, 4);
    const int b = random.Range(0, 6);
    bool run = runScore > passScore;
    if (a == 0) run = !run;

    const Lists<PlayDataDef> lists{&lib->def_shortRun, &lib->def_shortPass, &lib->def_midRun, &lib->def_midPass,
                                   &lib->def_goal,     &lib->def_long,      &lib->def_prevent};
    Order<PlayDataDef> order;
    lists.AppendTo(order, BandRow(mm->firstDown - mm->ballOn, mm->ballOn), b, run);
    return Draw(random, order, lib->fourThreePlays);
}

void PlayManager::PickNextAIPlay(bool kickoff) {
    MatchManager* mm = matchManager ? matchManager.get() : MatchManager::instance.get();
    Plays* lib = Plays::self.get();
    if (!mm || !lib) return;
    plat::Random& random = engine().Gameplay();
    const int a = random.Range(0, 4);
    PlayDataOff* off = GetOffPlay();
    PlayDataDef* def = GetDefPlay();
    bool flip = false;
    if (kickoff) {
        if (mm->IsUserOnOffense()) off = &lib->spc_kickoffMid;
        else def = &lib->dspc_kickRetMid;
    } else {
        flip = a == 0 && off && (off->playType == 1 || off->playType == 2);
    }
    if (MatchHud* hud = matchUIManager ? matchUIManager.get() : mm->matchUIManager.get()) hud->SetVisibleTimer(-35);
    if (!off || !def) return;
    SetupPlay(off, def, flip, false);
}

void PlayManager::ShowKickoffPlays() {
    MatchManager* mm = matchManager ? matchManager.get() : MatchManager::instance.get();
    if (!mm) return;
    if (PlayCallPanel* p1 = mm->playsSelection.get()) p1->init(1);
    mm->SetCurrentMatchState(MatchManager::MatchState::userOnOffense);
    if (PlayCallPanel* p1 = mm->playsSelection.get()) {
        p1->SetToOffense();
        p1->ForceKickoffPlays();
        p1->showPlaysUI();
    }
    const PersistentData* pd = PersistentData::pd.get();
    if (pd && pd->gameType == GameType::QuickMatch && pd->quickMatchType == QuickMatchType::PlayerVsPlayer)
        if (PlayCallPanel* p2 = mm->playsSelectionP2.get()) {
            p2->init(2);
            p2->SetToDefense();
            p2->ForceKickReturnPlays();
            p2->showPlaysUI();
        }
}

void PlayManager::ShowKickReturnPlays() {
    MatchManager* mm = matchManager ? matchManager.get() : MatchManager::instance.get();
    if (!mm) return;
    if (PlayCallPanel* p1 = mm->playsSelection.get()) p1->init(1);
    mm->SetCurrentMatchState(MatchManager::MatchState::userOnDefense);
    if (PlayCallPanel* p1 = mm->playsSelection.get()) {
        p1->SetToDefense();
        p1->ForceKickReturnPlays();
        p1->showPlaysUI();
    }
    const PersistentData* pd = PersistentData::pd.get();
    if (pd && pd->gameType == GameType::QuickMatch && pd->quickMatchType == QuickMatchType::PlayerVsPlayer)
        if (PlayCallPanel* p2 = mm->playsSelectionP2.get()) {
            p2->init(2);
            p2->SetToOffense();
            p2->ForceKickoffPlays();
            p2->showPlaysUI();
        }
}

}  // namespace kestrune
