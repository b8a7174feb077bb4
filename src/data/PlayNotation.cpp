/*
 * Turns notation text into arrays of 16-bit integers in two layers. Tokens cuts the text at
 * blanks, and a Cursor then reads one token, moving forward only over what matched. Route and
 * Assignment parse a single token; Routes and Assignments run them over eleven tokens through
 * Eleven, which stops at the first bad slot and puts its number before the message. A failure
 * returns only that message, never a partly filled array.
 */
#include "data/PlayNotation.h"

#include <charconv>
#include <limits>

namespace kestrune {

namespace {

// Reads a token left to right; the first fault is kept and ends the reading.
struct Cursor {
    explicit Cursor(std::string_view text) : s(text) {}
    std::string_view s;
    size_t at = 0;
    std::string error;

    bool done() const { return at >= s.size(); }
    bool Fail(const std::string& what) {
        // A later call, such as End after a broken triple, returns false without replacing the
        // message. Columns count from 1, so a fault at index 0 reads "column 1".
        if (error.empty()) error = what + " at column " + std::to_string(at + 1) + " of \"" + std::string(s) + "\"";
        return false;
    }
    bool Expect(char c) {
        if (!done() && s[at] == c) {
            ++at;
            return true;
        }
        return Fail(std::string("expected '") + c + "'");
    }
    bool Peek(char c) const { return !done() && s[at] == c; }
    bool Int(int16_t& out) {
        size_t start = at;
        if (Peek('-')) ++at;
        size_t digits = at;
        while (!done() && s[at] >= '0' && s[at] <= '9') ++at;
        if (at == digits) {
            // Stepping back makes the message point at the start of the number, even after a lone
            // minus sign.
            at = start;
            return Fail("expected a number");
        }
        int value = 0;
        auto [ptr, ec] = std::from_chars(s.data() + start, s.data() + at, value);
        (void)ptr;
        // from_chars reports what does not fit an int, and the bounds catch the rest: 32768 is
        // refused, -32768 passes.
        if (ec != std::errc() || value < std::numeric_limits<int16_t>::min() ||
            value > std::numeric_limits<int16_t>::max()) {
            at = start;
            return Fail("number out of range");
        }
        out = static_cast<int16_t>(value);
        return true;
    }
    bool End() { return done() || Fail("unexpected text"); }
};

PlayNotation::Result Single(PlayNotation::Array a, std::string error) {
    if (!error.empty()) return plat::Fail(std::move(error));
    std::vector<PlayNotation::Array> arrays;
    arrays.push_back(std::move(a));
    return arrays;
}

template <class ParseOne>
PlayNotation::Result Eleven(std::string_view text, ParseOne parseOne) {
    auto tokens = PlayNotation::Tokens(text);
    if (tokens.size() != PlayNotation::kSlots)
        return plat::Fail("expected 11 slots, found " + std::to_string(tokens.size()));
    std::vector<PlayNotation::Array> arrays;
    for (size_t slot = 0; slot < tokens.size(); ++slot) {
        PlayNotation::Result one = parseOne(tokens[slot]);
        if (!one.ok()) return plat::Fail("slot " + std::to_string(slot) + ": " + one.error());
        arrays.push_back(std::move(one.value().front()));
    }
    return arrays;
}

}  // namespace

std::vector<std::string_view> PlayNotation::Tokens(std::string_view text) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n')) ++i;
        size_t start = i;
        while (i < text.size() && text[i] != ' ' && text[i] != '\t' && text[i] != '\n') ++i;
        // Trailing blanks leave nothing to scan, and this test keeps an empty token out. The
        // tokens are views into the text, which must outlive them.
        if (i > start) out.push_back(text.substr(start, i - start));
    }
    return out;
}

