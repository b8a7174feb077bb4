/*
 * Converts season values to and from their stored text, and puts the slot's prefix on each key
 * before the settings are asked. The list readers return a failure instead of a partial list.
 * SeasonStore keeps no values of its own, only a reference to the settings, which must outlive it.
 * Its setters do not save; callers finish a group of changes with Flush.
 */
#include "season/SeasonStore.h"

#include <charconv>

#include "platform/core/Settings.h"

namespace kestrune::season {

namespace {
// Star-list scores and two-digit fields are small; a larger number marks a damaged value.
constexpr int kMaxStarValue = 9999;

// Refuses an empty piece, a sign and a space as well as letters.
bool Digits(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}
}  // namespace

// Values must lie in 0 to 99: 100 would take three characters and shift each field after it.
std::string WriteTwoDigitList(std::span<const int16_t> values) {
    std::string out;
    out.reserve(values.size() * kFieldWidth);
    for (int16_t v : values) {
        if (v < 10) out += '0';
        out += std::to_string(v);
    }
    return out;
}

plat::Result<std::vector<int16_t>> ReadTwoDigitList(std::string_view text, size_t fields) {
    // With the length settled first, each substr below yields a full field. 32 fields need 64
    // characters.
    if (text.size() != fields * kFieldWidth)
        return plat::Fail(std::to_string(text.size()) + " characters where " + std::to_string(fields) +
                          " two-digit fields need " + std::to_string(fields * kFieldWidth));
    std::vector<int16_t> out(fields);
    for (size_t i = 0; i < fields; ++i) {
        const std::string_view f = text.substr(i * kFieldWidth, kFieldWidth);
        if (!Digits(f)) return plat::Fail("field " + std::to_string(i) + " \"" + std::string(f) + "\" is not two digits");
        out[i] = static_cast<int16_t>((f[0] - '0') * 10 + (f[1] - '0'));
    }
    return out;
}

std::string ZeroTwoDigitList(size_t fields) { return std::string(fields * kFieldWidth, '0'); }

// {14, 7} becomes "14*7*". The reserve assumes two digits and a star; longer values just make the
// string grow.
std::string WriteStarList(std::span<const int> values) {
    std::string out;
    out.reserve(values.size() * 3);
    for (int v : values) {
        out += std::to_string(v);
        out += '*';
    }
    return out;
}

std::string ZeroStarList() {
    std::string out = "0";
    for (int t = 1; t < kTeams; ++t) out += "*0";
    return out;
}

plat::Result<std::array<int, kTeams>> ReadStarList(std::string_view text) {
    std::array<int, kTeams> out{};
    size_t at = 0;
    for (int i = 0; i < kTeams; ++i) {
        // A piece without a closing star leaves at one past the end, so "3*0" stops here with only
        // 2 values. After a closing star at equals the size, and the empty piece fails below
        // instead.
        if (at > text.size()) return plat::Fail("only " + std::to_string(i) + " of 32 values");
        const size_t star = text.find('*', at);
        const std::string_view piece = text.substr(at, star == std::string_view::npos ? text.size() - at : star - at);
        int v = 0;
        const auto r = std::from_chars(piece.data(), piece.data() + piece.size(), v);
        // from_chars alone would accept "-3" and read "12x" as 12, hence the digit check. A number
        // too large for int is caught by its error code.
        if (!Digits(piece) || r.ec != std::errc() || v > kMaxStarValue)
            return plat::Fail("value " + std::to_string(i) + " \"" + std::string(piece) + "\" is not a score");
        out[static_cast<size_t>(i)] = v;
        at = star == std::string_view::npos ? text.size() + 1 : star + 1;
    }
    return out;
}

// Slot "2" gives the prefix "s2-". prefix_ is built from the member slot_, as the parameter has
// been moved from by then; this relies on slot_ being declared before prefix_.
SeasonStore::SeasonStore(plat::Settings& settings, std::string slot)
    : settings_(settings), slot_(std::move(slot)), prefix_("s" + slot_ + "-") {}

std::string SeasonStore::Key(std::string_view name) const {
    std::string k = prefix_;
    k += name;
    return k;
}

// In slot "2", "Wins" and team 7 give "s2-Wins7". With no separator, "A" with team 12 and "A1"
// with team 2 would share a key, so avoid names that differ only by a final digit.
std::string SeasonStore::TeamKey(std::string_view name, int team) const { return Key(name) + std::to_string(team); }

int SeasonStore::GetInt(std::string_view name) const { return settings_.GetInt(Key(name)); }
void SeasonStore::SetInt(std::string_view name, int value) { settings_.SetInt(Key(name), value); }
int SeasonStore::GetTeamInt(std::string_view name, int team) const { return settings_.GetInt(TeamKey(name, team)); }
void SeasonStore::SetTeamInt(std::string_view name, int team, int value) {
    settings_.SetInt(TeamKey(name, team), value);
}
std::string SeasonStore::GetText(std::string_view name) const { return settings_.GetString(Key(name)); }
void SeasonStore::SetText(std::string_view name, const std::string& value) { settings_.SetString(Key(name), value); }
// Tells a missing key from a stored 0, which GetInt cannot.
bool SeasonStore::Has(std::string_view name) const { return settings_.HasKey(Key(name)); }
void SeasonStore::Delete(std::string_view name) { settings_.DeleteKey(Key(name)); }
bool SeasonStore::Flush() { return settings_.Save(); }

}  // namespace kestrune::season
