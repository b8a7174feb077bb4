/*
 * Turns keys into names and names into keys through one table indexed by the key's numeric value.
 */
#include "platform/input/Key.h"

#include <array>
#include <cctype>

namespace kestrune::plat {

namespace {

// Entries must stay in the order of Key, since the value of a key is its index: Key::A is 1 and
// finds "a", Key::Digit0 is 27 and finds "0". A key added to the enumeration needs its name at the
// same place.
constexpr std::array<std::string_view, kKeyCount> kNames = {
    "none",
    "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
    "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "space", "return", "escape", "tab", "backspace", "delete", "insert", "home", "end",
    "page up", "page down",
    "up", "down", "left", "right",
    "left shift", "right shift", "left ctrl", "right ctrl", "left alt", "right alt",
    "f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9", "f10", "f11", "f12",
    "-", "=", ",", ".", "/", ";", "'", "[", "]", "\\", "`",
};

// std::tolower is undefined for negative values other than EOF, hence the casts to unsigned char.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

// A value outside the table, Key::Count included, reads "none".
std::string_view KeyName(Key key) {
    const auto i = static_cast<size_t>(key);
    return i < kNames.size() ? kNames[i] : kNames[0];
}

Key KeyFromName(std::string_view name) {
    if (EqualsIgnoringCase(name, "enter")) return Key::Return;
    for (size_t i = 1; i < kNames.size(); ++i)
        if (EqualsIgnoringCase(name, kNames[i])) return static_cast<Key>(i);
    return Key::None;
}

}  // namespace kestrune::plat
