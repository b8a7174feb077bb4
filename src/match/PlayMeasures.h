#pragma once
// What a play did that the match averages break their figures down by: the pass's flight against
// the defenders, who took the ball away and how, and why a kick missed. Filled by the match as
// the play runs (a few writes per play, nothing per step) and copied into the play's log line.

namespace kestrune {

// The intercepting defender: the one in man coverage on the pass's target, else by position.
enum class Interceptor { None, Cover, Lineman, Linebacker, Back };

// How the ball was lost on a run or pass.
enum class TurnoverCause { None, Interception, TackleFumble, Snap, Pitch, LooseBall };

// Why a field goal or kicked try was no good: outside the uprights, under the bar, down before
// the goal line, or touched by a player on the way.
enum class KickMiss { None, Wide, Low, Short, Blocked };

struct PlayMeasures {
    // At the release of a pass: the landing spot's depth beyond the line, the flight time, and
    // how far the nearest defender and the target are from the landing spot.
    struct Pass {
        bool thrown = false;
        float airYards = 0.0f;
        float flightSeconds = 0.0f;
        float defenderGap = 0.0f;  // field units
        float receiverGap = 0.0f;  // field units; 0 without a target
    } pass;
    Interceptor interceptor = Interceptor::None;
    TurnoverCause turnover = TurnoverCause::None;
    bool kickTouched = false;
    KickMiss kickMiss = KickMiss::None;
};

}  // namespace kestrune
