// A seeded mutation fuzzer for the reader, run as an ordinary test (and so under the
// sanitizers in CI). It mutates valid streams and checks that the reader neither crashes nor
// leaks, and that whatever it accepts is a consistent document. KESTRUNE_FUZZ_ITERATIONS
// raises the number of runs for a longer local session.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "NrbfStreams.h"
#include "platform/nrbf/NrbfReader.h"

using namespace kestrune;
using namespace kestrune::plat;

namespace {

// Our own small generator, so a failing iteration repeats on every machine.
struct SplitMix {
    uint64_t state;
    uint64_t Next() {
        uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    size_t Below(size_t n) { return n ? static_cast<size_t>(Next() % n) : 0; }
};

void Mutate(std::string& s, SplitMix& rng) {
    static const int32_t interesting[] = {0, 1, -1, 2, 11, 127, 128, 255, 0x7fff, -32768,
                                          0x7fffffff, INT32_MIN, 1 << 20, (1 << 20) + 1};
    const int steps = 1 + static_cast<int>(rng.Below(4));
    for (int i = 0; i < steps; ++i) {
        const size_t at = rng.Below(s.size() + 1);
        switch (rng.Below(7)) {
            case 0:  // flip a bit
                if (at < s.size()) s[at] = static_cast<char>(s[at] ^ (1 << rng.Below(8)));
                break;
            case 1:  // set a byte
                if (at < s.size()) s[at] = static_cast<char>(rng.Next());
                break;
            case 2:  // overwrite an int32 with an edge value
                if (at + 4 <= s.size()) {
                    const auto v = static_cast<uint32_t>(interesting[rng.Below(std::size(interesting))]);
                    for (int k = 0; k < 4; ++k) s[at + static_cast<size_t>(k)] = static_cast<char>(v >> (8 * k));
                }
                break;
            case 3:  // insert a byte (often a record type)
                s.insert(at, 1, static_cast<char>(rng.Below(2) ? rng.Below(23) : rng.Next()));
                break;
            case 4:  // delete a run
                if (at < s.size()) s.erase(at, 1 + rng.Below(8));
                break;
            case 5:  // duplicate a chunk elsewhere
                if (!s.empty()) {
                    const size_t from = rng.Below(s.size());
                    const std::string chunk = s.substr(from, 1 + rng.Below(16));
                    s.insert(rng.Below(s.size() + 1), chunk);
                }
                break;
            default:  // cut the tail
                s.resize(at);
                break;
        }
    }
}

void CheckConsistent(const NrbfDocument& doc) {
    ASSERT_TRUE(doc.Root());
    for (const auto& [id, obj] : doc.objects) {
        ASSERT_EQ(obj.id, id);
        const std::vector<NrbfValue>& values = obj.kind == NrbfObject::Kind::Class ? obj.members : obj.items;
        if (obj.kind == NrbfObject::Kind::Class) {
            ASSERT_TRUE(obj.classInfo);
            ASSERT_EQ(obj.members.size(), obj.classInfo->memberNames.size());
        }
        for (const NrbfValue& v : values) {
            if (v.IsReference()) {
                ASSERT_TRUE(doc.Resolve(v)) << "unresolved reference " << v.objectId;
            }
        }
        if (obj.kind == NrbfObject::Kind::PrimitiveArray) (void)obj.Int16Items();
    }
}

TEST(NrbfFuzz, MutatedStreamsNeverCrashAndAcceptedOnesAreConsistent) {
    size_t iterations = 50000;
    if (const char* env = std::getenv("KESTRUNE_FUZZ_ITERATIONS"); env && *env)
        iterations = std::strtoull(env, nullptr, 10);
    const std::vector<std::string> seeds{test::RichSample(), test::LooseSample(), test::ChartLikeSample()};
    SplitMix rng{20240601};
    size_t accepted = 0;
    for (size_t i = 0; i < iterations; ++i) {
        std::string input = seeds[i % seeds.size()];
        Mutate(input, rng);
        auto doc = NrbfReader::Read(input);
        if (doc) {
            ++accepted;
            CheckConsistent(*doc);
        } else {
            ASSERT_FALSE(doc.error().empty()) << "iteration " << i;
        }
        if (HasFatalFailure()) {
            ADD_FAILURE() << "iteration " << i;
            return;
        }
    }
    // Some mutations keep a stream valid (a changed value, a changed name); none would mean
    // the mutator only ever produced garbage.
    EXPECT_GT(accepted, 0u);
}

}  // namespace
