#pragma once
// Bytes as spaced hex, so a mismatching binary buffer reads well in a failure message.
#include <string>

namespace kestrune::test {

inline std::string Hex(const std::string& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
        out += ' ';
    }
    return out;
}

}  // namespace kestrune::test
