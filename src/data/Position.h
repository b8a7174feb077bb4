#pragma once
// Football positions: the coarse codes a roster gives (QB RB WR TE OL DL LB DB K P) and the
// finer roles of the formation layouts.
#include <string>

namespace kestrune {

enum class Position {
    QB = 0,
    RB = 1,
    FB = 2,
    WR = 3,
    SLT = 4,
    TE = 5,
    OL = 6,
    LT = 7,
    LG = 8,
    C = 9,
    RG = 10,
    RT = 11,
    K = 12,
    P = 13,
    RET = 14,
    GUN = 15,
    DL = 16,
    DT = 17,
    NT = 18,
    DE = 19,
    LB = 20,
    OLB = 21,
    ILB = 22,
    MLB = 23,
    CB = 24,
    FS = 25,
    SS = 26,
    DB = 27,
    BLK = 28,
};

inline constexpr int kPositionCount = 29;

// The enumerator's name ("QB"), or its number for a value outside the enumeration.
inline std::string PositionName(Position position) {
    static const char* const kNames[kPositionCount] = {
        "QB", "RB", "FB", "WR", "SLT", "TE", "OL", "LT", "LG", "C", "RG", "RT", "K", "P", "RET",
        "GUN", "DL", "DT", "NT", "DE", "LB", "OLB", "ILB", "MLB", "CB", "FS", "SS", "DB", "BLK"};
    const int v = static_cast<int>(position);
    return v >= 0 && v < kPositionCount ? kNames[v] : std::to_string(v);
}

}  // namespace kestrune
