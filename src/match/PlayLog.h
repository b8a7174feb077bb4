#pragma once
// One line per play of a match: quarter, clock, down and distance, the spot, the offence, the
// plays called, how the play ended and what happened on it, the gain and the score after it. The match's step loop
// opens an entry at the snap, notes the whistle, and closes the entry after the clean-up. The
// lines, with the final state, make the match's hash: the same seed gives the same hash.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "match/MatchTypes.h"
#include "match/PlayMeasures.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace kestrune {

class MatchManager;

// What a play did beyond how it ended, for a reader of the log: a turnover, a kick, a safety.
enum class PlayEvent { None, Interception, FumbleLost, FieldGoalMissed, Punt, Safety };

// Who first reached a run's carrier.
enum class Toucher { None, Line, Linebacker, Back, Other };

struct PlayLogEntry {
    int quarter = 1;
    std::string clock;     // shown at the snap, "m:ss"
    int down = 1;
    float yardsToGo = 0.0f;
    float spot = 0.0f;     // line of scrimmage, field units from the offence's goal line
    std::string offence;   // the attacking side's abbreviation
    std::string offensivePlay;
    std::string defensivePlay;
    PlayEndType endType = PlayEndType::OOB;
    PlayEvent event = PlayEvent::None;
    int gain = 0;          // yards from the line to the new spot (0 when the ball was not spotted)
    int homeScore = 0;
    int awayScore = 0;
    bool hung = false;     // ended by the watchdog
    // Match averages: the kind of play, who attacked, a try, a kick fielded and run back.
    PlayType playType = PlayType::Run;
    bool homeOnOffence = true;
    bool tryPlay = false;
    bool kickReturned = false;
    PlayMeasures measures;  // not in the line: the averages' breakdowns
    // Run plays, for the averages (not part of the line): seconds from the snap to the hand-off
    // and to the carrier's first contact (below 0: it never came), defenders held by a block at
    // the hand-off, who made the first contact and where (units past the line, below 0 behind it).
    float handoffSeconds = -1.0f;
    int engagedAtHandoff = 0;
    float contactSeconds = -1.0f;
    Toucher contactBy = Toucher::None;
    float contactDepth = 0.0f;

    std::string Line() const;
};

class PlayLog : public plat::Component {
public:
    // Entries made ready at creation, with room for their texts: closing a play then copies
    // into one of them and allocates nothing (a longer match grows the list as usual).
    static constexpr size_t kReadyEntries = 400;
    static constexpr size_t kReadyText = 40;

    std::vector<PlayLogEntry> entries;

    void OnCreate() override;
    // `clockAtSnap`: the match clock as it stood at the snap, before the step's tick.
    void OnSnap(const MatchManager& mm, float clockAtSnap);
    void OnWhistle(const MatchManager& mm, bool hung);
    // After the clean-up: the gain from the spot and the score.
    void OnClose(const MatchManager& mm, float spotted);
    // On a run: the ball reached the runner; his first contact with a tackler (the first only).
    void OnHandoff(float seconds, int engagedDefenders);
    void OnFirstContact(float seconds, Toucher by, float depth);
    bool HandoffNoted() const { return open_ && current_.handoffSeconds >= 0.0f; }

    static const char* EndTypeName(PlayEndType t);
    static const char* EventName(PlayEvent e);
    // 64-bit FNV-1a, continued from `h`.
    static uint64_t Fnv1a(std::string_view bytes, uint64_t h = 14695981039346656037ull);
    // The hash of the log's lines and `finalState`.
    uint64_t Hash(std::string_view finalState) const;

private:
    PlayLogEntry current_;
    bool open_ = false;
    std::vector<PlayLogEntry> ready_;
};

}  // namespace kestrune
