/*
 * Reads a content folder into skin tones, teams and stadiums, checking the texts before any art is
 * made from them. Load runs the three loaders in turn over one Reader, which fetches the files and
 * gathers the problems in the result's error list. A team or stadium is added whole or left out
 * with a report, and the loop goes on to the next entry. The tones must come first, because their
 * count, and the first problem met while reading them, go into the roster checks.
 */
#include "data/ContentLoader.h"

#include <optional>
#include <set>
#include <utility>

#include "data/ContentText.h"
#include "data/ProceduralArt.h"
#include "data/StadiumArtRecipe.h"
#include "data/TeamArtRecipe.h"
#include "data/TeamAssetManager.h"
#include "data/TeamAttributes.h"
#include "platform/core/Log.h"

namespace kestrune {

namespace {

// More entries than any list of built-in content or mods holds; past it a list is cut short.
constexpr size_t kMaxListEntries = 256;
// Compared with the string's size, so it counts bytes: a letter that takes two bytes in UTF-8
// counts twice.
constexpr size_t kMaxKeyLength = 64;
// Log lines and errors about content are cut to this.
constexpr size_t kMaxMessage = 300;

// Gives the loaders file access and one place to report to. It holds references, so the files, the
// root string and the error list must outlive it.
class Reader {
public:
    Reader(const plat::Files& files, const std::string& root, std::vector<std::string>& errors)
        : files_(files), root_(root), errors_(errors) {}

