#pragma once
// The "Game" scene: every object of a match, created and wired in a fixed order, the same in a
// window and headless.
//
// Order of creation (and so of the start callbacks and of the step callbacks, which the engine
// runs in creation order):
//   1. the kept records (PersistentManagers), then the screen fader, which the match manager
//      fades in at its creation;
//   2. the animator ids; the match object with the players manager first (its start links the
//      managers before the match manager's start creates the teams), then the match manager,
//      the play manager, statistics, field objects, fatigue, touch controls and the play log;
//   3. the step callbacks in their fixed order: match manager (on the match object), ball,
//      kick meter, heat map;
//   4. HUD, windows, camera, announcer, crowd, panels, adverts and achievements;
//   5. the 22 players, their sidelines, the pass circle, block zone and landing spot: the
//      simulation, whose step callbacks follow the match's, then physics and its contacts;
//   6. the presentation (BuildGamePresentation).
#include <optional>
#include <string>
#include <vector>

#include "data/SceneNames.h"
#include "match/MatchSetup.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace kestrune {

namespace plat {
class Engine;
class Object;
}  // namespace plat

class BallScript;
class CameraMovement;
class CheerleaderManager;
class FieldObjectsManager;
class GUIManager;
class HeatMapManager;
class KickControlScript;
class MatchManager;
class MatchStatsManager;
class MatchUIManager;
class PlayLog;
class PlayManager;
class PlayersManager;

struct GameSceneOptions {
    bool heatMap = false;  // the debug heat map writes 58 log lines every 101 steps
    // The match to play at the next load; without one, and at every later load, the match
    // record's (the menus and the season write it).
    std::optional<MatchSetup> setup = std::nullopt;
};

// What the builder made, for the presentation and for tests.
struct GameSceneObjects {
    plat::Ref<MatchManager> match;
    plat::Ref<PlayManager> play;
    plat::Ref<PlayersManager> players;
    plat::Ref<MatchStatsManager> stats;
    plat::Ref<FieldObjectsManager> field;
    plat::Ref<PlayLog> playLog;
    plat::Ref<BallScript> ball;
    plat::Ref<KickControlScript> kick;
    plat::Ref<HeatMapManager> heatMap;
    plat::Ref<MatchUIManager> hud;
    plat::Ref<GUIManager> gui;
    plat::Ref<CameraMovement> camera;
    plat::Ref<CheerleaderManager> cheerleaders;
};

// What the last Game scene could not be built without, one message per fault naming the file
// and line: a match with any cannot be played, so the commands stop with it.
class MatchContentFaults : public plat::Component {
public:
    static inline plat::Ref<MatchContentFaults> instance;
    std::vector<std::string> faults;
};

// Builds the scene into `engine` (called by the scene load).
GameSceneObjects BuildGameScene(plat::Engine& engine, const GameSceneOptions& options);
// Registers "Game" with these options.
void RegisterGameScene(plat::Engine& engine, GameSceneOptions options = {});

}  // namespace kestrune
