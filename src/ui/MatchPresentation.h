#pragma once
// What the match looks like: the stadium (field with yard lines and numbers, end zones and
// midfield logo in the home team's art, goal posts and nets, stands with the crowd, banners and
// the big screen), the day and night lighting scenes with their skies, the rain and snow
// effects, the ball, the pass circle, the match camera's lens, and the players dressed for the
// jointed humanoid. Everything is built in code from the generated art; the Game scene builder
// calls Build once its match objects exist, and test fixtures call it the same way.
#include <string>

namespace kestrune::plat {
class Engine;
class Object;
}  // namespace kestrune::plat

namespace kestrune {

class FieldObjectsManager;
class MatchManager;
class MatchSetUpManager;
class PlayersManager;

class MatchPresentation {
public:
    struct Parts {
        // All null in the title scene, which shows the stadium without a match.
        MatchManager* match = nullptr;
        PlayersManager* players = nullptr;
        FieldObjectsManager* field = nullptr;
    };

    // Builds the stadium and lighting, dresses the match objects; returns the lighting class.
    static MatchSetUpManager* Build(plat::Engine& engine, Parts parts);
    static MatchSetUpManager* Build(plat::Engine& engine) { return Build(engine, Parts{}); }
    // Registers the two lighting scenes (their lights, ambient light and fog colour).
    static void RegisterLightingScenes(plat::Engine& engine);
    // Players built by PlayerBuilder, made to read as the jointed figure in their uniform;
    // `playerTwoSide` for the side player two steers (his selection ring's colour).
    static void DressPlayer(plat::Object* playerRoot, bool playerTwoSide = false);
    // The parts of one figure (a player's model, a sideline extra) made to read as the jointed
    // figure in its uniform.
    static void DressFigure(plat::Object* model);
};

}  // namespace kestrune
