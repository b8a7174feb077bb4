#pragma once
// The command line of the game's executable: the window's options and the headless match
// (`--headless --match aivsai ...`). Parsing and the match command live here so that tests
// can run them; the executable opens the window itself.
#include <cstdint>
#include <cstdio>
#include <string>

namespace kestrune {

struct CommandLineOptions {
    bool headless = false;
    long frames = -1;
    uint64_t seed = 0;
    std::string dataDir;
    std::string screenshot;
    // A headless match.
    std::string match;
    int home = 0;
    int away = 1;
    int quarters = 1;
    int difficulty = 7;
    int matches = 1;
    bool json = false;
    bool hash = false;
    bool heatMap = false;
    std::string log;
    std::string soundLog;
};

struct ParsedCommandLine {
    CommandLineOptions options;
    int exitCode = -1;  // -1: go on; else exit at once with this code, after printing `out`/`err`
    std::string out;
    std::string err;
};

ParsedCommandLine ParseCommandLine(int argc, const char* const* argv);
// Plays the matches the options ask for and prints them; 0 when every match ended, 1 when
// one did not, 2 for a bad team or an unwritable log.
int RunMatchCommand(const CommandLineOptions& options, std::FILE* out, std::FILE* err);

}  // namespace kestrune
