#pragma once
// The season's half of leaving a match: a finished season game (the player's own or a watched
// one) is folded into its slot as soon as the match hands its result over, so it is on disk
// before the title scene opens. The flags of the match record say what is pending; folding
// clears them, so the season screens' next Init folds nothing a second time. A match left early
// has cleared them already and books nothing.
namespace kestrune {

namespace plat {
class Engine;
}

// Does nothing outside a season game or when nothing is pending.
void FoldReturnedMatch(plat::Engine& engine);

}  // namespace kestrune
