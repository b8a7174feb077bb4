#pragma once
// What a stadium's art is painted from (the stadium folder's "Art.txt").
#include <string>
#include <string_view>

#include "data/Rgb.h"
#include "platform/core/Result.h"

namespace kestrune {

struct StadiumArtRecipe {
    static constexpr const char* kFileName = "Art.txt";

    Rgb grass{58, 128, 52};
    Rgb stripe{48, 112, 44};
    Rgb lines{236, 236, 236};
    bool dome = false;
    Rgb banner{20, 60, 110};
    Rgb bannerText{245, 245, 245};
    std::string sponsor;
    Rgb net{230, 230, 230};
    Rgb screen{18, 22, 30};

    // Two header lines, then "item*values" lines: the recipe, or what is wrong.
    static plat::Result<StadiumArtRecipe> Parse(std::string_view text);
};

}  // namespace kestrune
