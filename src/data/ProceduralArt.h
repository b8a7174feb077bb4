#pragma once
// Paints the built-in art from the content recipes: every team's field, crowd, cheerleader,
// logo, helmet, icon, preview and uniform pictures, every stadium's field, banner, nets, big
// screen and preview, the 99 jersey numbers and the skin materials. Deterministic: the same
// recipe gives the same pixels.
#include <string_view>
#include <vector>

#include "data/ArtImage.h"
#include "data/Rgb.h"
#include "data/StadiumArtRecipe.h"
#include "data/StadiumAsset.h"
#include "data/TeamArtRecipe.h"
#include "data/TeamAsset.h"

namespace kestrune {

class ProceduralArt {
public:
    static constexpr int kJerseyNumberCount = 99;

    // Sets every art field of `team` (the helmet facing right only when the recipe has one);
    // `key` names the pictures, the nickname and abbreviation are painted on them.
    static void DressTeam(TeamAsset& team, const TeamArtRecipe& recipe, std::string_view key,
                          std::string_view nickname, std::string_view abbrev);
    static void DressStadium(StadiumAsset& stadium, const StadiumArtRecipe& recipe,
                             std::string_view key);
    // White numbers on a clear ground, tinted by the uniform's number colour; entry k shows
    // the number k + 1.
    static std::vector<ArtRef> JerseyNumbers();
    // One face and one body picture per skin tone, in tone order.
    static std::vector<ArtRef> FaceSkins(const std::vector<Rgb>& tones);
    static std::vector<ArtRef> BodySkins(const std::vector<Rgb>& tones);
    // A word in the block capitals, centred on a clear ground at the largest scale that fits,
    // for the game's own logos.
    static ArtRef Wordmark(std::string_view word, int width, int height, Rgb ink);
};

}  // namespace kestrune
