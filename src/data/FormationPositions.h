#pragma once
// One formation layout: for the eleven slots of a side, the spot relative to the ball, the
// stance, the role, the stick order of the substitution screen and the two sides' starters.
// Arrays are held by handle: the setters keep the array they are given, and the starter arrays
// are the depth chart's own, so a substitution written through a layout is one the depth chart
// sees, and the reverse.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/Position.h"

namespace kestrune {

class FormationPositions {
public:
    using ShortArray = std::shared_ptr<std::vector<int16_t>>;
    using PositionArray = std::shared_ptr<std::vector<Position>>;
    // Eleven roster rows in slot order: the depth chart's own array (DepthChart::StartersRef).
    using StarterRows = std::shared_ptr<std::array<int16_t, 11>>;

    FormationPositions() = default;
    explicit FormationPositions(std::string pc);
    virtual ~FormationPositions() = default;
    FormationPositions(const FormationPositions&) = default;
    FormationPositions& operator=(const FormationPositions&) = default;

    ShortArray xLocations;   // half units from the ball, + toward the offence's right
    ShortArray zLocations;   // half units from the line of scrimmage
    ShortArray stances;
    PositionArray positions;
    std::optional<std::string> playerConfig;  // personnel text for the HUD; none on most layouts
    ShortArray indexOrder;
    StarterRows userPlayers;  // side one
    StarterRows compPlayers;  // side two

    void SetXLocations(ShortArray a) { xLocations = std::move(a); }
    void SetZLocations(ShortArray a) { zLocations = std::move(a); }
    void SetStances(ShortArray a) { stances = std::move(a); }
    void SetUserPlayers(StarterRows a) { userPlayers = std::move(a); }
    void SetCompPlayers(StarterRows a) { compPlayers = std::move(a); }
    void SetPositions(PositionArray a) { positions = std::move(a); }
    void SetIndexOrder(ShortArray a) { indexOrder = std::move(a); }

    const ShortArray& GetXLocations() const { return xLocations; }
    const ShortArray& GetZLocations() const { return zLocations; }
    const ShortArray& GetStances() const { return stances; }
    const StarterRows& GetUserPlayers() const { return userPlayers; }
    const StarterRows& GetCompPlayers() const { return compPlayers; }
    const PositionArray& GetPositions() const { return positions; }
    Position GetPositions(int index) const { return positions->at(index); }
    const ShortArray& GetIndexOrder() const { return indexOrder; }
    const std::optional<std::string>& GetPlayerConfig() const { return playerConfig; }
    // Side one's starters when true, side two's otherwise.
    const StarterRows& GetPlayers(bool isPlayerOne) const { return isPlayerOne ? userPlayers : compPlayers; }
};

}  // namespace kestrune
