/*
 * Assembles the menu scene inside one engine batch: input, the menu with its pages, music,
 * stadium, camera and ball. The helpers create objects and write the links between them straight
 * into public fields, so the pages reach one another without lookups. The menu has to exist before
 * the pages, music and stadium, because those helpers fill in its fields. Handles that a caller
 * may need are gathered in TitleSceneObjects along the way.
 */
#include "scenes/TitleScene.h"

#include "controls/ControllerManagerTitle.h"
#include "data/ContentBootstrap.h"
#include "data/ProceduralArt.h"
#include "data/StadiumManager.h"
#include "input/ControllerNotificationCenter.h"
#include "input/MobileControllerManager.h"
#include "input/MobileTutorialManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/UiInputModule.h"
#include "scenes/PersistentManagers.h"
#include "season/FranchiseManager.h"
#include "services/ScreenFader.h"
#include "title/CreditsPanel.h"
#include "title/GameSetupPanel.h"
#include "title/EndlessRotation.h"
#include "title/ModsPanel.h"
#include "title/OptionsPanel.h"
#include "title/QuickMatchTypesPanel.h"
#include "title/SeasonPanels.h"
#include "title/TeamSelectPanel.h"
#include "title/TitleScreenCameraScript.h"
#include "title/TitleScreenMusic.h"
#include "title/TitleScreenScript.h"
#include "ui/MatchPresentation.h"

