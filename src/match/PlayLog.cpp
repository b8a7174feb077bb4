/*
 * Builds one log entry per play in current_ and turns the finished list into text and a hash.
 * OnSnap resets that entry and fills in the situation, OnWhistle adds how the play ended, and
 * OnClose adds the gain and score and stores it. Hand-off and contact notes may come in between.
 * Once an entry is closed, open_ makes these later notes do nothing until the next snap.
 */
#include "match/PlayLog.h"

#include <cmath>
#include <cstdio>

#include "data/PersistentData.h"
#include "data/PlayDataDef.h"
#include "data/PlayDataOff.h"
#include "match/FieldGeometry.h"
#include "match/MatchManager.h"
#include "match/PlayManager.h"
#include "match/players/PlayersManager.h"
#include "match/MatchHud.h"

namespace kestrune {

namespace {

// The name of a play of the play just ended ("" while unknown).
template <class Play>
const std::string& PlayName(const Play* play) {
    // A reference is returned, so the empty name must outlive the call.
    static const std::string none;
    return play ? play->GetPlayName() : none;
}

// Back to a fresh entry, keeping the room of its texts.
void Reset(PlayLogEntry& e) {
    PlayLogEntry fresh;
    // Each text's buffer moves to the fresh entry, is emptied there and comes back with the final
    // move, while the other fields return to their defaults.
    for (auto text : {&PlayLogEntry::clock, &PlayLogEntry::offence, &PlayLogEntry::offensivePlay,
                      &PlayLogEntry::defensivePlay}) {
        std::swap(fresh.*text, e.*text);
        (fresh.*text).clear();
    }
    e = std::move(fresh);
}

// Also true when both are false: with the user away and on defence, the home side attacks.
bool HomeAttacks(const MatchManager& mm) { return mm.userIsHomeTeam == mm.IsUserOnOffense(); }

// With the user away and leading 14 to 7, the home score is compScore, 7.
int HomeScore(const MatchManager& mm) { return mm.userIsHomeTeam ? mm.userScore : mm.compScore; }
int AwayScore(const MatchManager& mm) { return mm.userIsHomeTeam ? mm.compScore : mm.userScore; }

// From the whistle: the ball lost on a run or pass, and the kicks. A safety is known only after
// the clean-up's ruling.
PlayEvent WhistleEvent(const PlayLogEntry& e, const MatchManager& mm) {
    const bool scrimmage = e.playType == PlayType::Run || e.playType == PlayType::Pass;
    if (scrimmage && mm.turnover) {
        // A pass play's ball lost before the throw, or with a fumble on the play, counts as a
        // fumble, not an interception.
        const bool thrown = mm.playersManager && mm.playersManager->ballThrown;
        return e.playType == PlayType::Pass && thrown && !mm.fumbleOccured ? PlayEvent::Interception
                                                                             : PlayEvent::FumbleLost;
    }
    // A missed try stays None, as does a made kick.
    if (e.playType == PlayType::FG && !e.tryPlay && e.endType != PlayEndType::MadeFG) return PlayEvent::FieldGoalMissed;
    if (e.playType == PlayType::Punt) return PlayEvent::Punt;
    return PlayEvent::None;
}

}  // namespace

const char* PlayLog::EndTypeName(PlayEndType t) {
    switch (t) {
        case PlayEndType::OOB: return "OOB";
        case PlayEndType::Tackle: return "Tackle";
        case PlayEndType::Touchdown: return "Touchdown";
        case PlayEndType::Incomplete: return "Incomplete";
        case PlayEndType::MadeFG: return "MadeFG";
        case PlayEndType::Safety: return "Safety";
    }
    return "?";
}

const char* PlayLog::EventName(PlayEvent e) {
    switch (e) {
        case PlayEvent::None: return "-";
        case PlayEvent::Interception: return "interception";
        case PlayEvent::FumbleLost: return "fumble lost";
        case PlayEvent::FieldGoalMissed: return "field goal missed";
        case PlayEvent::Punt: return "punt";
        case PlayEvent::Safety: return "safety";
    }
    return "?";
}

std::string PlayLogEntry::Line() const {
    char buf[256];
    // Hash reads this text, so a changed format or field changes the hashes; text past 255
    // characters is cut off.
    std::snprintf(buf, sizeof buf, "Q%d %s | %d & %.1f at %.2f | %s | %s / %s | %s%s | %s | gain %d | %d-%d",
                  quarter, clock.c_str(), down, static_cast<double>(yardsToGo), static_cast<double>(spot),
                  offence.c_str(), offensivePlay.empty() ? "-" : offensivePlay.c_str(),
                  defensivePlay.empty() ? "-" : defensivePlay.c_str(), PlayLog::EndTypeName(endType),
                  hung ? " (hung)" : "", PlayLog::EventName(event), gain, homeScore, awayScore);
    return buf;
}

void PlayLog::OnCreate() {
    entries.reserve(kReadyEntries);
    // One more than the spare pool holds, since the last becomes current_ and needs the same text
    // room.
    ready_.resize(kReadyEntries + 1);
    for (PlayLogEntry& e : ready_)
        for (std::string* text : {&e.clock, &e.offence, &e.offensivePlay, &e.defensivePlay}) text->reserve(kReadyText);
    current_ = std::move(ready_.back());
    ready_.pop_back();
}

void PlayLog::OnSnap(const MatchManager& mm, float clockAtSnap) {
    Reset(current_);
    open_ = true;
    current_.quarter = mm.quarter;
    // The match clock counts up and is rounded up: with gameLength 300 and 12.3 seconds played,
    // 287 remain, shown as 4 minutes 47. Past the end it stays at zero.
    const int remaining = std::max(0, mm.gameLength - static_cast<int>(std::ceil(clockAtSnap)));
    current_.clock = MatchHud::ClockText(remaining / 60, remaining % 60);
    current_.down = mm.down;
    current_.yardsToGo = (mm.firstDown - mm.ballOn) / field::kUnitsPerShownYard;
    current_.spot = mm.ballOn;
    current_.homeOnOffence = HomeAttacks(mm);
    current_.tryPlay = mm.runningPat;
    if (mm.playManager) current_.playType = mm.playManager->playType;
    const PersistentData* pd = PersistentData::pd.get();
    if (pd) current_.offence = HomeAttacks(mm) ? pd->homeTeamAbbrev : pd->awayTeamAbbrev;
    if (current_.offence.empty()) current_.offence = HomeAttacks(mm) ? "HOME" : "AWAY";
    if (mm.playManager) {
        current_.offensivePlay = PlayName(mm.playManager->setUpOffPlay);
        current_.defensivePlay = PlayName(mm.playManager->setUpDefPlay);
    }
}

void PlayLog::OnWhistle(const MatchManager& mm, bool hung) {
    if (!open_) return;
    if (mm.playManager) current_.endType = mm.playManager->playEndType;
    current_.hung = current_.hung || hung;
    const bool kick = current_.playType == PlayType::Kickoff || current_.playType == PlayType::Punt;
    current_.kickReturned = kick && mm.turnover && mm.playersManager && mm.playersManager->ballHolder;
    // Must follow the endType above, which tells a missed field goal from a made one.
    current_.event = WhistleEvent(current_, mm);
    current_.measures = mm.measures;
}

void PlayLog::OnClose(const MatchManager& mm, float spotted) {
    if (!open_) return;
    // Read again because the clean-up can rule a safety, which then replaces the event noted at
    // the whistle, such as a punt.
    if (mm.playManager) current_.endType = mm.playManager->playEndType;
    if (current_.endType == PlayEndType::Safety) current_.event = PlayEvent::Safety;
    // 24 field units make 50 yards, so a spot moved from 10.0 to 14.8 gives 10; a loss is
    // negative.
    current_.gain = static_cast<int>(std::lround((spotted - current_.spot) * 50.0f / 24.0f));
    current_.homeScore = HomeScore(mm);
    current_.awayScore = AwayScore(mm);
    if (ready_.empty()) {
        entries.push_back(current_);
    } else {
        entries.push_back(std::move(ready_.back()));
        ready_.pop_back();
        entries.back() = current_;  // copied into the room made ready
    }
    open_ = false;
}

void PlayLog::OnHandoff(float seconds, int engagedDefenders) {
    // A negative time means not yet noted, so a second hand-off keeps the first one's numbers.
    if (!open_ || current_.handoffSeconds >= 0.0f) return;
    current_.handoffSeconds = seconds;
    current_.engagedAtHandoff = engagedDefenders;
}

void PlayLog::OnFirstContact(float seconds, Toucher by, float depth) {
    if (!open_ || current_.contactSeconds >= 0.0f) return;
    current_.contactSeconds = seconds;
    current_.contactBy = by;
    current_.contactDepth = depth;
}

uint64_t PlayLog::Fnv1a(std::string_view bytes, uint64_t h) {
    // Read as unsigned, so a byte above 127 does not spread its sign into the upper bits of the
    // hash.
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

uint64_t PlayLog::Hash(std::string_view finalState) const {
    uint64_t h = Fnv1a({});
    for (const PlayLogEntry& e : entries) {
        h = Fnv1a(e.Line(), h);
        // The newline keeps the boundary between entries part of the hash.
        h = Fnv1a("\n", h);
    }
    return Fnv1a(finalState, h);
}

}  // namespace kestrune