    // Reports nothing itself, so that LoadTeam can pass the error up and have it logged once, with
    // the list line in front.
    plat::Result<std::string> Fetch(const std::string& relative) const {
        return files_.Read(root_ + "/" + relative, plat::Files::kTextLimit);
    }
    // Unlike Fetch, reports the failure at once; a caller that gets nullopt need not report it
    // again.
    std::optional<std::string> Read(const std::string& relative) {
        auto text = Fetch(relative);
        if (!text) {
            Fail(text.error());
            return std::nullopt;
        }
        return std::move(text).value();
    }
    // The text is cut before both uses, so the log and the error list hold the same line.
    void Fail(const std::string& message) {
        const std::string line = plat::Excerpt(message, kMaxMessage);
        plat::Log(line);
        errors_.push_back(line);
    }
    // Valid only after a Fail, since an empty list has no last element.
    const std::string& LastError() const { return errors_.back(); }
    // The non-empty, trimmed lines of a list file, with their line numbers (from 1).
    std::vector<std::pair<std::string, size_t>> List(const std::string& relative) {
        std::vector<std::pair<std::string, size_t>> names;
        const std::optional<std::string> text = Read(relative);
        if (!text) return names;
        const std::vector<std::string_view> lines = ContentText::SplitLines(*text);
        for (size_t n = 0; n < lines.size(); ++n) {
            const std::string_view name = ContentText::TrimWhiteSpace(lines[n]);
            if (name.empty()) continue;
            // Tested before adding, so a list of exactly 256 names loads without a report and the
            // 257th name ends the reading.
            if (names.size() == kMaxListEntries) {
                Fail(relative + " names more than " + std::to_string(kMaxListEntries) +
                     " entries; the rest are left out");
                break;
            }
            names.emplace_back(name, n + 1);
        }
        // Reached only when the file was read; an unreadable one has already been reported and
        // returned above.
        if (names.empty()) Fail(relative + " names nothing");
        return names;
    }

private:
    const plat::Files& files_;
    const std::string& root_;
    std::vector<std::string>& errors_;
};

// Changes A to Z alone and leaves other bytes as they are, so accented letters that differ in case
// still count as different.
std::string LowerAscii(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// A key names a folder inside the content folder, and (for teams) its pictures in a case-blind
// map: fails with what is wrong with it.
plat::Status CheckKey(std::string_view key, std::string_view forbidden,
                      std::set<std::string>& seen) {
    if (key.size() > kMaxKeyLength)
        return plat::Fail("a key is at most " + std::to_string(kMaxKeyLength) + " characters");
    // Needed for stadium keys, whose forbidden set has no dot: "St. Mary" passes there while
    // "a..b" does not. For teams a single dot is already refused below.
    if (key.find("..") != std::string_view::npos) return plat::Fail("a key may not hold \"..\"");
    if (key.find_first_of(forbidden) != std::string_view::npos)
        return plat::Fail("a key may not hold any of " + std::string(forbidden));
    for (char c : key)
        if (static_cast<unsigned char>(c) < 32 || c == 127)
            return plat::Fail("a key may not hold control characters");
    // Comes last, so a key refused above does not block a later entry. A key that passes stays
    // taken even if its files then fail: after "Hawks", "hawks" is refused either way.
    if (!seen.insert(LowerAscii(key)).second)
        return plat::Fail("another entry has the same key ignoring case");
    return plat::Ok();
}

// A team's roster texts: the layout, the numbers' ranges, the skin tones the content has, the
// jersey numbers the art has.
plat::Status CheckRoster(const std::string& file, const std::string& text, size_t skinTones,
                         const std::string& skinProblem) {
    const plat::Result<RosterGrid> grid = TeamAssetManager::ParseRosterGrid(text);
    if (!grid) return plat::Fail(file + ": " + grid.error());
    // The rating's value is not used here; parsing it just proves that the text has one.
    if (const auto rating = TeamAssetManager::ParseTeamRating(text); !rating)
        return plat::Fail(file + ": " + rating.error());
    TeamAttributes team;
    if (plat::Status s = team.SetAttributes(*grid); !s) return plat::Fail(file + ": " + s.error());
    for (int r = 0; r < TeamAttributes::playersOnRoster; ++r) {
        const std::string where = file + " line " + std::to_string(r + 2) + ": ";
        if (skinTones == 0)
            return plat::Fail(where + "no skin tones (" + skinProblem + ")");
        // The skin is held from 0 and reported from 1. With 6 tones, 5 passes and 6 is refused as
        // "skin 7".
        if (team.skinColor[r] >= static_cast<int>(skinTones))
            return plat::Fail(where + "skin " + std::to_string(team.skinColor[r] + 1) +
                              " is not one of the " + std::to_string(skinTones) + " skin tones");
        if (team.number[r] < 1 || team.number[r] > ProceduralArt::kJerseyNumberCount)
            return plat::Fail(where + "number " + std::to_string(team.number[r]) +
                              " is outside 1.." +
                              std::to_string(ProceduralArt::kJerseyNumberCount));
    }
    return plat::Ok();
}

// One number colour line per uniform, in the uniforms' order.
plat::Status CheckNumberColours(const std::string& file, const std::string& text,
                                const TeamArtRecipe& recipe) {
    const std::vector<ContentText::Record> records = ContentText::Records(text);
    // Matched by position, and the name must agree as well, so swapped lines are caught instead of
    // giving a uniform another's colour. Records past the last uniform are not looked at.
    for (size_t u = 0; u < recipe.uniforms.size(); ++u) {
        if (u >= records.size())
            return plat::Fail(file + ": no number colour for uniform " + std::to_string(u) +
                              " (" + plat::Excerpt(recipe.uniforms[u].name) + ")");
        const ContentText::Record& r = records[u];
        const std::vector<std::string_view>& f = r.fields;
        const std::string where = file + " line " + std::to_string(r.line) + ": ";
        if (f.size() != 4 || !ContentText::ParseRgb(f[1], f[2], f[3]))
            return plat::Fail(where + "expected Uniform*R*G*B");
        if (f[0] != recipe.uniforms[u].name)
            return plat::Fail(where + "names \"" + plat::Excerpt(f[0]) + "\", uniform " +
                              std::to_string(u) + " is \"" +
                              plat::Excerpt(recipe.uniforms[u].name) + "\"");
    }
    return plat::Ok();
}

// One team of the list, or its first fault: the files are checked in a fixed order.
plat::Result<TeamAsset> LoadTeam(Reader& in, const std::string& key, size_t skinTones,
                                 const std::string& skinProblem) {
    const std::string folder = "teams/" + key + "/";
    std::string texts[4];
    const std::string names[4] = {ContentLoader::kTeamNameFile, ContentLoader::kRosterFile,
                                  ContentLoader::kNumberColourFile, TeamArtRecipe::kFileName};
    // All four files are fetched before any is parsed, so a missing file is reported ahead of a
    // fault inside another.
    for (int i = 0; i < 4; ++i) {
        auto text = in.Fetch(folder + names[i]);
        if (!text) return plat::Fail(text.error());
        texts[i] = std::move(text).value();
    }
    // The names bind by position and must keep the order of `names` above.
    const auto& [nameText, roster, colours, art] = texts;
    const auto nickname = TeamAssetManager::ParseTeamNameLine(nameText, 1);
    const auto abbrev = TeamAssetManager::ParseTeamNameLine(nameText, 2);
    // When both lines are bad, the nickname's error is the one reported.
    if (!nickname || !abbrev)
        return plat::Fail(folder + ContentLoader::kTeamNameFile + ": " + (nickname ? abbrev : nickname).error());
    const plat::Result<TeamArtRecipe> recipe = TeamArtRecipe::Parse(art);
    if (!recipe) return plat::Fail(folder + TeamArtRecipe::kFileName + " " + recipe.error());
    // The colours are checked only if the roster passed, and they need the parsed recipe for the
    // names of its uniforms.
    plat::Status checked = CheckRoster(folder + ContentLoader::kRosterFile, roster, skinTones, skinProblem);
    if (checked) checked = CheckNumberColours(folder + ContentLoader::kNumberColourFile, colours, *recipe);
    if (!checked) return plat::Fail(checked.error());
    TeamAsset team;
    team.teamName = key;
    team.jerseyNumberTexturesText = colours;
    team.rosterText = roster;
    team.teamNameText = nameText;
    ProceduralArt::DressTeam(team, *recipe, key, *nickname, *abbrev);
    return team;
}

void LoadTeams(Reader& in, size_t skinTones, const std::string& skinProblem, ContentLoader::Content& content) {
    std::set<std::string> seen;
    // Counts the list's entries from 0, the left-out ones included. If the second of three teams
    // fails, it is recorded as number 1, while the third is number 2 but stands at index 1 in
    // `teams`.
    size_t number = 0;
    for (const auto& [key, line] : in.List(ContentLoader::kTeamList)) {
        const std::string what = std::string(ContentLoader::kTeamList) + " line " +
                                 std::to_string(line) + ": team \"" + plat::Excerpt(key) +
                                 "\" left out: ";
        // The key names the team's folder and its uniforms' pictures, and keys the
        // case-blind uniform map.
        plat::Result<TeamAsset> team = plat::Fail("");
        if (const plat::Status checked = CheckKey(key, "./\\*", seen); !checked) team = plat::Fail(checked.error());
        else team = LoadTeam(in, key, skinTones, skinProblem);
        if (team) {
            content.teams.push_back(std::move(team).value());
        } else {
            // Fail must run before LastError, which then returns this very message, already cut to
            // length.
            in.Fail(what + team.error());
            content.leftOutTeams.push_back({number, in.LastError()});
        }
        ++number;
    }
}

void LoadStadiums(Reader& in, std::vector<StadiumAsset>& stadiums) {
    std::set<std::string> seen;
    for (const auto& [key, line] : in.List(ContentLoader::kStadiumList)) {
        const std::string what = std::string(ContentLoader::kStadiumList) + " line " +
                                 std::to_string(line) + ": stadium \"" + plat::Excerpt(key) +
                                 "\" left out: ";
        if (const plat::Status checked = CheckKey(key, "/\\*", seen); !checked) {
            in.Fail(what + checked.error());
            continue;
        }
        const std::string folder = "stadiums/" + key + "/";
        // Both files are read before the test, so two missing files give two reports. Read has
        // made them, which is why the next check skips the stadium without a message of its own.
        const auto name = in.Read(folder + ContentLoader::kStadiumNameFile);
        const auto art = in.Read(folder + StadiumArtRecipe::kFileName);
        if (!name || !art) continue;
        if (ContentText::TrimWhiteSpace(*name).empty()) {
            in.Fail(what + folder + ContentLoader::kStadiumNameFile + " is empty");
            continue;
        }
        const plat::Result<StadiumArtRecipe> recipe = StadiumArtRecipe::Parse(*art);
        if (!recipe) {
            in.Fail(what + folder + StadiumArtRecipe::kFileName + " " + recipe.error());
            continue;
        }
        StadiumAsset stadium;
        stadium.stadiumNameText = *name;
        ProceduralArt::DressStadium(stadium, *recipe, key);
        stadiums.push_back(std::move(stadium));
    }
}

void LoadSkinTones(Reader& in, std::vector<Rgb>& tones) {
    const std::optional<std::string> text = in.Read(ContentLoader::kSkinTones);
    if (!text) return;
    for (const ContentText::Record& r : ContentText::Records(*text)) {
        const std::vector<std::string_view>& f = r.fields;
        const std::optional<Rgb> c =
            f.size() == 4 ? ContentText::ParseRgb(f[1], f[2], f[3]) : std::nullopt;
        if (!c) {
            in.Fail(std::string(ContentLoader::kSkinTones) + " line " + std::to_string(r.line) +
                    " left out: expected Name*R*G*B");
            continue;
        }
        // Tested after the line has parsed, so malformed lines do not use up the limit. Exactly
        // kMaxSkin tones load without a report.
        if (tones.size() == static_cast<size_t>(TeamAttributes::kMaxSkin)) {
            in.Fail(std::string(ContentLoader::kSkinTones) + " holds more than " +
                    std::to_string(TeamAttributes::kMaxSkin) + " tones; the rest are left out");
            break;
        }
        // A tone's number is its place among the accepted lines, so a line left out moves the
        // tones after it down by one.
        tones.push_back(*c);
    }
    if (tones.empty()) in.Fail(std::string(ContentLoader::kSkinTones) + " holds no skin tone");
}

}  // namespace

std::string ContentLoader::ResolveRoot(const plat::Files& files) { return files.ContentFolder(); }

ContentLoader::Content ContentLoader::Load(const plat::Files& files, const std::string& root) {
    Content content;
    // Writes straight into content.errors, so `content` has to stay in place while the loaders
    // run.
    Reader in(files, root, content.errors);
    // Skin tones first: the rosters are checked against them.
    LoadSkinTones(in, content.skinTones);
    // At this point the list can hold only skin tone problems, so its first entry explains a
    // missing tone. It is copied because the loaders below add to the list, which may move its
    // strings.
    const std::string skinProblem = content.errors.empty() ? "" : content.errors.front();
    LoadTeams(in, content.skinTones.size(), skinProblem, content);
    LoadStadiums(in, content.stadiums);
    return content;
}

}  // namespace kestrune
