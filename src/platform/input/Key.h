#pragma once
// Keyboard keys, and their names as the game writes them ("space", "escape", "up", "q", "1").
#include <cstdint>
#include <string_view>

namespace kestrune::plat {

enum class Key : uint16_t {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Space, Return, Escape, Tab, Backspace, Delete, Insert, Home, End, PageUp, PageDown,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    LeftShift, RightShift, LeftCtrl, RightCtrl, LeftAlt, RightAlt,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Minus, Equals, Comma, Period, Slash, Semicolon, Quote, LeftBracket, RightBracket, Backslash,
    Backquote,
    Count
};

inline constexpr int kKeyCount = static_cast<int>(Key::Count);

// Lower-case names: letters and digits as themselves, "space", "return" (also "enter"),
// "escape", "up", "down", "left", "right", "left shift", "f1", "-", "[" and so on.
std::string_view KeyName(Key key);
// Case-insensitive; Key::None for a name no key has.
Key KeyFromName(std::string_view name);

}  // namespace kestrune::plat
