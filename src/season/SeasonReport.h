#pragma once
// A season as text or JSON for the headless season run: the slot, the standings, the bracket
// as far as it was played and the champion once the final is decided.
#include <array>
#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "season/SeasonStore.h"

namespace kestrune {

class FranchiseManager;

// The standings order: a selection sort of `order` by wins, then point margin (losses are not
// compared); equal teams keep the order the swaps leave them in.
std::array<int16_t, season::kTeams> StandingsOrder(std::array<int16_t, season::kTeams> order,
                                                   const std::array<int16_t, 2 * season::kTeams>& records,
                                                   const std::array<int16_t, season::kTeams>& margins);

// From the manager's memory after Init and the slot's keys.
nlohmann::json SeasonJson(FranchiseManager& fm);
std::string SeasonText(FranchiseManager& fm);

}  // namespace kestrune
