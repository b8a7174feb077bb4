#pragma once
// One row of the player statistics window: a roster row of the side the window shows, with
// the cells of a quarterback, an offensive or a defensive player.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace kestrune {

class TeamAttributes;
class TeamStats;

class PlayerStatLine : public plat::Component {
public:
    enum class playerType { quarterback = 0, offense = 1, defense = 2 };

    int playerIndex = 0;
    playerType statType = playerType::offense;
    std::vector<plat::Ref<plat::Text>> statTextFields;

    void SetStats();
    // The cells' texts for a row; cells the window lacks are simply not written.
    static std::vector<std::string> Cells(playerType type, const TeamAttributes& roster, const TeamStats& stats,
                                          int row);

    // Passer rating before rounding: each of its four terms clamped to 0..2.375; 0 without
    // attempts.
    static double PasserRating(int completions, int attempts, int yards, int touchdowns, int interceptions);
    static std::string CompletionPercentage(int completions, int attempts);
};

}  // namespace kestrune
