/*
 * Shows where mods go on disk and a set of buttons that open links. Build turns the kButtons table
 * into buttons whose listeners pass an operation name to TitleLinks::Open, and gives the first of
 * them to the title controller as its starting control. FirstControl later reads that button back
 * from the controller, so without a controller the page has none to offer. Opened refreshes the
 * folder line, which can change between visits.
 */
#include "title/ModsPanel.h"

#include <iterator>

#include "controls/ControllerManagerTitle.h"
#include "data/ModManager.h"
#include "platform/core/Engine.h"
#include "title/TitleLinks.h"
#include "title/TitleScreenScript.h"
#include "title/TitleStyle.h"

namespace kestrune {

namespace {

constexpr const char* kAbout[] = {
    "TEAMS, STADIUMS, UNIFORMS, ROSTERS, LOGOS, HOT ROUTES AND AUDIO CAN BE MODDED.",
    "PUT EACH MOD IN ITS OWN FOLDER UNDER THE MODS FOLDER AND START THE GAME AGAIN:",
};

struct LinkButton {
    const char* name;
    const char* label;
    const char* operation;
};

// The first entry must stay the forum: Build places it on its own and makes it the starting
// control.
constexpr LinkButton kButtons[] = {
    {"forumsButton", "MODS FORUM", "LinkToForums"},
    {"teamModsButton", "CREATE A TEAM", "LinkToCreateTeamIns"},
    {"logoModsButton", "TEAM LOGOS", "LinkToTeamLogoModIns"},
    {"uniformModsButton", "UNIFORMS", "LinkToUniformModIns"},
    {"rosterModsButton", "ROSTERS", "LinkToRosterModIns"},
    {"stadiumModsButton", "STADIUMS", "LinkToStadiumModIns"},
    {"audioModsButton", "AUDIO", "LinkToAudioModIns"},
    {"hotRouteModsButton", "HOT ROUTES", "LinkToHotRouteModIns"},
};

}  // namespace

ModsPanel::ModsPanel() {
    statusText = "KESTRUNE MODS CENTER";
    firstControl = FirstControlSelect::AtOnce;
}

// ModManager::appPath wins once it is set; until then the engine's application path is used. No
// separator is put between the root and modPath.
std::string ModsPanel::ModsFolder(const plat::Engine& engine) {
    const std::string& root = ModManager::appPath.empty() ? engine.files.applicationPath() : ModManager::appPath;
    return root + ModManager::modPath;
}

void ModsPanel::Build() {
    plat::Object* box = style::Panel(object(), "box", {0.0f, -10.0f}, {900.0f, 440.0f}, style::kPanelStrong);
    for (size_t i = 0; i < std::size(kAbout); ++i)
        style::Label(box, "about" + std::to_string(i), kAbout[i], {0.0f, 190.0f - 28.0f * static_cast<float>(i)},
                     {860.0f, 28.0f}, style::kSmallFont);
    folderText = style::Label(box, "modsFolder", ModsFolder(engine()), {0.0f, 122.0f}, {860.0f, 30.0f},
                              style::kBodyFont, plat::TextAnchor::MiddleCenter, style::kAccent);
    style::Label(box, "videos", "THE MODS FORUM AND HOW-TO VIDEOS", {0.0f, 80.0f}, {400.0f, 28.0f}, style::kSmallFont,
                 plat::TextAnchor::MiddleCenter, style::kTextDim);
    plat::Selectable* controls[std::size(kButtons)] = {};
    const plat::Vector2 size{260.0f, style::kButtonHeight};
    plat::Engine* e = &engine();
    for (size_t i = 0; i < std::size(kButtons); ++i) {
        // Integer division puts entries 1 and 2 in the same row: entry 3 lands at (-140, -74), and
        // entry 7 is alone on the left at (-140, -178).
        const LinkButton& b = kButtons[i];
        // The forum alone, then the videos in two columns.
        const plat::Vector2 pos = i == 0 ? plat::Vector2{0.0f, 30.0f}
                                         : plat::Vector2{i % 2 == 1 ? -140.0f : 140.0f,
                                                         -22.0f - 52.0f * static_cast<float>((i - 1) / 2)};
        plat::Button* button = style::MakeButton(box, b.name, b.label, pos, size);
        // The listener owns its copy of the operation name and holds the engine, not this panel.
        const std::string operation = b.operation;
        button->onClick.AddListener([e, operation] { TitleLinks::Open(*e, operation); });
        controls[i] = button;
    }
    // The cast is valid because controls holds what MakeButton returned.
    if (main && main->controller) main->controller->fs_mods = static_cast<plat::Button*>(controls[0]);
}

plat::Selectable* ModsPanel::FirstControl() const {
    return main && main->controller ? main->controller->fs_mods.get() : nullptr;
}

void ModsPanel::Opened() {
    // The mod root may have found its folder since the page was built.
    if (folderText) folderText->text = ModsFolder(engine());
}

}  // namespace kestrune
