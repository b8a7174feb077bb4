#pragma once
// A season without a window: opens (or creates) a save slot, decides weeks through the season's
// own operations (simulated as the home screen's simulate choice does, or with `watch` the
// user's game played as a computer-against-computer match and folded in on leaving it), saves
// as the game saves, and prints the standings, the bracket and the champion. A later run on the
// same data folder continues the same season. Used by `--headless --season`, tests and benches.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/Result.h"

namespace kestrune {

namespace plat {
class Engine;
}
class FranchiseManager;

struct HeadlessSeasonOptions {
    int team = 0;
    bool teamGiven = false;  // a slot that holds another team's franchise is refused
    int slot = 1;
    uint64_t seed = 0;
    int weeks = 0;  // 0: to the end of the season
    bool watch = false;
    bool json = false;
    std::string dataDir;
    bool persistent = true;  // false: the stored settings stay in memory (benchmarks)
};

inline constexpr int kSeasonTeamCount = 32;
inline constexpr int kMaxSeasonSlot = 99;
inline constexpr int kMaxSeasonWeeks = 15;

class HeadlessSeason {
public:
    explicit HeadlessSeason(const HeadlessSeasonOptions& options);
    ~HeadlessSeason();

    // Opens the slot, creating the franchise or the next season where there is none running.
    // The failure says why (another team's slot, a damaged slot); `refused` tells the two apart.
    plat::Status Open();
    bool refused() const { return refused_; }
    // Decides up to `weeks` weeks (0: to the end); the number decided.
    int DecideWeeks(int weeks);

    FranchiseManager& manager() { return *manager_; }
    plat::Engine& engine() { return *engine_; }
    // Seconds of game time the watched matches took, and how many were not finished.
    double matchSeconds() const { return matchSeconds_; }
    // Wall-clock seconds spent inside the watched matches.
    double matchWallSeconds() const { return matchWallSeconds_; }
    int unfinishedMatches() const { return unfinishedMatches_; }
    std::string notes;  // what the run did besides deciding weeks, for the person

private:
    void NewManager();
    void Reseed(int week);
    bool WatchWeek();

    HeadlessSeasonOptions options_;
    std::unique_ptr<plat::Engine> engine_;
    FranchiseManager* manager_ = nullptr;
    double matchSeconds_ = 0.0;
    double matchWallSeconds_ = 0.0;
    int unfinishedMatches_ = 0;
    bool refused_ = false;
};

// Runs the command: 0 when the weeks were decided, 1 for a damaged slot or a match that did not
// finish, 2 for a refused slot.
int RunSeasonCommand(const HeadlessSeasonOptions& options, std::FILE* out, std::FILE* err);

}  // namespace kestrune
