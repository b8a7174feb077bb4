/*
 * Turns a roster grid of text into parallel per-player arrays and answers rating questions about
 * its rows. SetAttributes parses, checks and clamps 53 rows into a copy of the object and moves it
 * in at the end. Rating maps a rating index to its array, and both the loader and GetOverall reach
 * the arrays through it. For a position, GroupOf picks a table of weights and a list of labels;
 * GetOverall sums the first and GetAttributeOrder parses the second. The enum, the label table and
 * the switch in Rating must agree on the index order.
 */
#include "data/TeamAttributes.h"

#include <optional>
#include <utility>

#include "data/ContentText.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/math/Mathf.h"

namespace kestrune {

namespace {

// Rating indices.
enum : int { SPD, TLB, FUM, CAT, BLK, THA, THP, KAC, KPW, BLB, TCK, FIT, AWR, COV, HTP, END, AGI };

// Entry i must be the label of rating index i, because RatingIndexOf returns the place where it
// finds a label: "THA" is found at 5, the value of the enumerator THA.
constexpr const char* kRatingLabels[TeamAttributes::kRatingCount] = {
    "SPD", "TLB", "FUM", "CAT", "BLK", "THA", "THP", "KAC", "KPW",
    "BLB", "TCK", "FIT", "AWR", "COV", "HTP", "END", "AGI"};

// Grid columns 6 to 22 hold the ratings in the roster file's own order, which is not the
// rating-index order.
constexpr int kGridRatingOrder[TeamAttributes::kRatingCount] = {
    SPD, TLB, FUM, CAT, BLK, THA, KPW, KAC, BLB, TCK, THP, FIT, AWR, AGI, COV, HTP, END};

// One weighted rating. The weights of each table below add up to 1, except in kBLK, so ratings
// clamped to 60 to 99 give an overall in that same range.
struct Term {
    int rating;
    float weight;
};

// Overall-rating terms by group, summed in this order.
constexpr Term kQB[] = {{THA, 0.4f}, {THP, 0.3f}, {AWR, 0.15f}, {SPD, 0.07f}, {FIT, 0.05f},
                        {AGI, 0.03f}};
constexpr Term kRB[] = {{SPD, 0.2f}, {TLB, 0.2f}, {AWR, 0.15f}, {BLK, 0.15f}, {CAT, 0.1f},
                        {FUM, 0.07f}, {FIT, 0.05f}, {AGI, 0.05f}, {END, 0.03f}};
constexpr Term kFB[] = {{BLK, 0.25f}, {AWR, 0.2f}, {TLB, 0.15f}, {SPD, 0.1f}, {CAT, 0.1f},
                        {FUM, 0.07f}, {FIT, 0.05f}, {AGI, 0.05f}, {END, 0.03f}};
constexpr Term kWR[] = {{SPD, 0.2f}, {CAT, 0.2f}, {AWR, 0.2f}, {BLK, 0.1f}, {END, 0.07f},
                        {FIT, 0.07f}, {AGI, 0.06f}, {FUM, 0.05f}, {TLB, 0.05f}};
constexpr Term kTE[] = {{BLK, 0.3f}, {CAT, 0.25f}, {AWR, 0.2f}, {SPD, 0.1f}, {END, 0.05f},
                        {FIT, 0.05f}, {AGI, 0.02f}, {TLB, 0.02f}, {FUM, 0.01f}};
constexpr Term kOL[] = {{BLK, 0.55f}, {AWR, 0.25f}, {AGI, 0.08f}, {FIT, 0.05f}, {SPD, 0.05f},
                        {END, 0.02f}};
// With KAC 90, KPW 80 and AWR 70 the sum is 45 + 29.6 + 9.1 = 83.7, which GetOverall rounds to 84.
constexpr Term kK[] = {{KAC, 0.5f}, {KPW, 0.37f}, {AWR, 0.13f}};
constexpr Term kP[] = {{KPW, 0.52f}, {KAC, 0.33f}, {AWR, 0.15f}};
constexpr Term kRET[] = {{SPD, 0.3f}, {AWR, 0.2f}, {TLB, 0.15f}, {CAT, 0.15f}, {FUM, 0.07f},
                         {FIT, 0.05f}, {AGI, 0.05f}, {END, 0.03f}};
constexpr Term kGUN[] = {{SPD, 0.25f}, {AWR, 0.2f}, {COV, 0.2f}, {TCK, 0.1f}, {AGI, 0.07f},
                         {FIT, 0.05f}, {END, 0.05f}, {BLB, 0.05f}, {HTP, 0.03f}};
constexpr Term kDL[] = {{AWR, 0.25f}, {TCK, 0.25f}, {BLB, 0.2f}, {HTP, 0.1f}, {SPD, 0.08f},
                        {AGI, 0.07f}, {FIT, 0.03f}, {END, 0.02f}};
constexpr Term kLB[] = {{AWR, 0.2f}, {TCK, 0.2f}, {COV, 0.15f}, {SPD, 0.12f}, {BLB, 0.1f},
                        {HTP, 0.1f}, {AGI, 0.07f}, {FIT, 0.03f}, {END, 0.03f}};
constexpr Term kDB[] = {{AWR, 0.25f}, {COV, 0.25f}, {SPD, 0.15f}, {TCK, 0.1f}, {AGI, 0.07f},
                        {FIT, 0.05f}, {END, 0.05f}, {BLB, 0.05f}, {HTP, 0.03f}};
// Sums to 0.87, so a kick-return blocker rates at most 86.
constexpr Term kBLK[] = {{BLK, 0.4f}, {AWR, 0.25f}, {SPD, 0.1f}, {END, 0.05f}, {FIT, 0.05f},
                         {AGI, 0.02f}};

// Holds bare pointers and owns nothing. They stay valid because they point at the constant tables
// above and at string literals, which last as long as the program.
struct Group {
    const Term* terms = nullptr;
    int count = 0;
    const char* order = nullptr;  // attribute order, by label
};

// N is deduced from the array, so the count follows the table when a term is added or removed.
template <size_t N>
constexpr Group Make(const Term (&terms)[N], const char* order) {
    return {terms, static_cast<int>(N), order};
}

// Positions that share a case are rated alike: LT and C both use kOL. Each label list names all 17
// ratings, first the table's own terms in the table's order and then the unweighted ones, so a
// reordered table needs its list reordered too. The switch has no default; a value without a case
// reaches the empty result at the end, which both callers test for.
std::optional<Group> GroupOf(Position p) {
    switch (p) {
        case Position::QB:
            return Make(kQB, "THA THP AWR SPD FIT AGI TLB FUM CAT BLK KAC KPW BLB TCK COV HTP END");
        case Position::RB:
            return Make(kRB, "SPD TLB AWR BLK CAT FUM FIT AGI END THA THP KAC KPW BLB TCK COV HTP");
        case Position::FB:
            return Make(kFB, "BLK AWR TLB SPD CAT FUM FIT AGI END THA THP KAC KPW BLB TCK COV HTP");
        case Position::WR:
        case Position::SLT:
            return Make(kWR, "SPD CAT AWR BLK END FIT AGI FUM TLB THA THP KAC KPW BLB TCK COV HTP");
        case Position::TE:
            return Make(kTE, "BLK CAT AWR SPD END FIT AGI TLB FUM THA THP KAC KPW BLB TCK COV HTP");
        case Position::OL:
        case Position::LT:
        case Position::LG:
        case Position::C:
        case Position::RG:
        case Position::RT:
            return Make(kOL, "BLK AWR AGI FIT SPD END TLB FUM CAT THA THP KAC KPW BLB TCK COV HTP");
        case Position::K:
            return Make(kK, "KAC KPW AWR SPD TLB FUM CAT BLK THA THP BLB TCK FIT COV HTP END AGI");
        case Position::P:
            return Make(kP, "KPW KAC AWR SPD TLB FUM CAT BLK THA THP BLB TCK FIT COV HTP END AGI");
        case Position::RET:
            return Make(kRET,
                        "SPD AWR TLB CAT FUM FIT AGI END BLK THA THP KAC KPW BLB TCK COV HTP");
        case Position::GUN:
            return Make(kGUN,
                        "SPD AWR COV TCK AGI FIT END BLB HTP TLB FUM CAT BLK THA THP KAC KPW");
        case Position::DL:
        case Position::DT:
        case Position::NT:
        case Position::DE:
            return Make(kDL, "AWR TCK BLB HTP SPD AGI FIT END TLB FUM CAT BLK THA THP KAC KPW COV");
        case Position::LB:
        case Position::OLB:
        case Position::ILB:
        case Position::MLB:
            return Make(kLB, "AWR TCK COV SPD BLB HTP AGI FIT END TLB FUM CAT BLK THA THP KAC KPW");
        case Position::CB:
        case Position::FS:
        case Position::SS:
        case Position::DB:
            return Make(kDB, "AWR COV SPD TCK AGI FIT END BLB HTP TLB FUM CAT BLK THA THP KAC KPW");
        case Position::BLK:
            return Make(kBLK,
                        "BLK AWR SPD END FIT AGI TLB FUM CAT THA THP KAC KPW BLB TCK COV HTP");
    }
    return std::nullopt;
}

// Gives -1 for a label that is not in the table. ParseOrder stores that value as it is, so the
// lists in GroupOf must be spelled exactly like kRatingLabels.
int RatingIndexOf(std::string_view label) {
    for (int i = 0; i < TeamAttributes::kRatingCount; ++i)
        if (label == kRatingLabels[i]) return i;
    return -1;
}

// Splits on single spaces: in "THA THP" the first label ends at 3 and gives 5, the second starts
// at 4, runs to the end of the text and gives 6. Two spaces in a row would yield an empty label
// and so a -1.
std::vector<int> ParseOrder(std::string_view labels) {
    std::vector<int> order;
    order.reserve(TeamAttributes::kRatingCount);
    size_t start = 0;
    while (start < labels.size()) {
        size_t end = labels.find(' ', start);
        if (end == std::string_view::npos) end = labels.size();
        order.push_back(RatingIndexOf(labels.substr(start, end - start)));
        // Steps over the space; after the last label this lies past the end and stops the loop.
        start = end + 1;
    }
    return order;
}

// Used for error messages. From column 6 on the names must follow kGridRatingOrder: column 12 is
// KPW because entry 6 of that table is KPW, although rating index 6 is THP.
constexpr const char* kColumnNames[TeamAttributes::kGridColumns] = {
    "full name", "skin",  "number", "height", "weight", "position", "SPD", "TLB",
    "FUM",       "CAT",   "BLK",    "THA",    "KPW",    "KAC",      "BLB", "TCK",
    "THP",       "FIT",   "AWR",    "AGI",    "COV",    "HTP",      "END"};

}  // namespace

// Value initialisation alone would give whichever position has the value 0; the fill makes the
// rows QB however the enum is ordered.
TeamAttributes::TeamAttributes() { pos.fill(Position::QB); }

TeamAttributes::PerPlayer<int>& TeamAttributes::Rating(int ratingIndex) {
    // Casting const away is allowed because this overload runs on a non-const object. It keeps the
    // switch in one place.
    return const_cast<PerPlayer<int>&>(std::as_const(*this).Rating(ratingIndex));
}

const TeamAttributes::PerPlayer<int>& TeamAttributes::Rating(int ratingIndex) const {
    switch (ratingIndex) {
        case SPD: return speed;
        case TLB: return tackleBreaking;
        case FUM: return fumbling;
        case CAT: return catching;
        case BLK: return blocking;
        case THA: return throwingAccuracy;
        case THP: return throwingPower;
        case KAC: return kickingAccuracy;
        case KPW: return kickingPower;
        case BLB: return blockBreaking;
        case TCK: return tackling;
        case FIT: return fitness;
        case AWR: return awareness;
        case COV: return coverage;
        case HTP: return hitPower;
        case END: return endurance;
        // Takes AGI, index 16, and also any index outside 0 to 16, so a wrong index reads agility
        // and raises no error.
        default: return agility;
    }
}

TeamAttributes::LoadResult TeamAttributes::SetAttributes(const RosterGrid& grid) {
    // Surplus rows, like surplus columns further down, are ignored; a shortage is what gets
    // refused.
    if (grid.size() < static_cast<size_t>(playersOnRoster))
        return plat::Fail("roster has " + std::to_string(grid.size()) + " rows, needs " +
                          std::to_string(playersOnRoster));
    // Work on a copy so that a bad row leaves the whole current roster in place.
    TeamAttributes next = *this;
    for (int i = 0; i < playersOnRoster; ++i) {
        const std::vector<std::string>& row = grid[i];
        const std::string where = "roster row " + std::to_string(i);
        if (row.size() < static_cast<size_t>(kGridColumns))
            return plat::Fail(where + " has " + std::to_string(row.size()) + " columns, needs " +
                              std::to_string(kGridColumns));
        // Slots 0 and 5 stay 0 and are not read, since the name and the position code are taken
        // from the row as text.
        int values[kGridColumns] = {};
        for (int c = 1; c < kGridColumns; ++c) {
            if (c == 5) continue;  // the position code is text
            const std::optional<int> v = ContentText::ParseInt(row[c]);
            if (!v)
                return plat::Fail(where + ": " + kColumnNames[c] + " is not a number: \"" +
                                  plat::Excerpt(row[c]) + "\"");
            values[c] = *v;
        }
        // Checked before any arithmetic on them.
        if (values[1] < 1 || values[1] > kMaxSkin)
            return plat::Fail(where + ": skin " + std::to_string(values[1]) + " is outside 1.." +
                              std::to_string(kMaxSkin));

        const std::string& full = row[0];
        next.fullName[i] = full;
        // The short name is the first character, a full stop and everything after the first space:
        // "Al van Dorn" gives "A. van Dorn". Without a space nothing follows the full stop and
        // blank, and an empty name gives just ". ".
        const size_t space = full.find(' ');
        next.playerName[i] = (full.empty() ? std::string() : full.substr(0, 1)) + ". " +
                             (space == std::string::npos ? std::string() : full.substr(space + 1));
        // Stored from 0 so that it can index the skin lists in TransferAttributes: roster skin 1
        // becomes 0.
        next.skinColor[i] = values[1] - 1;
        next.number[i] = values[2];
        // Body values and ratings beyond their limits are pulled to the nearest one and not
        // refused: a height of 58 is stored as 60.
        next.height[i] = plat::Mathf::Clamp(values[3], 60, 99);
        next.weight[i] = plat::Mathf::Clamp(values[4], 125, 400);
        // Both forms are kept. TransferAttributes compares this text, while the parsed value below
        // becomes QB for an unknown code.
        next.position[i] = row[5];
        next.pos[i] = GetPosition(row[5]);
        for (int r = 0; r < kRatingCount; ++r)
            next.Rating(kGridRatingOrder[r])[i] = plat::Mathf::Clamp(values[6 + r], 60, 99);
        next.fatigue[i] = 100.0f;
    }
    *this = std::move(next);
    return plat::Ok();
}

Position TeamAttributes::GetPosition(std::string_view text) {
    // Ten codes are accepted. Finer positions such as LT or NT have none, and case matters, so
    // "wr" is logged and read as QB.
    static constexpr std::pair<const char*, Position> kCodes[] = {
        {"QB", Position::QB}, {"RB", Position::RB}, {"WR", Position::WR}, {"TE", Position::TE},
        {"OL", Position::OL}, {"DL", Position::DL}, {"LB", Position::LB}, {"DB", Position::DB},
        {"K", Position::K},   {"P", Position::P}};
    for (const auto& [code, p] : kCodes)
        if (text == code) return p;
    plat::Log("Found unknown position: " + plat::Excerpt(text));
    return Position::QB;
}

// Rates the row for the position asked about, not the one it is listed at. The arrays are read
// without a range check, so `index` must be 0 to 52.
int TeamAttributes::GetOverall(int index, Position position) const {
    const std::optional<Group> g = GroupOf(position);
    if (!g) {
        plat::Log("Unknown position specified: " + PositionName(position));
        return 0;
    }
    // Single precision, in the listed order: the ratings screens and the starters' ranking
    // depend on the exact sum, halves included.
    float sum = 0.0f;
    for (int t = 0; t < g->count; ++t)
        sum += static_cast<float>(Rating(g->terms[t].rating)[index]) * g->terms[t].weight;
    return plat::Mathf::RoundToInt(sum);
}

// Depends on the position alone, so it needs no loaded roster.
std::vector<int> TeamAttributes::GetAttributeOrder(Position position) {
    const std::optional<Group> g = GroupOf(position);
    if (!g) {
        plat::Log("Position not found for position: " + PositionName(position));
        return {};
    }
    return ParseOrder(g->order);
}

std::string TeamAttributes::GetStandardHeight(int index) const {
    const int h = height[index];
    // Loaded heights were clamped to 60 to 99, so they print from 5' 0" to 8' 3".
    return std::to_string(h / 12) + "' " + std::to_string(h % 12) + "\"";
}

}  // namespace kestrune
