/*
 * Turns JSON text into a tree of Json values that tests can index by key. Parse makes a reader
 * over the caller's text, and one cursor, i_, moves forward through it as Value, String and Hex4
 * take characters. Value calls itself for the items of arrays and objects, so nesting in the text
 * becomes recursion. A syntax error comes back as an empty optional, which the callers hand up
 * until Parse returns it, so no partial tree gets out.
 */
#pragma once
// A small, strict JSON reader for the tests: rejects anything a standard parser would (raw
// control characters in strings, bad escapes, trailing text, invalid UTF-8 is not checked).
#include <cctype>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kestrune::test {

// The accessors pick a variant alternative by index, so the order of the list below is fixed: 0
// null, 1 bool, 2 number, 3 string, 4 array, 5 object. Asking for the wrong kind throws
// std::bad_variant_access instead of giving a default value. Arrays have no accessor and are read
// through v.
struct Json {
    std::variant<std::nullptr_t, bool, double, std::string, std::vector<Json>,
                 std::map<std::string, Json>>
        v;
    const std::map<std::string, Json>& object() const { return std::get<5>(v); }
    const std::string& string() const { return std::get<3>(v); }
    double number() const { return std::get<2>(v); }
    bool boolean() const { return std::get<1>(v); }
    bool isNull() const { return v.index() == 0; }
    // Throws std::out_of_range for a missing key and, unlike std::map's own operator[], adds
    // nothing.
    const Json& operator[](const std::string& key) const { return object().at(key); }
};

class JsonReader {
public:
    static std::optional<Json> Parse(std::string_view text) {
        JsonReader r(text);
        std::optional<Json> j = r.Value();
        r.Space();
        // One value must use up the text: "1 2" reads the 1, stops at the 2 and is refused.
        if (!j || r.i_ != text.size()) return std::nullopt;
        return j;
    }

private:
    explicit JsonReader(std::string_view t) : s_(t) {}

