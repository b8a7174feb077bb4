/*
 * Runs a season by driving an engine that has no window: the constructor brings up the engine, its
 * scenes and a franchise manager, Open readies the save slot, and DecideWeeks then plays or
 * simulates week after week. Open has to succeed before DecideWeeks is called. Each week is
 * reseeded from the season and week numbers before it is decided. A watched week loads the match
 * scene, which destroys the current manager, so a new one is created and initialised afterwards.
 * RunSeasonCommand puts these steps in order and turns their outcome into output and an exit code.
 */
#include "scenes/HeadlessSeason.h"

#include <chrono>

#include <nlohmann/json.hpp>

#include "data/SceneNames.h"
#include "data/ContentBootstrap.h"
#include "data/PersistentData.h"
#include "data/SavedGameManager.h"
#include "match/MatchManager.h"
#include "match/PlayManager.h"
#include "platform/core/Engine.h"
#include "scenes/GameScene.h"
#include "scenes/PersistentManagers.h"
#include "season/FranchiseManager.h"
#include "season/SeasonReport.h"
#include "ui/GUIManager.h"

namespace kestrune {

namespace {

constexpr const char* kDefaultDifficulty = "PRO";
constexpr int kWatchChoice = 2;
constexpr double kFrameSeconds = 1.0 / 60.0;
// A match with no snap for this long cannot go on.
constexpr double kStallSeconds = 600.0;

// One splitmix64 step: a fixed addition, then shifts and multiplications that wrap modulo 2^64.
// Inputs that differ by one, such as neighbouring weeks, come out as unrelated seeds.
uint64_t Mix(uint64_t x) {
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}


// Plays the loaded match to its end screen and leaves it by the end screen's button; false
// when it stopped without a snap for too long (and was left early, booking nothing).
bool PlayMatchToEnd(plat::Engine& engine, double& gameSeconds) {
    engine.RunFrame();  // the load, its creation and start callbacks
    GUIManager* gui = GUIManager::self.get();
    MatchManager* mm = MatchManager::instance.get();
    // Nothing has been added to gameSeconds yet, so a match that failed to load costs no game
    // time, but WatchWeek still counts it as unfinished.
    if (!gui || !mm || !mm->playManager) return false;
    const double start = engine.time.time();
    gui->StartAIVsAIGame();
    // 600 s at 1/60 s a frame is about 36000 frames. The limit counts engine frames, not
    // wall-clock time, so a slow machine doesn't give up sooner.
    const long stallFrames = static_cast<long>(kStallSeconds / kFrameSeconds);
    long sinceSnap = 0;
    bool wasActive = false;
    while (!gui->gameIsOver && sinceSnap <= stallFrames) {
        engine.RunFrame();
        const bool active = mm->playManager->playActive;
        // Only the frame where playActive turns from false to true counts as a snap and resets the
        // counter. A play that stays active goes on counting, so one that never ends also reaches
        // the limit.
        sinceSnap = active && !wasActive ? 0 : sinceSnap + 1;
        wasActive = active;
    }
    gameSeconds += engine.time.time() - start;
    const bool finished = gui->gameIsOver;
    if (finished) gui->EndGame();
    else gui->ExitGame();
    engine.RunFrame();  // back to the title scene: the match's objects go
    return finished;
}

}  // namespace

// The order matters: the scenes are registered and the persistent managers ensured before the
// first frame runs, and the slot is set before the manager is created and Open asks it for its
// store.
HeadlessSeason::HeadlessSeason(const HeadlessSeasonOptions& options) : options_(options) {
    plat::EngineOptions eo;
    eo.headless = true;
    eo.dataDir = options.dataDir;
    eo.seed = options.seed;
    eo.persistentSettings = options.persistent;
    eo.logToStderr = false;
    engine_ = std::make_unique<plat::Engine>(std::move(eo));
    ContentBootstrap::Ensure(*engine_);
    RegisterGameScene(*engine_);
    // Leaving a match comes back here; the run's own manager then takes the season on.
    engine_->RegisterScene(kTitleScene, [](plat::Engine&) {});
    PersistentManagers::Ensure(*engine_);
    engine_->RunFrame();
    PersistentData::pd->saveSlot = std::to_string(options.slot);
    NewManager();
}

// Defaulted here and not in the header, because unique_ptr needs the complete plat::Engine to
// destroy it and the header only forward-declares that class.
HeadlessSeason::~HeadlessSeason() = default;

void HeadlessSeason::NewManager() {
    // manager_ is a plain pointer to a component on an engine object; this class never deletes it.
    manager_ = engine_->CreateObject("Franchise")->AddComponent<FranchiseManager>();
}

// Every week draws from its own seed, so a season split over several runs is the season of one.
void HeadlessSeason::Reseed(int week) {
    // Season and week are packed into one number before mixing: season 3, week 5 gives 3 * 256 + 5
    // = 773. Weeks below 256 cannot run into the season's bits.
    const uint64_t season = static_cast<uint64_t>(manager_->SeasonNumber());
    engine_->Gameplay().Seed(Mix(options_.seed ^ Mix(season << 8 | static_cast<uint64_t>(week))));
}

plat::Status HeadlessSeason::Open() {
    season::SeasonStore store = manager_->Store();
    const std::string slot = std::to_string(options_.slot);
    // A slot without a TeamIndex holds no franchise yet. Week 0 is the seed used for setup work,
    // here and in the other branches that create a season.
    if (!store.Has("TeamIndex")) {
        Reseed(0);
        manager_->StartFranchise(options_.team, kDefaultDifficulty);
        notes += "Started a franchise for team " + std::to_string(options_.team) + " in slot " + slot + ".\n";
    } else if (options_.teamGiven && store.GetInt("TeamIndex") != options_.team) {
        // Set on this path alone, so the caller can tell a slot that was turned down from one that
        // failed to load. Without teamGiven the team option is ignored for an existing franchise,
        // and its default of 0 does not cause a mismatch.
        refused_ = true;
        return plat::Fail("slot " + slot + " holds the franchise of team " + std::to_string(store.GetInt("TeamIndex")) +
                          ", not " + std::to_string(options_.team) +
                          ": leave out --team to continue it, or choose another --slot");
    } else if (store.GetInt("SeasonNumber") == 0 && !store.Has("ScheduleBlock1")) {
        // The franchise was confirmed but its first season never written.
        Reseed(0);
        manager_->CreateNewSeason();
    }
    // Reached by new and continued franchises alike, so the season is initialised in one place and
    // its seasonOver flag can be tested next.
    if (plat::Status s = manager_->Init(); !s) return plat::Fail("slot " + slot + " is damaged: " + s.error());
    if (manager_->seasonOver) {
        // Read before StartNextSeason, since the note below names both the finished season and the
        // one after it.
        const int finished = manager_->SeasonNumber();
        Reseed(0);
        if (plat::Status s = manager_->StartNextSeason(); !s) return plat::Fail("slot " + slot + " is damaged: " + s.error());
        notes += "Season " + std::to_string(finished) + " was over; started season " +
                 std::to_string(finished + 1) + ".\n";
    }
    return plat::Ok();
}

bool HeadlessSeason::WatchWeek() {
    manager_->matchType = kWatchChoice;
    manager_->PlayWeek();
    // Cleared so that no stale pointer is left while the match runs; NewManager sets it again
    // whether or not the match finished, which keeps manager() usable afterwards.
    manager_ = nullptr;  // the match scene's load takes the title scene's objects
    const auto start = std::chrono::steady_clock::now();
    const bool finished = PlayMatchToEnd(*engine_, matchSeconds_);
    matchWallSeconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!finished) ++unfinishedMatches_;
    NewManager();
    (void)manager_->Init();
    return finished;
}

