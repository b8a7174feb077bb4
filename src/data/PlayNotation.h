#pragma once
// The compact notation the built-in play tables are written in, turned into the small-integer
// arrays the players decode.
//
// Offensive routes, one token per slot:
//   kind:(dx,dz,s)(dx,dz,s)...   e.g. 1:(1,-2,1)(6,-2,1)
//   B = 1:(0,0,0)  D = 1:(0,4,0)  P = 3:(1,-3,0)  C = 3:(0,-2,0)
// Defensive assignments, one token per slot:
//   R(x,z) rush [3,x,z]   Mk man on slot k [1,k]   Zk zone k [2, ten corner values]   H hold
// Layout rows: plain whitespace-separated integers.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Result.h"

namespace kestrune {

class PlayNotation {
public:
    using Array = std::vector<int16_t>;
    // A zone: top-left, top-right, bottom-left, bottom-right corners, then the home spot (x, z).
    using Zone = std::array<int16_t, 10>;

    static constexpr size_t kSlots = 11;

    // The arrays of well-formed text, else what is wrong with it.
    using Result = plat::Result<std::vector<Array>>;

    // Eleven offensive route arrays.
    static Result Routes(std::string_view text);
    // Eleven defensive assignment arrays; Zk names zones[k - 1], H stands for `hold`.
    static Result Assignments(std::string_view text, std::span<const Zone> zones, const Array& hold);
    // Exactly `count` integers, as one array.
    static Result Numbers(std::string_view text, size_t count);
    // A route or assignment token on its own (one array).
    static Result Route(std::string_view token);
    static Result Assignment(std::string_view token, std::span<const Zone> zones, const Array& hold);

    // Splits at runs of blanks.
    static std::vector<std::string_view> Tokens(std::string_view text);
};

}  // namespace kestrune