namespace kestrune {

namespace {

// Around the stadium, each looking at midfield (the field runs along z from 0 to 48).
constexpr plat::Vector3 kMidfield{0.0f, 0.0f, 24.0f};
// The z values -4, 52, 54 and -2 all lie beyond the field's ends, and x lies 26 or 30 to either
// side, so the path goes round the four corners. Heights alternate between 12 and 9.
constexpr plat::Vector3 kCameraPath[] = {
    {-26.0f, 12.0f, -4.0f}, {-30.0f, 9.0f, 52.0f}, {26.0f, 12.0f, 54.0f}, {30.0f, 9.0f, -2.0f},
};

// Creates one object per path point, already turned to midfield, and gives them to the glide
// script in the order of kCameraPath. That order is the order of the path, so a new point belongs
// between its neighbours in the array.
void BuildTitleCamera(plat::Engine& engine, TitleSceneObjects& out) {
    plat::Object* path = engine.CreateObject("Camera Path");
    plat::Object* cam = engine.CreateObject("Main Camera");
    auto* lens = cam->AddComponent<plat::Camera>();
    lens->fieldOfView = 50.0f;
    lens->nearClipPlane = 0.1f;
    lens->farClipPlane = 400.0f;
    cam->tag = plat::Camera::kMainTag;
    auto* glide = cam->AddComponent<TitleScreenCameraScript>();
    int k = 0;
    for (const plat::Vector3& p : kCameraPath) {
        plat::Object* point = engine.CreateObject("Point " + std::to_string(k++), path);
        point->SetPosition(p);
        point->LookAt(kMidfield);
        glide->pathPoints.emplace_back(point);
    }
    // The camera starts on the first point with the same aim, so its starting view already matches
    // the path.
    cam->SetPosition(kCameraPath[0]);
    cam->LookAt(kMidfield);
    out.camera = glide;
}

// A ball turning slowly over midfield.
void BuildDecoration(plat::Engine& engine) {
    plat::Object* ball = engine.CreateObject("Title Ball");
    ball->AddComponent<plat::MeshFilter>(plat::PrimitiveType::Sphere);
    auto leather = std::make_shared<plat::Material>("title ball");
    leather->color = {0.46f, 0.22f, 0.08f, 1.0f};
    ball->AddComponent<plat::MeshRenderer>(leather);
    ball->SetPosition({0.0f, 3.0f, kMidfield.z});
    ball->localScale = {1.1f, 1.1f, 1.9f};
    ball->AddComponent<EndlessRotation>()->rotationSpeed = 30.0f;
}

// Finds the material of a named part of the stadium. A missing stadium, part or renderer gives
// null instead of failing, so the menu's logo fields may be empty and their users must allow for
// that.
std::shared_ptr<plat::Material> MaterialOf(plat::Object* stadium, const char* name) {
    plat::Object* o = stadium ? stadium->Find(name) : nullptr;
    const plat::MeshRenderer* r = o ? o->GetComponent<plat::MeshRenderer>() : nullptr;
    return r ? r->sharedMaterial() : nullptr;
}

// The match's stadium in the first team's colours, with the league's mark at midfield and in
// the end zones; the crowd is silent under the menu music.
void BuildStadium(plat::Engine& engine, TitleScreenScript& menu) {
    // This comes before the lookups below, which read the stadium manager and the "Stadium" object
    // as they are at that moment.
    MatchPresentation::Build(engine);
    if (StadiumManager* sm = StadiumManager::instance.get(); sm && sm->audioSrc) sm->audioSrc->object()->SetActive(false);
    plat::Object* stadium = engine.Find("Stadium");
    menu.midfieldLogo = MaterialOf(stadium, "Midfield Logo");
    menu.endzoneLogo = MaterialOf(stadium, "End Zone Near");
    // The textures are only handed to the menu here; the materials found above are not changed.
    // The end zone picture is eight times as wide as it is high (256 by 32), the midfield one is
    // square.
    menu.midfield = ProceduralArt::Wordmark("KESTRUNE", 128, 128, {255, 255, 255})->Texture();
    menu.endzone = ProceduralArt::Wordmark("KESTRUNE", 256, 32, {255, 200, 46})->Texture();
}

// Puts the audio source and the playlist script on one object and shares that source with the
// menu.
void BuildMusic(plat::Engine& engine, TitleScreenScript& menu, TitleSceneObjects& out) {
    plat::Object* o = engine.CreateObject("Menu Music");
    auto* source = o->AddComponent<plat::AudioSource>();
    auto* music = o->AddComponent<TitleScreenMusic>();
    music->audioSrc = source;
    // One source: the switch stops what the playlist plays, and the playlist waits while it is off.
    menu.musicAudioSource = source;
    // Both menu fields name the same source, so stopping or muting through one acts on the other
    // as well.
    menu.themeSong = source;
    out.music = music;
}

// Match types, then the team select, then the game set-up; the menu forwards the title button
// map's team-select calls to the team select.
void BuildQuickMatchPages(TitleScreenScript& menu) {
    auto* types = menu.AddPanel<QuickMatchTypesPanel>("quickMatchSelect");
    auto* teams = menu.AddPanel<TeamSelectPanel>("teamSelectMenu");
    auto* setup = menu.AddPanel<GameSetupPanel>("gameSetupMenu");
    // The links run forward from types to teams to set-up, and back from set-up to teams. They are
    // set only after all three panels exist.
    types->teamSelect = teams;
    teams->gameSetup = setup;
    setup->teamSelect = teams;
    menu.quickMatchSelect = types->object();
    menu.teamSelectMenu = teams->object();
    menu.gameSetupMenu = setup->object();
    menu.teamSelect = teams;
}

// The slot list, the new franchise and the home screen, with the season manager they show.
void BuildSeasonPages(TitleScreenScript& menu) {
    // The manager sits on an object of its own and is linked both ways with the home panel: the
    // panel calls the manager, and the manager reports through `view`. Its Init is not called
    // here, so no slot is read while the scene is built.
    auto* manager = menu.engine().CreateObject("FranchiseManager")->AddComponent<FranchiseManager>();
    auto* slots = menu.AddPanel<SeasonSlotsPanel>("franchiseFileSelect");
    auto* team = menu.AddPanel<FranchiseTeamSelectPanel>("franchiseTeamSelect");
    auto* home = menu.AddPanel<SeasonHomePanel>("franchiseHome");
    home->manager = manager;
    home->slots = slots;
    slots->home = home;
    slots->teamSelect = team;
    team->home = home;
    manager->view = home;
    menu.franchiseFileSelect = slots->object();
    menu.franchiseTeamSelect = team->object();
    menu.franchiseHome = home->object();
}

// The menu keeps the pages' objects, while `out` keeps the typed panels of options, credits and
// mods.
void BuildPages(TitleScreenScript& menu, TitleSceneObjects& out) {
    OptionsPanel* options = menu.AddPanel<OptionsPanel>("options");
    menu.options = options->object();
    CreditsPanel* credits = menu.AddPanel<CreditsPanel>("credits");
    menu.credits = credits->object();
    ModsPanel* mods = menu.AddPanel<ModsPanel>("mods");
    menu.mods = mods->object();
    BuildQuickMatchPages(menu);
    BuildSeasonPages(menu);
    out.options = options;
    out.credits = credits;
    out.mods = mods;
}

}  // namespace

// Runs the steps in the order their links need. The input module and the content are made ready
// before the batch opens, and the handles are returned after it closes.
TitleSceneObjects BuildTitleScene(plat::Engine& engine) {
    TitleSceneObjects out;
    engine.Use<plat::UiInputModule>();
    ContentBootstrap::Ensure(engine);
    engine.BeginBatch();
    PersistentManagers::Ensure(engine);
    out.fader = ScreenFader::Build(engine);

    plat::Object* input = engine.CreateObject("Title Input");
    input->AddComponent<MobileControllerManager>();
    input->AddComponent<ControllerNotificationCenter>();
    auto* tutorial = input->AddComponent<MobileTutorialManager>();
    auto* controller = input->AddComponent<ControllerManagerTitle>();

    auto* menu = engine.CreateObject("TitleScreen")->AddComponent<TitleScreenScript>();
    // Menu and controller point at each other, and both directions are set before any page is
    // built.
    menu->controller = controller;
    controller->main = menu;
    // The frame comes first, since the pages are added to it.
    menu->BuildDefaultWidgets();
    BuildPages(*menu, out);
    // The tutorial object is created before the menu, but the toggle it listens to belongs to the
    // options page, so they can be joined only once the pages exist.
    if (out.options && out.options->tutorialToggle) tutorial->AddToggle(*out.options->tutorialToggle);

    BuildMusic(engine, *menu, out);
    BuildStadium(engine, *menu);
    BuildTitleCamera(engine, out);
    BuildDecoration(engine);

    out.menu = menu;
    out.controller = controller;
    out.tutorial = tutorial;
    engine.EndBatch();
    return out;
}

// The registered loader drops the returned handles; code that needs them calls BuildTitleScene
// directly.
void RegisterTitleScene(plat::Engine& engine) {
    engine.RegisterScene(kTitleScene, [](plat::Engine& e) { BuildTitleScene(e); });
}

}  // namespace kestrune
