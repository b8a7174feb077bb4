#pragma once
// The depth chart: for each of 21 formations and each side, the eleven roster rows (0 to 52)
// that start, in the formation layout's slot order. Side one is the user's team (team 1), side
// two the other team; only side one is saved (SavedGameManager). Lives for the whole run.
//
// How the arrays are shared
// -------------------------
// Every starter array is a `DepthChart::StartersRef` (std::shared_ptr<std::array<int16_t, 11>>)
// that is created with the depth chart and never replaced. The play library's formation
// layouts bind these same pointers by copying them:
//
//     layout.userPlayers = DepthChart::self->singleBackPlayers;    // side one
//     layout.compPlayers = DepthChart::self->singleBackPlayersP2;  // side two
//
// and the substitution screen writes a start through the layout, `(*layout.userPlayers)[slot]
// = row`, which is a write into the depth chart. Everything here that changes a chart -- the
// defaults, a loaded save file, SetPlayersInOffForm/DefForm -- writes the eleven elements in
// place, so every holder keeps seeing one array and rebinding (Plays::SetPlayersInFormation)
// finds the same pointers again. Never assign a new pointer to one of these fields.
//
// The one exception is `kickRetOnsidePlayers` (and its P2 twin): no layout holds it, it has no
// defaults and stays empty (a null pointer) until a loaded file supplies one.
#include <array>
#include <cstdint>
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace kestrune {

class DepthChart : public plat::Component {
public:
    static constexpr int kSlots = 11;
    static constexpr int kRosterRows = 53;
    static constexpr int kFormations = 21;

    using Starters = std::array<int16_t, kSlots>;
    using StartersRef = std::shared_ptr<Starters>;

    // The live depth chart; the first one created wins and later copies destroy their object.
    static inline plat::Ref<DepthChart> self;

    // Side one, in declaration order (the order of the save file's members).
    StartersRef singleBackPlayers = NewStarters();
    StartersRef shotgunPlayers = NewStarters();
    StartersRef spreadPlayers = NewStarters();
    StartersRef iFormPlayers = NewStarters();
    StartersRef splitBackPlayers = NewStarters();
    StartersRef tripsPlayers = NewStarters();
    StartersRef goallinePlayers = NewStarters();
    StartersRef fieldGoalPlayers = NewStarters();
    StartersRef puntPlayers = NewStarters();
    StartersRef fgBlockPlayers = NewStarters();
    StartersRef puntRetPlayers = NewStarters();
    StartersRef kickoffPlayers = NewStarters();
    StartersRef kickRetPlayers = NewStarters();
    StartersRef kickRetOnsidePlayers;  // empty until a loaded file supplies one
    StartersRef threeFourPlayers = NewStarters();
    StartersRef fourThreePlayers = NewStarters();
    StartersRef nicklePlayers = NewStarters();
    StartersRef dimePlayers = NewStarters();
    StartersRef fourFourPlayers = NewStarters();
    StartersRef fiveThreePlayers = NewStarters();
    StartersRef sixTwoPlayers = NewStarters();

    // Side two, same order.
    StartersRef singleBackPlayersP2 = NewStarters();
    StartersRef shotgunPlayersP2 = NewStarters();
    StartersRef spreadPlayersP2 = NewStarters();
    StartersRef iFormPlayersP2 = NewStarters();
    StartersRef splitBackPlayersP2 = NewStarters();
    StartersRef tripsPlayersP2 = NewStarters();
    StartersRef goallinePlayersP2 = NewStarters();
    StartersRef fieldGoalPlayersP2 = NewStarters();
    StartersRef puntPlayersP2 = NewStarters();
    StartersRef fgBlockPlayersP2 = NewStarters();
    StartersRef puntRetPlayersP2 = NewStarters();
    StartersRef kickoffPlayersP2 = NewStarters();
    StartersRef kickRetPlayersP2 = NewStarters();
    StartersRef kickRetOnsidePlayersP2;
    StartersRef threeFourPlayersP2 = NewStarters();
    StartersRef fourThreePlayersP2 = NewStarters();
    StartersRef nicklePlayersP2 = NewStarters();
    StartersRef dimePlayersP2 = NewStarters();
    StartersRef fourFourPlayersP2 = NewStarters();
    StartersRef fiveThreePlayersP2 = NewStarters();
    StartersRef sixTwoPlayersP2 = NewStarters();

    // One formation's arrays of both sides and its default starters (null: none).
    struct Formation {
        const char* name;  // side one's field name; side two's adds "P2"
        StartersRef DepthChart::*sideOne;
        StartersRef DepthChart::*sideTwo;
        const Starters* defaults;
    };
    // The 21 formations in declaration order.
    static const std::array<Formation, kFormations>& Formations();

    void OnCreate() override;

    // Writes the default starters into the 20 arrays of side one (userTeam) or side two, in
    // place; kickRetOnsidePlayers keeps what it holds.
    void SetDefaultPlayers(bool userTeam);
    // Writes p into the array of page formIndex (0 to 6) of the offensive or defensive
    // playbook: side one's array when userTeam, else side two's. False for another index.
    bool SetPlayersInOffForm(bool userTeam, int formIndex, const Starters& p);
    bool SetPlayersInDefForm(bool userTeam, int formIndex, const Starters& p);

private:
    static StartersRef NewStarters() { return std::make_shared<Starters>(); }
};

}  // namespace kestrune
