#pragma once
// Builds the match's player objects in code: each a PlayerAI on a root with its body (dynamic
// rigid body, upright capsule), the players' animator, sound source, model with skin, uniform
// and number renderers, hands, pivot and rings, all wired as the match scene expects. Also the
// two sides' lists of eleven, the sidelines and the shared art of the players manager. Scene
// builders and test fixtures use it.
#include <memory>
#include <string>

#include "platform/core/Ref.h"

namespace kestrune::plat {
class AnimatorController;
class Engine;
class Files;
class Object;
}  // namespace kestrune::plat

namespace kestrune {

class ContentBootstrap;
class PlayerAI;
class PlayersManager;
class SidelineManager;

class PlayerBuilder {
public:
    static constexpr float kCapsuleHeight = 1.2f;
    static constexpr float kAnimatedDrag = 14.0f;

    // The built-in players' controller (content/animation/players.controller); null and a log
    // line when it cannot be read.
    static std::shared_ptr<const plat::AnimatorController> LoadController(const plat::Files& files);

    // One player at the origin, facing +z, animated (root motion on, drag 14).
    static PlayerAI* BuildPlayer(plat::Engine& engine,
                                 std::shared_ptr<const plat::AnimatorController> controller,
                                 const std::string& name);

    // 22 players into the manager's four lists (side 1 first, slot order), named "User 0" ...
    // "Comp 10".
    static void BuildTeams(plat::Engine& engine, PlayersManager& manager,
                           std::shared_ptr<const plat::AnimatorController> controller);

    // A sideline of `extras` dressed figures.
    static SidelineManager* BuildSideline(plat::Engine& engine, const std::string& name, int extras);

    // The 99 number pictures and the skin materials from the content registry.
    static void WireSharedArt(PlayersManager& manager, const ContentBootstrap& content);
};

}  // namespace kestrune
