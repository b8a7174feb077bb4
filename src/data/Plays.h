#pragma once
// The play library: every formation layout, offensive and defensive play, situation list,
// formation page and playbook, built once when the first library is created and kept for the
// whole run. Readers use the fields directly; plays and pages are compared by identity.
#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <vector>

#include "data/FormationData.h"
#include "data/FormationPositions.h"
#include "data/FormationPositionsDef.h"
#include "data/PlayDataDef.h"
#include "data/PlayDataOff.h"
#include "data/RouteData.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace kestrune {

class DepthChart;

class Plays : public plat::Component {
public:
    // The one library; a later copy destroys its own object and builds nothing.
    static inline plat::Ref<Plays> self;

    // Offensive layouts.
    FormationPositions goalLineForm, splitBackForm, iFormForm, singleBackForm, shotgunForm, tripsForm,
        spreadForm, fieldGoalForm, puntForm, kickoffForm, onsideKickForm;
    // Defensive layouts.
    FormationPositionsDef fgBlockForm, puntRetForm, kickRetForm, kickRetOnsideForm, sixTwoForm, fiveThreeForm,
        fourFourForm, fourThreeForm, threeFourForm, nickleForm, dimeForm;

    // Offensive plays.
    PlayDataOff gln_misdirection, gln_RBToss, gln_FBSmash, gln_dive;
    PlayDataOff gln_corners, gln_PASeam, gln_PABootOption, gln_splits;
    PlayDataOff ifo_pitchStrong, ifo_endAround, ifo_RBLead, ifo_tossWeak;
    PlayDataOff ifo_RBScreen, ifo_PAIns, ifo_TEUnder, ifo_deuce;
    PlayDataOff splt_crossToss, splt_offTackleLead, splt_tossCounter, splt_trap;
    PlayDataOff splt_PASwitch, splt_TEScreen, splt_RBCross, splt_clearFlat;
    PlayDataOff sb_tailIso, sb_quickToss, sb_slotReverse, sb_weakDive;
    PlayDataOff sb_shortOuts, sb_PAFloodFake, sb_overload, sb_switch;
    PlayDataOff sho_quickFlip, sho_RBPunch, sho_flyAway, sho_phoenix;
    PlayDataOff sho_floodRight, sho_clearUnder, sho_xShadow, sho_straddle;
    PlayDataOff tri_slotReverse, tri_tripsToss, tri_ZScreen, tri_slants;
    PlayDataOff tri_yUnder, tri_fakeReverse, tri_deepCross, tri_firebird;
    PlayDataOff spr_slotShuffle, spr_crossRight, spr_WRScreen, spr_insideOut;
    PlayDataOff spr_fakeShuffleFlats, spr_swingOuts, spr_seamAttack, spr_rewind;
    PlayDataOff spc_fieldGoal, spc_puntProtect, spc_puntRight, spc_puntLeft;
    PlayDataOff spc_kickoffMid, spc_kickoffRight, spc_kickoffLeft, spc_onsideKick;

    // Defensive plays.
    PlayDataDef sixTwo_baseMan, sixTwo_flatsCover, sixTwo_splitfire, sixTwo_wired;
    PlayDataDef sixTwo_slash, sixTwo_stuntRush, sixTwo_flipSwitch, sixTwo_centerStuff;
    PlayDataDef fiveThree_baseMan, fiveThree_outsideGaps, fiveThree_pinch, fiveThree_midCover;
    PlayDataDef fiveThree_shortCover, fiveThree_zoneGamble, fiveThree_stuntSpike, fiveThree_rockSlide;
    PlayDataDef fourFour_baseMan, fourFour_zoneSpike, fourFour_avalanche, fourFour_flatFire;
    PlayDataDef fourFour_flare, fourFour_flip, fourFour_outsideDice, fourFour_cannonball;
    PlayDataDef fourThree_baseMan, fourThree_weakBlitz, fourThree_safeZone, fourThree_pressFlat;
    PlayDataDef fourThree_pushStrong, fourThree_cornerSlide, fourThree_zoneFlood, fourThree_thunder;
    PlayDataDef threeFour_baseMan, threeFour_shortCover4, threeFour_counterBlitz, threeFour_corkscrew;
    PlayDataDef threeFour_cornerSweep, threeFour_safetyDrive, threeFour_zoneBlitz, threeFour_barrier;
    PlayDataDef nickle_baseMan, nickle_backslide, nickle_midCover, nickle_safetySqueeze;
    PlayDataDef nickle_deepCover, nickle_splitsaw, nickle_blink, nickel_gapFire;
    PlayDataDef dime_baseMan, dime_flatsCover, dime_foil, dime_grind;
    PlayDataDef dime_doubleOuts, dime_doubleDeep, dime_deepZones, dime_balance;
    PlayDataDef dspc_fgBlock, dspc_puntBlock, dspc_puntReturnLeft, dspc_puntReturnRight;
    PlayDataDef dspc_kickRetLeft, dspc_kickRetMid, dspc_kickRetRight, dspc_kickRetPinch;
    PlayDataDef dspc_kickRetOnside;

    // Situation lists for the computer's play-calling.
    std::vector<PlayDataOff*> off_goal, off_shortPass, off_shortRun, off_midPass, off_midRun, off_long, off_bomb;
    std::vector<PlayDataDef*> def_goal, def_shortPass, def_shortRun, def_midPass, def_midRun, def_long,
        def_prevent;

    // Offensive pages.
    FormationData goalLinePlays, iFormPlays, splitBackPlays, singleBackPlays, shotgunPlays, tripsPlays,
        spreadPlays, specialOffPlays, kickoffPlays, fgPlays, puntPlays, onsideKickPlays;
    // Defensive pages.
    FormationData sixTwoPlays, fiveThreePlays, fourFourPlays, fourThreePlays, threeFourPlays, nicklePlays,
        dimePlays, specialDefPlays, kickReturnPlays, fgBlockPlays, puntRetPlays, onsideKickRetPlays;

    // Playbooks; the P1 and P2 lists of a kind are separate lists of the same pages.
    std::vector<FormationData*> offPlaybookP1, offPlaybookP2;
    std::vector<FormationData*> defPlaybookP1, defPlaybookP2;
    std::vector<FormationData*> spcPlaybookP1, spcPlaybookP2;

    void OnCreate() override;

    // The builders, called in this order by the creation of the first library.
    void SetFormations();
    void SetOffPlays();
    void SetDefPlays();
    void SetPlaybooks();
    // Binds side one's starters of every layout again to the depth chart's current arrays (after a
    // season's depth chart has been loaded); side two keeps its bindings.
    void SetPlayersInFormation();

private:
    struct Binding {
        FormationPositions* layout;
        FormationPositions::StarterRows* user;
        FormationPositions::StarterRows* comp;
    };
    std::array<Binding, 22> Bindings(DepthChart& chart);
    // One shared record per distinct array.
    const RouteData* Route(const std::vector<int16_t>& points);

    std::deque<RouteData> routeRecords_;
    std::map<std::vector<int16_t>, const RouteData*> routeIndex_;
};

}  // namespace kestrune
