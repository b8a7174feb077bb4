// Numbers on the command line: whole, decimal and in range, or refused with exit 2 and the
// accepted range in words; never wrapped, clamped or read in another base.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scenes/CommandLine.h"

using namespace kestrune;

namespace {

// Puts a program name in front, because ParseCommandLine takes its arguments the way main does,
// with the name first and counted. The vector is taken by value, so the insertion touches only
// this copy.
ParsedCommandLine Parse(std::vector<const char*> args) {
    args.insert(args.begin(), "kestrune");
    return ParseCommandLine(static_cast<int>(args.size()), args.data());
}

// The rows stand on both sides of a limit where they can. 18446744073709551615 is 2^64 - 1 and
// passes as a seed, and one more is refused. 4294967297 is 2^32 + 1, which would turn into 1 if it
// were cut to 32 bits. The last two rows check the whole run: two matches use the first seed and
// the one after it, so a first seed of 18446744073709551615 leaves no room for the second.
TEST(CommandLineNumbers, OutOfRangeOrNotDecimalIsRefusedWithTheRange) {
    const struct {
        std::vector<const char*> args;
        const char* says;  // "" when accepted
    } cases[] = {
        {{"--seed", "-1"}, "--seed must be a whole number from 0 to 18446744073709551615, not \"-1\""},
        {{"--seed", "18446744073709551616"}, "--seed must be a whole number from 0 to 18446744073709551615"},
        {{"--seed", "100000000000000000000000"}, "--seed must be a whole number from 0 to"},
        {{"--seed", ""}, "--seed must be a whole number from 0 to 18446744073709551615, not \"\""},
        {{"--seed", "18446744073709551615"}, ""},
        {{"--seed", "1e3"}, "not \"1e3\""},
        {{"--frames", "-5"}, "--frames must be a whole number from 0 to 2147483647, not \"-5\""},
        {{"--frames", "-1"}, "--frames must be a whole number from 0 to"},
        {{"--frames", "0"}, ""},
        {{"--home", "0x10"}, "--home must be a whole number from 0 to 2147483647, not \"0x10\""},
        {{"--home", "+3"}, "not \"+3\""},
        {{"--home", " 3"}, "not \" 3\""},
        {{"--away", "4294967297"}, "--away must be a whole number from 0 to 2147483647"},
        {{"--difficulty", "11"}, "--difficulty must be a whole number from 1 to 10"},
        {{"--quarters", "010"}, "--quarters must be a whole number from 0 to 3"},
        {{"--headless", "--match", "aivsai", "--matches", "0"}, "--matches must be a whole number from 1 to 1000000"},
        {{"--headless", "--match", "aivsai", "--matches", "2", "--seed", "18446744073709551615"},
         "would go past the last seed, 18446744073709551615: the first seed can be at most 18446744073709551614"},
        {{"--headless", "--match", "aivsai", "--matches", "2", "--seed", "18446744073709551614"}, ""},
    };
    for (const auto& c : cases) {
        // The rows have no names, so the joined arguments are what tells a failing row from the
        // others.
        std::string shown;
        for (const char* a : c.args) shown += std::string(a) + " ";
        SCOPED_TRACE(shown);
        const ParsedCommandLine p = Parse(c.args);
        // An accepted row is judged by exitCode alone, where -1 means that parsing found no reason
        // to exit. It must skip the search below, since an empty text is found in every string.
        if (!*c.says) {
            EXPECT_EQ(p.exitCode, -1) << p.err;
            continue;
        }
        EXPECT_EQ(p.exitCode, 2);
        EXPECT_NE(p.err.find(c.says), std::string::npos) << p.err;
    }
    // The table checks only that the largest seed is accepted. This checks that it also arrives
    // digit for digit.
    EXPECT_EQ(Parse({"--seed", "18446744073709551615"}).options.seed, 18446744073709551615u);
    EXPECT_EQ(Parse({"--home", "007"}).options.home, 7) << "leading zeros are still decimal";
}

// The names are compared as files, not as spellings: "./run.txt" and "run.txt" differ as text but
// are refused together. Only parsing runs here, so no log is written.
TEST(CommandLineNumbers, ThePlayAndSoundLogsCannotShareAFile) {
    const struct {
        const char* log;
        const char* soundLog;
        bool refused;
    } cases[] = {
        {"run.txt", "run.txt", true},
        {"run.txt", "./run.txt", true},
        {"/tmp/../tmp/run.txt", "/tmp/run.txt", true},
        {"plays.txt", "sounds.txt", false},
    };
    for (const auto& c : cases) {
        const ParsedCommandLine p =
            Parse({"--headless", "--match", "aivsai", "--log", c.log, "--sound-log", c.soundLog});
        EXPECT_EQ(p.exitCode, c.refused ? 2 : -1) << c.log << " and " << c.soundLog << ": " << p.err;
        if (c.refused) {
            EXPECT_NE(p.err.find("name the same file"), std::string::npos) << p.err;
        }
    }
}

}  // namespace