PlayNotation::Result PlayNotation::Route(std::string_view token) {
    if (token == "B") return Single({1, 0, 0, 0}, {});
    if (token == "D") return Single({1, 0, 4, 0}, {});
    if (token == "P") return Single({3, 1, -3, 0}, {});
    if (token == "C") return Single({3, 0, -2, 0}, {});

    Cursor c(token);
    Array a;
    int16_t kind = 0;
    // Fail comes last in the chain, so it runs only for a number that was read but is no known
    // kind. The cursor already stands behind it: "2:(0,0,0)" reports column 2.
    if (c.Int(kind) && (kind == 0 || kind == 1 || kind == 3 || c.Fail("route kind must be 0, 1 or 3"))) {
        a.push_back(kind);
        if (c.Expect(':')) {
            do {
                int16_t dx = 0, dz = 0, speed = 0;
                if (!(c.Expect('(') && c.Int(dx) && c.Expect(',') && c.Int(dz) && c.Expect(',') &&
                      c.Int(speed) && c.Expect(')')))
                    break;
                // The array grows by three per bracket after the kind, so 1:(1,-2,1)(6,-2,1)
                // becomes [1, 1,-2,1, 6,-2,1]. At least one bracket is required, because the loop
                // body runs before the test.
                a.insert(a.end(), {dx, dz, speed});
            } while (c.Peek('('));
            c.End();
        }
    }
    return Single(std::move(a), c.error);
}

PlayNotation::Result PlayNotation::Assignment(std::string_view token, std::span<const Zone> zones,
                                              const Array& hold) {
    Cursor c(token);
    Array a;
    if (c.Peek('H')) {
        ++c.at;
        // Reading goes on after this, but the kept error still makes Single fail.
        if (hold.empty()) c.Fail("no hold assignment on this page");
        if (c.End()) a = hold;
    } else if (c.Peek('R')) {
        ++c.at;
        int16_t x = 0, z = 0;
        if (c.Expect('(') && c.Int(x) && c.Expect(',') && c.Int(z) && c.Expect(')') && c.End())
            a = {3, x, z};
    } else if (c.Peek('M')) {
        ++c.at;
        int16_t slot = 0;
        if (c.Int(slot) && ((slot >= 0 && slot < int16_t(kSlots)) || c.Fail("man coverage slot must be 0 to 10")) &&
            c.End())
            a = {1, slot};
    } else if (c.Peek('Z')) {
        ++c.at;
        int16_t k = 0;
        // Zones count from 1, so Z1 reads zones[0], and the lower bound stops Z0 from indexing
        // before the span. A good token gives eleven values: the 2, then the zone's ten.
        if (c.Int(k) && ((k >= 1 && size_t(k) <= zones.size()) || c.Fail("unknown zone")) && c.End()) {
            a.push_back(2);
            a.insert(a.end(), zones[k - 1].begin(), zones[k - 1].end());
        }
    } else {
        c.Fail("expected R, M, Z or H");
    }
    return Single(std::move(a), c.error);
}

PlayNotation::Result PlayNotation::Routes(std::string_view text) {
    return Eleven(text, [](std::string_view t) { return Route(t); });
}

PlayNotation::Result PlayNotation::Assignments(std::string_view text, std::span<const Zone> zones,
                                               const Array& hold) {
    return Eleven(text, [&](std::string_view t) { return Assignment(t, zones, hold); });
}

PlayNotation::Result PlayNotation::Numbers(std::string_view text, size_t count) {
    auto tokens = Tokens(text);
    // The count is checked before any number is parsed; a count of 0 with blank text gives one
    // empty array.
    if (tokens.size() != count)
        return plat::Fail("expected " + std::to_string(count) + " numbers, found " +
                          std::to_string(tokens.size()) + " in \"" + std::string(text) + "\"");
    Array a;
    for (auto t : tokens) {
        Cursor c(t);
        int16_t v = 0;
        if (!(c.Int(v) && c.End())) return plat::Fail(c.error);
        a.push_back(v);
    }
    return Single(std::move(a), {});
}

}  // namespace kestrune
