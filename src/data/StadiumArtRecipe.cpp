/*
 * Turns recipe text into a StadiumArtRecipe, starting from the struct's defaults and letting each
 * record overwrite its own part. An item left out therefore keeps its default, and a repeated one
 * takes its last value. The first record that cannot be read ends the parse with its line number,
 * and the partly filled recipe is dropped.
 */
#include "data/StadiumArtRecipe.h"

#include <optional>
#include <vector>

#include "data/ContentText.h"

namespace kestrune {

plat::Result<StadiumArtRecipe> StadiumArtRecipe::Parse(std::string_view text) {
    StadiumArtRecipe next;
    for (const ContentText::Record& r : ContentText::Records(text)) {
        const std::vector<std::string_view>& f = r.fields;
        const std::string where = "line " + std::to_string(r.line) + ": ";
        const std::string_view item = f[0];
        // Null for an item that is not one of these single colours. A known name with the wrong
        // number of values, such as "grass" with two, reaches the final failure.
        Rgb* colour = item == "grass"    ? &next.grass
                      : item == "stripe" ? &next.stripe
                      : item == "lines"  ? &next.lines
                      : item == "net"    ? &next.net
                      : item == "screen" ? &next.screen
                                         : nullptr;
        if (colour && f.size() == 4) {
            const std::optional<Rgb> c = ContentText::ParseRgb(f[1], f[2], f[3]);
            if (!c) return plat::Fail(where + "bad colour");
            *colour = *c;
        } else if (item == "banner" && f.size() == 7) {
            const std::optional<Rgb> back = ContentText::ParseRgb(f[1], f[2], f[3]);
            const std::optional<Rgb> fore = ContentText::ParseRgb(f[4], f[5], f[6]);
            if (!back || !fore) return plat::Fail(where + "bad colour");
            next.banner = *back;
            next.bannerText = *fore;
        } else if (item == "roof" && f.size() == 2 && (f[1] == "open" || f[1] == "dome")) {
            next.dome = f[1] == "dome";
        } else if (item == "sponsor" && f.size() == 2) {
            next.sponsor = f[1];
        } else {
            return plat::Fail(where + "cannot read \"" + std::string(r.text) + "\"");
        }
    }
    return next;
}

}  // namespace kestrune
