#pragma once
// One human player's play-call panel as the match drives it: which side it serves, which page
// it forces, when it opens and closes, and the team it shows. The match's presentation
// implements it; the scene wires player one's and player two's into the match.
#include <cstddef>

#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace kestrune {

class PlayCallPanel {
public:
    static constexpr int kDefaultPage = 3;
    static constexpr int kSpecialTeamsPage = 7;
    static constexpr int kKickPage = 8;  // kickoffs on offence, kick returns on defence
    static constexpr int kPages = 9;

    // The team shown at the top of the panel; the match fills them at its start.
    plat::Ref<plat::Image> teamLogo;
    plat::Ref<plat::Text> teamName;

    // Binds player 1's playbooks (any other value: player 2's); clears the mirror and audible.
    virtual void init(int forPlayer) = 0;
    virtual void SetToOffense() = 0;
    virtual void SetToDefense() = 0;
    virtual void ForceKickoffPlays() = 0;
    virtual void ForceKickReturnPlays() = 0;
    virtual void ForceOffFormation(int i) = 0;
    virtual void ForceDefFormation(int i) = 0;
    virtual void HideFlipBtns() = 0;
    // Opens the panel for a pick; in a computer-against-computer match the computer picks both
    // plays instead and nothing is shown.
    virtual void showPlaysUI() = 0;
    virtual void hidePlaysUI() = 0;
    virtual bool open() const = 0;
    // Play graphic i is shown (false for a graphic the panel does not have).
    virtual bool PlayGraphicShown(size_t i) const = 0;
    // Places the panel on its screen (two panels share one screen in a two-player match).
    virtual void PlaceAt(plat::Vector3 localPosition) = 0;

protected:
    ~PlayCallPanel() = default;
};

}  // namespace kestrune
