#pragma once
// Text mutations for the fuzz loops: byte flips, cuts, insertions of pieces that tend to break
// readers (separators, line ends, huge and extreme numbers, non-finite floats), duplicated
// chunks, truncation. KESTRUNE_FUZZ_ITERATIONS sets the number of inputs (a short run by
// default, so the loops run in every test run; bench/fuzz runs them for minutes), and
// KESTRUNE_FUZZ_SEED the first seed.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/core/Random.h"

namespace kestrune::test {

inline int FuzzIterations(int byDefault) {
    const char* env = std::getenv("KESTRUNE_FUZZ_ITERATIONS");
    return env && *env ? std::atoi(env) : byDefault;
}

inline uint64_t FuzzSeed(uint64_t byDefault) {
    const char* env = std::getenv("KESTRUNE_FUZZ_SEED");
    return env && *env ? std::strtoull(env, nullptr, 10) : byDefault;
}

inline std::string Mutate(std::string text, plat::Random& rng, const std::vector<std::string>& pieces) {
    static const std::vector<std::string> kCommon = {
        "\n", "\r\n", "\t", " ", "*", "\"", "#", "\\", "-", "..", "/", "\xEF\xBB\xBF", "\xff",
        std::string(1, '\0'), "-2147483648", "2147483648", "99999999999", "1e30", "1e-9",
        "nan", "inf", "-inf", "0", "-1"};
    const int edits = rng.Range(1, 6);
    for (int e = 0; e < edits; ++e) {
        const int size = static_cast<int>(text.size());
        const auto at = static_cast<size_t>(rng.Range(0, size + 1));
        switch (rng.Range(0, 6)) {
            case 0:
                if (at < text.size()) text[at] = static_cast<char>(rng.Range(0, 256));
                break;
            case 1:
                if (at < text.size()) text.erase(at, static_cast<size_t>(rng.Range(1, 64)));
                break;
            case 2: text.insert(at, kCommon[rng.Range(0, static_cast<int>(kCommon.size()))]); break;
            case 3:
                if (!pieces.empty()) text.insert(at, pieces[rng.Range(0, static_cast<int>(pieces.size()))]);
                break;
            case 4:
                if (at < text.size()) text.insert(rng.Range(0, size + 1), text.substr(at, rng.Range(1, 80)));
                break;
            default:
                if (rng.Range(0, 4) == 0) text.resize(at);
                break;
        }
    }
    return text;
}

}  // namespace kestrune::test
