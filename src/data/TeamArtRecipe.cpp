/*
 * Turns recipe text into a TeamArtRecipe, one record at a time over the struct's defaults. Each
 * record is checked for its item name, field count and values, and the first bad one ends the
 * parse with its line number. What must be present at all, two colours and enough uniforms, is
 * checked after the loop, so the records may come in any order.
 */
#include "data/TeamArtRecipe.h"

#include <algorithm>
#include <string>

#include "data/ContentText.h"

namespace kestrune {

// Built on the first call and shared by reference afterwards. Parse compares names exactly, so
// "Star" is refused where "star" passes.
const std::vector<std::string>& TeamArtRecipe::LogoNames() {
    static const std::vector<std::string> kNames = {
        "shield", "circle", "diamond", "hexagon", "star",  "chevron", "tower", "peaks",
        "bolt",   "arrow",  "wing",    "pick",    "flame", "anchor",  "wave"};
    return kNames;
}

plat::Result<TeamArtRecipe> TeamArtRecipe::Parse(std::string_view text) {
    TeamArtRecipe next;
    // A plain Rgb cannot show whether it was set, so these flags record it. The tertiary colour is
    // optional and needs none.
    bool havePrimary = false;
    bool haveSecondary = false;
    for (const ContentText::Record& r : ContentText::Records(text)) {
        const std::vector<std::string_view>& f = r.fields;
        const std::string where = "line " + std::to_string(r.line) + ": ";
        const std::string_view item = f[0];
        // Five fields: the item, the colour's role, then red, green and blue from f[2] on.
        if (item == "color" && f.size() == 5) {
            const std::optional<Rgb> c = ContentText::ParseRgb(f[2], f[3], f[4]);
            if (!c) return plat::Fail(where + "bad colour");
            if (f[1] == "primary") {
                next.primary = *c;
                havePrimary = true;
            } else if (f[1] == "secondary") {
                next.secondary = *c;
                haveSecondary = true;
            } else if (f[1] == "tertiary") {
                next.tertiary = *c;
            } else {
                return plat::Fail(where + "unknown colour \"" + std::string(f[1]) + "\"");
            }
        } else if (item == "logo" && f.size() == 2) {
            const auto& names = LogoNames();
            if (std::find(names.begin(), names.end(), f[1]) == names.end())
                return plat::Fail(where + "unknown logo \"" + std::string(f[1]) + "\"");
            next.logo = f[1];
        } else if (item == "helmetStripe" && f.size() == 2) {
            if (f[1] != "none" && f[1] != "single" && f[1] != "double" && f[1] != "triple")
                return plat::Fail(where + "unknown helmet stripe \"" + std::string(f[1]) + "\"");
            next.helmetStripe = f[1];
        } else if (item == "facemask" && f.size() == 4) {
            const std::optional<Rgb> c = ContentText::ParseRgb(f[1], f[2], f[3]);
            if (!c) return plat::Fail(where + "bad colour");
            next.facemask = *c;
        } else if (item == "helmetRight" && f.size() == 2) {
            const std::optional<int> v = ContentText::ParseInt(f[1]);
            // The empty test comes first, since *v may only be read when the number parsed.
            if (!v || (*v != 0 && *v != 1)) return plat::Fail(where + "helmetRight must be 0 or 1");
            next.helmetRight = *v == 1;
        } else if (item == "uniform" && f.size() == 11) {
            // Eleven fields: the item, the name, then three values each for jersey (2 to 4), trim
            // (5 to 7) and pants (8 to 10).
            const std::optional<Rgb> j = ContentText::ParseRgb(f[2], f[3], f[4]);
            const std::optional<Rgb> t = ContentText::ParseRgb(f[5], f[6], f[7]);
            const std::optional<Rgb> p = ContentText::ParseRgb(f[8], f[9], f[10]);
            if (f[1].empty() || !j || !t || !p) return plat::Fail(where + "bad uniform");
            // Uniforms are appended, so their order in the text becomes their index. Other items
            // overwrite; a repeated uniform name adds another entry.
            next.uniforms.push_back({std::string(f[1]), *j, *t, *p});
        } else {
            return plat::Fail(where + "cannot read \"" + std::string(r.text) + "\"");
        }
    }
    if (!havePrimary || !haveSecondary) return plat::Fail("needs a primary and a secondary colour");
    // The quick-match set-up and the season pick uniforms 0 to 2 of every team.
    if (next.uniforms.size() < kUniformsPerTeam)
        return plat::Fail("needs " + std::to_string(kUniformsPerTeam) + " uniforms (alternate, away, home), has " +
                          std::to_string(next.uniforms.size()));
    return next;
}

}  // namespace kestrune
