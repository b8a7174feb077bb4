/*
 * Turns a rating into a row of lit dots and a number, with one routine serving both sides.
 */
#include "title/TeamSelectRatings.h"

#include <cmath>
#include <string>

namespace kestrune {

int TeamSelectRatings::ConvertToDots(int16_t rating) {
    const auto above = static_cast<int16_t>(rating - 69);
    return static_cast<int>(std::floor(static_cast<float>(above) / 5.0f));
}

void TeamSelectRatings::SetHomeRating(int16_t rating) { Show(homeRating, homeValue, rating); }

void TeamSelectRatings::SetAwayRating(int16_t rating) { Show(awayRating, awayValue, rating); }

void TeamSelectRatings::Show(const std::vector<plat::Ref<plat::Image>>& dots, const plat::Ref<plat::Text>& value,
                             int16_t rating) {
    // Dots beyond the widget's images are not shown: the number says the rest.
    const int shown = ConvertToDots(rating);
    // Compared as int because the count can be negative: 68 gives -1, which lights nothing,
    // whereas an unsigned comparison would light the whole row. A rating of 84 lights three.
    for (size_t i = 0; i < dots.size(); ++i)
        if (dots[i]) dots[i]->SetEnabled(static_cast<int>(i) < shown);
    if (value) value->text = std::to_string(rating);
}

}  // namespace kestrune
