#include "scenes/GamePresentation.h"

#include "scenes/GameScene.h"

namespace kestrune {

// Nothing drawn yet: the match runs the same without its presentation.
void BuildGamePresentation(plat::Engine&, const GameSceneObjects&) {}

}  // namespace kestrune
