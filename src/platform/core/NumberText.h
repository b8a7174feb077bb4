#pragma once
// A text followed by a whole number ("Earning Achievement: 7", "a12"), built piecewise: g++ 12
// warns falsely about the one-expression form in optimised builds.
#include <charconv>
#include <string>
#include <string_view>

namespace kestrune {

inline std::string TextAndNumber(std::string_view text, long long n) {
    std::string out(text);
    out += std::to_string(n);
    return out;
}

// The same written over `out`, reusing its room: a text rewritten every second allocates once.
inline void AssignTextAndNumber(std::string& out, std::string_view text, long long n) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
    out.assign(text);
    out.append(digits, end);
}

}  // namespace kestrune
