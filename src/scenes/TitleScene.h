#pragma once
// The "Title Screen" scene: the menu over the title's stadium, built the same in a window and
// headless.
//
// Order of creation:
//   1. the kept records (PersistentManagers), then the screen fader;
//   2. touch, tutorial and the title button map;
//   3. the menu (its frame, then its pages: options, credits, mods centre, and the empty pages
//      of the quick match and the season that their panels fill);
//   4. the menu music on one source;
//   5. the stadium with the title's dressing, the camera on its path and the spinning ball.
#include "data/SceneNames.h"
#include "platform/core/Ref.h"

namespace kestrune {

namespace plat {
class Engine;
}

class ControllerManagerTitle;
class CreditsPanel;
class ModsPanel;
class MobileTutorialManager;
class OptionsPanel;
class ScreenFader;
class TitleScreenCameraScript;
class TitleScreenMusic;
class TitleScreenScript;

struct TitleSceneObjects {
    plat::Ref<TitleScreenScript> menu;
    plat::Ref<ControllerManagerTitle> controller;
    plat::Ref<ScreenFader> fader;
    plat::Ref<TitleScreenMusic> music;
    plat::Ref<TitleScreenCameraScript> camera;
    plat::Ref<OptionsPanel> options;
    plat::Ref<CreditsPanel> credits;
    plat::Ref<ModsPanel> mods;
    plat::Ref<MobileTutorialManager> tutorial;
};


TitleSceneObjects BuildTitleScene(plat::Engine& engine);
void RegisterTitleScene(plat::Engine& engine);

}  // namespace kestrune
