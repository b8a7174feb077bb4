#pragma once
// A text followed by a whole number ("Earning Achievement: 7", "a12"), built piecewise: g++ 12
// warns falsely about the one-expression form in optimised builds.
#include <string>
#include <string_view>

namespace kestrune {

inline std::string TextAndNumber(std::string_view text, long long n) {
    std::string out(text);
    out += std::to_string(n);
    return out;
}

}  // namespace kestrune