int HeadlessSeason::DecideWeeks(int weeks) {
    int decided = 0;
    // With weeks at 0 only the end of the season, damage or one of the breaks below stops the
    // loop.
    while (!manager_->seasonOver && manager_->damage.empty() && (weeks == 0 || decided < weeks)) {
        const int before = PersistentData::pd->seasonWeek;
        Reseed(before);
        if (options_.watch) {
            if (!WatchWeek()) break;
        } else {
            manager_->matchType = FranchiseManager::kSimulateChoice;
            manager_->PlayWeek();
        }
        ++decided;
        // A week number that did not move while the season is still open would be played again
        // with the same seed, and with weeks at 0 without end.
        if (PersistentData::pd->seasonWeek == before && !manager_->seasonOver) break;
    }
    return decided;
}

int RunSeasonCommand(const HeadlessSeasonOptions& options, std::FILE* out, std::FILE* err) {
    HeadlessSeason run(options);
    if (plat::Status s = run.Open(); !s) {
        std::fprintf(err, "kestrune: %s\n", s.error().c_str());
        return run.refused() ? 2 : 1;
    }
    const int decided = run.DecideWeeks(options.weeks);
    // Taken after DecideWeeks because a watched week replaces the manager; a reference taken
    // earlier would dangle.
    FranchiseManager& fm = run.manager();
    // The notes are left out in JSON mode, so that the output stays a single JSON document.
    if (options.json) {
        nlohmann::json doc = SeasonJson(fm);
        doc["weeksDecided"] = decided;
        if (options.watch) doc["matchSeconds"] = run.matchSeconds();
        std::fprintf(out, "%s\n", doc.dump(2).c_str());
    } else {
        std::fputs(run.notes.c_str(), out);
        std::fprintf(out, "Decided %d week%s.\n", decided, decided == 1 ? "" : "s");
        std::fputs(SeasonText(fm).c_str(), out);
    }
    // Checked after the report is printed: a damaged slot still shows its standings, and the error
    // goes to the other stream. Damage is reported ahead of an unfinished match.
    if (!fm.damage.empty()) {
        std::fprintf(err, "kestrune: slot %d is damaged: %s\n", options.slot, fm.damage.c_str());
        return 1;
    }
    if (run.unfinishedMatches() > 0) {
        std::fprintf(err, "kestrune: a watched match did not finish; its week was not decided\n");
        return 1;
    }
    return 0;
}

}  // namespace kestrune
