// The slot's keys into memory and back, and the start of a season.
#include <algorithm>

#include "data/AssetManager.h"
#include "data/DepthChart.h"
#include "data/ModManager.h"
#include "data/PersistentData.h"
#include "data/Plays.h"
#include "data/SavedGameManager.h"
#include "data/StadiumAssetManager.h"
#include "data/TeamAssetManager.h"
#include "data/TeamAttributes.h"
#include "data/TeamUniformSelector.h"
#include "platform/core/Engine.h"
#include "services/AchievementManager.h"
#include "platform/core/Log.h"
#include "season/FranchiseManager.h"

namespace kestrune {

using namespace season;

namespace {

// Ties a store key to the array it fills. Loading, saving and zeroing all walk the one table, so a
// statistic added to it is handled by all of them. Total yards are not in it, because
// LoadTeamStats works them out.
struct TeamStat {
    const char* name;
    FranchiseManager::TeamArray FranchiseManager::*field;
};
// Stored in this order; the first is the one a stats reset leaves alone.
constexpr TeamStat kTeamStats[] = {
    {"PlusMinus", &FranchiseManager::teamPlusMinus},
    {"PassYards", &FranchiseManager::passYards},
    {"RushYards", &FranchiseManager::rushYards},
    {"PassYardsAllowed", &FranchiseManager::passYardsAllowed},
    {"RushYardsAllowed", &FranchiseManager::rushYardsAllowed},
    {"Sacks", &FranchiseManager::sacks},
    {"TurnoverMargin", &FranchiseManager::turnoverMargin},
    {"PointsScored", &FranchiseManager::pointsScored},
    {"PointsAllowed", &FranchiseManager::pointsAllowed},
};

// Index b holds the key of schedule block b; reading and writing both rely on that order.
constexpr const char* kScheduleKeys[kScheduleBlocks] = {"ScheduleBlock1", "ScheduleBlock2", "ScheduleBlock3"};

// Maps the difficulty text kept in the slot to the number the match uses.
struct Difficulty {
    const char* text;
    int value;
};
constexpr Difficulty kDifficulties[] = {{"ROOKIE", 10}, {"PRO", 7}, {"ALL STAR", 4}, {"HALL OF FAME", 1}};

// The career keys a new franchise starts from.
struct FirstValue {
    const char* name;
    int value;
};
// Wins, Losses and Week are not here because CreateNewSeason sets them for each season.
// SeasonNumber starts at 0 and is raised to 1 by the first CreateNewSeason.
constexpr FirstValue kFranchiseFirstValues[] = {
    {"SeasonNumber", 0},   {"TotalWins", 0},        {"TotalLosses", 0},     {"Championships", 0},
    {"ReachedPlayoffs", 0}, {"BestWins", 0},        {"BestLosses", 0},      {"BestSeason", 0},
    {"LargestWin", 0},     {"MostPassYards", 0},    {"MostRushYards", 0},   {"MostTotalYards", 0},
    {"LowestPassYards", kLowestYardsStart},         {"LowestRushYards", kLowestYardsStart},
    {"LowestTotalYards", kLowestYardsStart},        {"Quarters", 1},        {"StadiumIndex", 0},
    {"HomeUniform", 2},    {"AwayUniform", 1},
};

// Gathers the blocks in key order, so CheckSlot and LoadSchedule parse the same input.
std::array<std::string, kScheduleBlocks> ScheduleTexts(const SeasonStore& store) {
    std::array<std::string, kScheduleBlocks> texts;
    for (int b = 0; b < kScheduleBlocks; ++b) texts[static_cast<size_t>(b)] = store.GetText(kScheduleKeys[b]);
    return texts;
}

// Reads a list of exactly N team numbers. A two-digit field can hold more than the league has, so
// 32 and above are refused before they can be used as an index. `out` is filled along the way: if
// entry 3 fails, entries 0 to 2 are already written.
template <size_t N>
plat::Status ReadTeams(const SeasonStore& store, const char* name, std::array<int16_t, N>& out) {
    auto fields = ReadTwoDigitList(store.GetText(name), N);
    if (!fields) return plat::Fail(std::string(name) + ": " + fields.error());
    for (size_t i = 0; i < N; ++i) {
        if ((*fields)[i] >= kTeams) return plat::Fail(std::string(name) + " names team " + std::to_string((*fields)[i]));
        out[i] = (*fields)[i];
    }
    return plat::Ok();
}

// Both ends are allowed. On failure the text names the value and the limits, as in "the quarter
// setting is 4, not 0 to 3".
plat::Status InRange(const char* what, int value, int lo, int hi) {
    if (value >= lo && value <= hi) return plat::Ok();
    return plat::Fail(std::string(what) + " is " + std::to_string(value) + ", not " + std::to_string(lo) + " to " +
                      std::to_string(hi));
}

// Null while there is no asset manager; callers then go without rosters and ratings.
const TeamAssetManager* Teams() {
    return AssetManager::instance ? AssetManager::instance->teamAssetManager.get() : nullptr;
}

}  // namespace

// Makes a new store for each call, bound to the slot that is current at that moment. A store kept
// across a change of saveSlot would still write to the old slot.
SeasonStore FranchiseManager::Store() {
    return SeasonStore(engine().settings, PersistentData::pd ? PersistentData::pd->saveSlot : std::string());
}

int FranchiseManager::SeasonNumber() { return Store().GetInt("SeasonNumber"); }
std::string FranchiseManager::SeasonState() { return Store().GetText("SeasonState"); }

// Without an asset manager the count is 1, so CheckSlot then accepts only stadium 0.
int FranchiseManager::StadiumCount() const {
    const AssetManager* assets = AssetManager::instance.get();
    const StadiumAssetManager* stadiums = assets ? assets->stadiumAssetManager.get() : nullptr;
    return stadiums ? static_cast<int>(stadiums->stadiumAssets.size()) : 1;
}

// Reads the whole slot without changing it or the season in memory, and returns the first thing
// found wrong. Init calls it before any loading, so the loaders can use stored numbers as indexes.
plat::Status FranchiseManager::CheckSlot() {
    SeasonStore store = Store();
    const TeamAssetManager* teams = Teams();
    // With no asset manager the league is taken as full size, so a run without assets can still
    // open a slot.
    const int teamCount = teams ? static_cast<int>(teams->teamAssets.size()) : kTeams;
    if (teamCount < kTeams)
        return plat::Fail("the league has " + std::to_string(teamCount) + " teams; a season needs 32");
    if (!store.Has("TeamIndex")) return plat::Fail("the slot holds no franchise");
    const int team = store.GetInt("TeamIndex");
    // All four checks are worked out first, then the first failure in this order is returned. The
    // team has to pass before the uniform lookup below, which uses it.
    for (plat::Status s : {InRange("the team", team, 0, kTeams - 1), InRange("the week", store.GetInt("Week"), 1, kSeasonOverWeek),
                           InRange("the quarter setting", store.GetInt("Quarters"), 0, 3),
                           InRange("the stadium", store.GetInt("StadiumIndex"), 0, StadiumCount() - 1)})
        if (!s) return s;
    // An empty list: the chooser has not read the league yet, so there is nothing to check against.
    const TeamUniformSelector* chooser = ModManager::self ? ModManager::self->uniformManager.get() : nullptr;
    const int uniforms = chooser ? static_cast<int>(chooser->HandleTeamSelect(team).size()) : 0;
    for (const char* side : {"HomeUniform", "AwayUniform"})
        if (plat::Status s = InRange(side, store.GetInt(side), 0, uniforms - 1); uniforms > 0 && !s) return s;
    const std::string state = store.GetText("SeasonState");
    if (state != kRegularSeason && state != kMissedPlayoffs && state != kLostInPlayoffs)
        return plat::Fail("the season state \"" + state + "\" is unknown");
    if (auto s = ReadSchedule(ScheduleTexts(store)); !s) return plat::Fail(s.error());
    // Weeks not yet played are read too; CreateNewSeason gives them a list of zeros, so a healthy
    // slot has all of them.
    for (int w = 1; w <= kRegularWeeks; ++w)
        if (auto scores = ReadStarList(store.GetText("ScoresWeek" + std::to_string(w))); !scores)
            return plat::Fail("the scores of week " + std::to_string(w) + ": " + scores.error());
    if (auto records = ReadTwoDigitList(store.GetText("TeamRecords"), 2 * kTeams); !records)
        return plat::Fail("TeamRecords: " + records.error());
    // The rounds are read into local arrays, so a list that fails halfway leaves the manager's own
    // bracket alone.
    std::array<int16_t, 8> r1{};
    std::array<int16_t, 4> r2{};
    std::array<int16_t, 2> r3{};
    for (plat::Status s : {ReadTeams(store, "PlayoffR1", r1), ReadTeams(store, "PlayoffR2", r2),
                           ReadTeams(store, "PlayoffR3", r3), InRange("the final's winner", store.GetInt("PlayoffR4"), 0, kTeams - 1)})
        if (!s) return s;
    // A running playoff week must hold the user's team.
    const int week = store.GetInt("Week");
    // Applies only while the state is still the regular one; a user who missed or lost in the
    // playoffs is not expected in the round.
    if (state == kRegularSeason && week >= kFirstPlayoffWeek && week <= kFinalWeek) {
        // Picks the list of the week being played: the first round, the second, or else the
        // final's two teams.
        std::span<const int16_t> round = week == kFirstPlayoffWeek ? std::span<const int16_t>(r1)
                                       : week == kSecondPlayoffWeek ? std::span<const int16_t>(r2)
                                                                    : std::span<const int16_t>(r3);
        if (std::find(round.begin(), round.end(), team) == round.end())
            return plat::Fail("the user's team is not in the bracket of week " + std::to_string(week));
    }
    return plat::Ok();
}

// The schedule is replaced only after all blocks have been read, so a failure keeps the one in
// memory.
plat::Status FranchiseManager::LoadSchedule() {
    auto s = ReadSchedule(ScheduleTexts(Store()));
    if (!s) return plat::Fail(s.error());
    schedule = *s;
    return plat::Ok();
}

// Formations are filled after the chart is read, so that they show this slot's players and not the
// previous ones.
void FranchiseManager::LoadDepthChart() {
    if (SavedGameManager* saves = SavedGameManager::self.get()) saves->LoadDepthChart(PersistentData::pd->saveSlot);
    if (Plays* plays = Plays::self.get()) plays->SetPlayersInFormation();
}

// Copies the stored numbers into memory and adds up both totals from rushing and passing, so a
// total cannot disagree with its parts.
void FranchiseManager::LoadTeamStats(SeasonStore& store) {
    for (int t = 0; t < kTeams; ++t) {
        for (const TeamStat& s : kTeamStats) (this->*s.field)[static_cast<size_t>(t)] = static_cast<int16_t>(store.GetTeamInt(s.name, t));
        const size_t i = static_cast<size_t>(t);
        totalYards[i] = static_cast<int16_t>(rushYards[i] + passYards[i]);
        totalYardsAllowed[i] = static_cast<int16_t>(rushYardsAllowed[i] + passYardsAllowed[i]);
        if (view) view->RefreshStatsRow(t);
    }
}

// Loads the standings before the playoffs and the bracket from then on, according to the record's
// seasonWeek, which must be set first. Only rounds already reached are read: in the second playoff
// week that means R1 and R2, and R3 keeps the zeros from ResetMemory. The winner is read only once
// the season is over.
plat::Status FranchiseManager::LoadStandingsOrBracket(SeasonStore& store) {
    const int week = PersistentData::pd->seasonWeek;
    if (week < kFirstPlayoffWeek) {
        auto records = ReadTwoDigitList(store.GetText("TeamRecords"), teamRecords.size());
        if (!records) return plat::Fail("TeamRecords: " + records.error());
        std::copy(records->begin(), records->end(), teamRecords.begin());
        return plat::Ok();
    }
    if (week > kSeasonOverWeek) return plat::Ok();
    if (plat::Status s = ReadTeams(store, "PlayoffR1", playoffR1); !s) return s;
    if (week > kFirstPlayoffWeek)
        if (plat::Status s = ReadTeams(store, "PlayoffR2", playoffR2); !s) return s;
    if (week > kSecondPlayoffWeek)
        if (plat::Status s = ReadTeams(store, "PlayoffR3", playoffR3); !s) return s;
    if (week == kSeasonOverWeek) vornBowlWinner = static_cast<int16_t>(store.GetInt("PlayoffR4"));
    return plat::Ok();
}

// Moves the slot's settings into PersistentData and this object. It changes userTeamIndex, so a
// caller that needs the teams of the last match must copy them beforehand. A roster that cannot be
// read is only logged; the returned status is that of the standings or bracket.
plat::Status FranchiseManager::LoadTeamInfo() {
    PersistentData& pd = *PersistentData::pd;
    SeasonStore store = Store();
    pd.userTeamIndex = store.GetInt("TeamIndex");
    if (const TeamAssetManager* teams = Teams()) {
        userTeamAtt = std::make_shared<TeamAttributes>();
        if (plat::Status s = userTeamAtt->SetAttributes(teams->LoadTeamRoster(pd.userTeamIndex)); !s)
            plat::Log("Season: the user's roster: " + s.error());
        const std::vector<TeamAssetManager::TeamRating> all = teams->LoadTeamRatings();
        // Stops at the shorter of the two lists: teams beyond the season's number are ignored, and
        // missing ones keep the ratings they had.
        for (size_t t = 0; t < teamRatings.size() && t < all.size(); ++t) teamRatings[t] = all[t];
    }
    LoadDepthChart();
    pd.gameType = GameType::SeasonMode;
    // Set before the last call of this method, which chooses between standings and bracket by it.
    pd.seasonWeek = store.GetInt("Week");
    const std::string difficulty = store.GetText("Difficulty");
    // A text that matches no entry leaves the record's difficulty as it was.
    for (const Difficulty& d : kDifficulties)
        if (difficulty == d.text) pd.difficulty = d.value;
    pd.quarterLength = store.GetInt("Quarters");
    pd.stadiumIndex = store.GetInt("StadiumIndex");
    if (ModManager::self && ModManager::self->uniformManager) ModManager::self->uniformManager->SetFranchiseMode();
    // CheckSlot does not look at this value, so it is forced into range: 7 becomes 3 and -1
    // becomes 0.
    matchType = std::clamp(store.GetInt("MatchType"), 0, kSimulateChoice);
    pd.homeUniIndex = store.GetInt("HomeUniform");
    pd.awayUniIndex = store.GetInt("AwayUniform");
    LoadTeamStats(store);
    return LoadStandingsOrBracket(store);
}

// Writes the statistics to the settings without flushing; SaveTeamInfo does that for the complete
// set.
void FranchiseManager::SaveSeasonStats() {
    SeasonStore store = Store();
    for (int t = 0; t < kTeams; ++t) {
        for (const TeamStat& s : kTeamStats) store.SetTeamInt(s.name, t, (this->*s.field)[static_cast<size_t>(t)]);
        if (view) view->RefreshStatsRow(t);
    }
}

// Stores statistics together with the standings or the bracket, and flushes once. From the first
// playoff week the stored standings are no longer rewritten, which matters because
// LoadStandingsOrBracket does not load them then and memory may hold zeros.
void FranchiseManager::SaveTeamInfo() {
    SaveSeasonStats();
    SeasonStore store = Store();
    if (PersistentData::pd->seasonWeek < kFirstPlayoffWeek) {
        store.SetText("TeamRecords", WriteTwoDigitList(teamRecords));
    } else {
        store.SetText("PlayoffR1", WriteTwoDigitList(playoffR1));
        store.SetText("PlayoffR2", WriteTwoDigitList(playoffR2));
        store.SetText("PlayoffR3", WriteTwoDigitList(playoffR3));
    }
    store.Flush();
    if (titleAchievementDue_) {
        // Cleared before the achievement is asked for, so the next save does not ask again.
        titleAchievementDue_ = false;
        if (AchievementManager* am = AchievementManager::am.get()) am->EarnAchievement(16);
    }
}

// Changes the stored values only; the arrays in memory stay as they are and nothing is flushed
// here.
void FranchiseManager::ResetSeasonStats() {
    SeasonStore store = Store();
    for (int t = 0; t < kTeams; ++t)
        for (const TeamStat& s : kTeamStats)
            if (s.field != &FranchiseManager::teamPlusMinus) store.SetTeamInt(s.name, t, 0);
}

// Draws a new schedule and writes its blocks. The `schedule` member is not touched and follows at
// the next LoadSchedule.
void FranchiseManager::SetSchedule() {
    const Schedule s = ShuffledSchedule(Draws());
    SeasonStore store = Store();
    for (int b = 0; b < kScheduleBlocks; ++b) store.SetText(kScheduleKeys[b], WriteScheduleBlock(s, b));
}

// Writes a fresh season over the old one in the store. Apart from the record's week, memory still
// shows the old season until Init reads the slot again. Career totals and best marks are kept.
void FranchiseManager::CreateNewSeason() {
    PersistentData::pd->seasonWeek = 1;
    SetSchedule();
    SeasonStore store = Store();
    // Counts up from the stored number, so the running season differs from BestSeason and an old
    // best is not overwritten as if it were this season's.
    store.SetInt("SeasonNumber", store.GetInt("SeasonNumber") + 1);
    store.SetInt("MatchType", 0);
    store.SetInt("Week", 1);
    store.SetText("SeasonState", kRegularSeason);
    store.SetText("TeamRecords", ZeroTwoDigitList(2 * kTeams));
    store.SetText("PlayoffR1", ZeroTwoDigitList(8));
    store.SetText("PlayoffR2", ZeroTwoDigitList(4));
    store.SetText("PlayoffR3", ZeroTwoDigitList(2));
    store.SetInt("PlayoffR4", 0);
    store.SetInt("Wins", 0);
    store.SetInt("Losses", 0);
    // Zero lists are written for all regular weeks, since CheckSlot must be able to read each of
    // them.
    for (int w = 1; w <= kRegularWeeks; ++w) store.SetText("ScoresWeek" + std::to_string(w), ZeroStarList());
    for (int t = 0; t < kTeams; ++t)
        for (const TeamStat& s : kTeamStats) store.SetTeamInt(s.name, t, 0);
    // One flush for the whole season start, so a crash leaves the old season or the new one.
    store.Flush();
}

// Init follows so that the arrays and the screen leave the finished season and show the new one.
plat::Status FranchiseManager::StartNextSeason() {
    CreateNewSeason();
    return Init();
}

// Only fills the slot; Init has to be called to load it. The career values are written before
// CreateNewSeason, which raises the season number from them and makes the flush that covers both.
void FranchiseManager::StartFranchise(int team, const std::string& difficulty) {
    SeasonStore store = Store();
    store.SetText("Difficulty", difficulty);
    store.SetInt("TeamIndex", team);
    for (const FirstValue& v : kFranchiseFirstValues) store.SetInt(v.name, v.value);
    if (SavedGameManager* saves = SavedGameManager::self.get()) saves->SaveDepthChart(store.slot());
    CreateNewSeason();
}

// Static, so a slot can be deleted without a manager and without being the current one. Removing
// TeamIndex is what makes CheckSlot report no franchise. Career keys that stay behind are
// overwritten by StartFranchise when the slot is used again.
void FranchiseManager::DeleteSlot(plat::Engine& engine, int slot) {
    SeasonStore store(engine.settings, std::to_string(slot));
    for (const char* name : {"TeamIndex", "Wins", "Losses", "SeasonState", "Difficulty"}) store.Delete(name);
    for (const char* name : kScheduleKeys) store.Delete(name);
    if (SavedGameManager* saves = SavedGameManager::self.get()) saves->DeleteAllSaveData(slot);
    store.Flush();
}

}  // namespace kestrune
