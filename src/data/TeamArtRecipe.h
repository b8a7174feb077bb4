#pragma once
// What a team's art is painted from (the team folder's "Art.txt"): its colours, logo emblem,
// helmet details and uniforms.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/Rgb.h"
#include "platform/core/Result.h"

namespace kestrune {

struct TeamArtRecipe {
    struct UniformRecipe {
        std::string name;
        Rgb jersey;
        Rgb trim;
        Rgb pants;
    };

    static constexpr const char* kFileName = "Art.txt";
    // Alternate, away and home, in that order.
    static constexpr size_t kUniformsPerTeam = 3;
    // Emblems the painter knows.
    static const std::vector<std::string>& LogoNames();

    Rgb primary;
    Rgb secondary;
    std::optional<Rgb> tertiary;
    std::string logo = "shield";
    std::string helmetStripe = "single";  // none, single, double, triple
    Rgb facemask{200, 200, 205};
    bool helmetRight = false;
    std::vector<UniformRecipe> uniforms;

    // Two header lines, then "item*values" lines: the recipe, or what is wrong.
    static plat::Result<TeamArtRecipe> Parse(std::string_view text);
};

}  // namespace kestrune