    void Space() {
        while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\t' || s_[i_] == '\n' || s_[i_] == '\r')) ++i_;
    }
    // Skips white space first, even when the character then doesn't match, so callers can try one
    // mark after another at the same place.
    bool Eat(char c) {
        Space();
        if (i_ < s_.size() && s_[i_] == c) {
            ++i_;
            return true;
        }
        return false;
    }
    // Skips no space and moves only on a full match. It doesn't look at what follows: "trueish"
    // passes here, and the rest is refused by the caller, which finds no comma, bracket or end of
    // text.
    bool Word(std::string_view w) {
        if (s_.substr(i_, w.size()) != w) return false;
        i_ += w.size();
        return true;
    }
    // Picks one to four bytes by the size of the code point, with six bits in each byte after the
    // first. 0xE9 gives C3 A9 and 0x20AC gives E2 82 AC.
    static void PutUtf8(std::string& out, uint32_t cp) {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    // The length is checked once up front, so the loop can read without a test. "20AC" builds up
    // as 2, 32, 522, 8364. A bad digit leaves the cursor midway, which doesn't matter because the
    // whole parse then fails.
    std::optional<uint32_t> Hex4() {
        if (i_ + 4 > s_.size()) return std::nullopt;
        uint32_t v = 0;
        for (int k = 0; k < 4; ++k) {
            const char c = s_[i_++];
            if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
            v = v * 16 + static_cast<uint32_t>(std::isdigit(static_cast<unsigned char>(c))
                                                   ? c - '0'
                                                   : std::tolower(c) - 'a' + 10);
        }
        return v;
    }
    std::optional<std::string> String() {
        if (!Eat('"')) return std::nullopt;
        std::string out;
        while (i_ < s_.size()) {
            const char c = s_[i_++];
            if (c == '"') return out;
            // char may be signed; without the cast, bytes from 0x80 up would count as negative and
            // be refused as control characters.
            if (static_cast<unsigned char>(c) < 0x20) return std::nullopt;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (i_ >= s_.size()) return std::nullopt;
            switch (s_[i_++]) {
                case '"': out += '"'; break;
                case '\\': out += '\\'; break;
                case '/': out += '/'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                case 'u': {
                    auto cp = Hex4();
                    if (!cp) return std::nullopt;
                    // Code points above 0xFFFF arrive as two escapes, high half first. D83D then
                    // DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. A high half without its
                    // low half fails.
                    if (*cp >= 0xD800 && *cp <= 0xDBFF) {
                        if (!Word("\\u")) return std::nullopt;
                        auto lo = Hex4();
                        if (!lo || *lo < 0xDC00 || *lo > 0xDFFF) return std::nullopt;
                        *cp = 0x10000 + ((*cp - 0xD800) << 10) + (*lo - 0xDC00);
                    }
                    PutUtf8(out, *cp);
                    break;
                }
                default: return std::nullopt;
            }
        }
        // The text ended before the closing quote.
        return std::nullopt;
    }
    std::optional<Json> Value() {
        Space();
        if (i_ >= s_.size()) return std::nullopt;
        const char c = s_[i_];
        if (c == '"') {
            auto str = String();
            if (!str) return std::nullopt;
            return Json{*str};
        }
        if (c == '{') {
            ++i_;
            std::map<std::string, Json> obj;
            // The empty object needs its own test, since the loop below demands a key. That demand
            // is also what refuses a comma right before the closing brace.
            if (Eat('}')) return Json{obj};
            do {
                Space();
                auto key = String();
                if (!key || !Eat(':')) return std::nullopt;
                auto val = Value();
                if (!val) return std::nullopt;
                // A repeated key keeps its last value.
                obj[*key] = *val;
            } while (Eat(','));
            if (!Eat('}')) return std::nullopt;
            return Json{obj};
        }
        if (c == '[') {
            ++i_;
            std::vector<Json> arr;
            if (Eat(']')) return Json{arr};
            do {
                auto val = Value();
                if (!val) return std::nullopt;
                arr.push_back(*val);
            } while (Eat(','));
            if (!Eat(']')) return std::nullopt;
            return Json{arr};
        }
        if (Word("true")) return Json{true};
        if (Word("false")) return Json{false};
        if (Word("null")) return Json{nullptr};
        // Numbers: -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
        const size_t start = i_;
        // Reports whether it took at least one digit, which is how "1." and "1e" are refused.
        auto digits = [&] {
            const size_t from = i_;
            while (i_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[i_]))) ++i_;
            return i_ > from;
        };
        if (i_ < s_.size() && s_[i_] == '-') ++i_;
        // A leading zero stands alone: in "01" the 1 is left over and the caller refuses it.
        if (i_ < s_.size() && s_[i_] == '0') ++i_;
        else if (!digits()) return std::nullopt;
        if (i_ < s_.size() && s_[i_] == '.') {
            ++i_;
            if (!digits()) return std::nullopt;
        }
        if (i_ < s_.size() && (s_[i_] == 'e' || s_[i_] == 'E')) {
            ++i_;
            if (i_ < s_.size() && (s_[i_] == '+' || s_[i_] == '-')) ++i_;
            if (!digits()) return std::nullopt;
        }
        // strtod needs a terminated string, which a string_view doesn't promise, hence the copy.
        // The grammar is already checked, so strtod never meets the forms it takes beyond JSON,
        // such as hex or "inf". A number too large, such as 1e999, becomes infinity.
        return Json{std::strtod(std::string(s_.substr(start, i_ - start)).c_str(), nullptr)};
    }

    // Not owned: the text must outlive the reader, as it does inside Parse. The finished tree
    // holds copies.
    std::string_view s_;
    // Index of the next unread character. It never passes s_.size(), which Word relies on, since
    // substr throws for a start beyond the end.
    size_t i_ = 0;
};

}  // namespace kestrune::test
