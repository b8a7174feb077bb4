/*
 * Builds the match's visuals from the finished scene objects, then the kick meter's view, skipped
 * when there is no meter.
 */
#include "scenes/GamePresentation.h"

#include "scenes/GameScene.h"
#include "ui/KickMeterView.h"
#include "ui/MatchPresentation.h"

namespace kestrune {

void BuildGamePresentation(plat::Engine& engine, const GameSceneObjects& objects) {
    MatchPresentation::Build(engine, {objects.match.get(), objects.players.get(), objects.field.get()});
    if (objects.kick) KickMeterView::Build(engine, *objects.kick);
}

}  // namespace kestrune
