/*
 * Looks up a web address by operation name in a fixed table and passes it to the platform to open;
 * the table can also be read as a whole.
 */
#include "title/TitleLinks.h"

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/Application.h"

namespace kestrune {

namespace {

// The game's own pages; the addresses are settings of this build.
constexpr TitleLink kLinks[] = {
    {"PlayMoreGames", "https://kestrune.example/games"},
    {"LinkToVornGames", "https://kestrune.example/"},
    {"LinkToKS", "https://kestrune.example/campaign"},
    {"LinkToManual", "https://kestrune.example/manual.pdf"},
    {"LinkToForums", "https://kestrune.example/forums/mods"},
    {"LinkToHotRouteModIns", "https://kestrune.example/videos/hot-route-mods"},
    {"LinkToAudioModIns", "https://kestrune.example/videos/audio-mods"},
    {"LinkToTeamLogoModIns", "https://kestrune.example/videos/team-logo-mods"},
    {"LinkToUniformModIns", "https://kestrune.example/videos/uniform-mods"},
    {"LinkToRosterModIns", "https://kestrune.example/videos/roster-mods"},
    {"LinkToStadiumModIns", "https://kestrune.example/videos/stadium-mods"},
    {"LinkToCreateTeamIns", "https://kestrune.example/videos/create-a-team"},
};

}  // namespace

// The span points into a constant table that lasts as long as the program, so callers may keep it.
std::span<const TitleLink> TitleLinks::All() { return kLinks; }

bool TitleLinks::Open(plat::Engine& engine, std::string_view operation) {
    // Names must match exactly, including case, and the first match ends the search. For a known
    // name the result is OpenURL's own, so false does not by itself mean an unknown name.
    for (const TitleLink& l : kLinks)
        if (operation == l.operation) return engine.Use<plat::Application>().OpenURL(l.address);
    plat::Log("Title: no web page for " + std::string(operation));
    return false;
}

}  // namespace kestrune
