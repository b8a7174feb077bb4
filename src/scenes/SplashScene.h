#pragma once
// The "Splash" scene, the first scene of the game: the kept records, then the splash with its
// two logos and curtain, which loads "Title Screen" and outlives it by a second.
#include "data/SceneNames.h"
#include "platform/core/Ref.h"

namespace kestrune {

namespace plat {
class Engine;
}

class SplashScript;

// Above the fader of the scene it darkens again.
inline constexpr int kSplashSortingOrder = 2000;

plat::Ref<SplashScript> BuildSplashScene(plat::Engine& engine);
void RegisterSplashScene(plat::Engine& engine);

}  // namespace kestrune
