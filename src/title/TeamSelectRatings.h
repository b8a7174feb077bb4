#pragma once
// A rating of the two team pickers: a row of dots and the number, for the home and the away
// side. Each picker shows four (overall, offence, defence, special teams).
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace kestrune {

class TeamSelectRatings : public plat::Component {
public:
    std::vector<plat::Ref<plat::Image>> homeRating;
    std::vector<plat::Ref<plat::Image>> awayRating;
    plat::Ref<plat::Text> homeValue;
    plat::Ref<plat::Text> awayValue;

    void SetHomeRating(int16_t rating);
    void SetAwayRating(int16_t rating);
    // floor((rating - 69) / 5): 74 gives one dot, 73 none, below 69 a negative count (none shown).
    static int ConvertToDots(int16_t rating);

private:
    static void Show(const std::vector<plat::Ref<plat::Image>>& dots, const plat::Ref<plat::Text>& value,
                     int16_t rating);
};

}  // namespace kestrune
