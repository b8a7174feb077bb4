/*
 * Builds the whole match in the constructor and then lets a case drive it in stages. CreateTeams
 * fills the players from two team indexes, SetUpPlay lays them out for one offensive and one
 * defensive play, and Snap makes the play live. SetUpPlay reads both sides' team attributes, so
 * CreateTeams has to come first. A case may stop after any stage and set the rest by hand. The
 * stages share their state through the managers, which are open to the case as plain pointers.
 */
#pragma once
// A match scene with just what the players need, built in code: the content registry, the
// match record, the mod root with its uniform chooser, the id table, the match's managers, the
// 22 players and both sidelines. One physics step per frame (the clock advances 0.02 s a frame).
// SetUpPlay places and prepares the 22 for a snap the way the play set-up does.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "data/ContentBootstrap.h"
#include "data/DepthChart.h"
#include "data/ModManager.h"
#include "data/PersistentData.h"
#include "data/PlayDataDef.h"
#include "data/PlayDataOff.h"
#include "data/Plays.h"
#include "data/TeamAttributes.h"
#include "match/FatigueManager.h"
#include "match/MatchManager.h"
#include "match/MatchStatsManager.h"
#include "match/PlayManager.h"
#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/MeshRenderer.h"
#include "match/players/HashIDs.h"
#include "match/players/PlayerAI.h"
#include "match/players/TeamAttributesTransfer.h"
#include "match/players/PlayerBuilder.h"
#include "match/players/PlayersManager.h"
#include "match/players/SidelineManager.h"
#include "support/TestEngine.h"

namespace kestrune::test {

class PlayersScene {
public:
    // `seed` goes to the test engine, and `extras` is passed to both sidelines alike.
    explicit PlayersScene(uint64_t seed = 1, int extras = 12) : t(seed) {
        t->SetClock(std::make_unique<plat::VirtualClock>(0.02));
        t->Use<plat::PhysicsWorld>();
        content = ContentBootstrap::Ensure(*t);
        record = t->CreateObject("Record")->AddComponent<PersistentData>();
        mods = ModManager::Create(*t);
        chart = t->CreateObject("DepthChart")->AddComponent<DepthChart>();
        plays = t->CreateObject("Plays")->AddComponent<Plays>();
        plat::Object* m = t->CreateObject("Match");
        ids = m->AddComponent<HashIDs>();
        players = m->AddComponent<PlayersManager>();
        match = m->AddComponent<MatchManager>();
        play = m->AddComponent<PlayManager>();
        stats = m->AddComponent<MatchStatsManager>();
        fatigue = m->AddComponent<FatigueManager>();
        // These links are made by hand and before the first frame, so the start callbacks that run
        // in it find the managers connected.
        match->hash = ids;
        match->playersManager = players;
        match->playManager = play;
        match->matchStatsManager = stats;
        controller = PlayerBuilder::LoadController(t->files);
        PlayerBuilder::BuildTeams(*t, *players, controller);
        players->homeSideline = PlayerBuilder::BuildSideline(*t, "Home Sideline", extras);
        players->awaySideline = PlayerBuilder::BuildSideline(*t, "Away Sideline", extras);
        PlayerBuilder::WireSharedArt(*players, *content);
        plat::Object* circle = t->CreateObject("Pass Circle");
        circle->AddComponent<plat::MeshRenderer>();
        players->passCircle = circle;
        players->passCircleTrans = circle;
        t->RunFrame();  // creation and start callbacks
    }

    // Returns the player now in that slot of the user's list. The slot is not checked and must lie
    // between 0 and kSlots - 1.
    PlayerAI& User(int slot) { return *players->curUserScriptRef[slot]; }
    PlayerAI& Comp(int slot) { return *players->curCompScriptRef[slot]; }

    // Creates both teams as the match start does.
    void CreateTeams(int userTeam, int compTeam) {
        match->userTeamIndex = userTeam;
        match->compTeamIndex = compTeam;
        // Side 1 is the user's team and side 2 the computer's.
        players->CreateTeamPlayers(1, userTeam);
        players->CreateTeamPlayers(2, compTeam);
    }

    // Lays out `off` against `def` with the user's side attacking or defending: roster rows
    // from the layouts' depth-chart arrays, spots, pre-snap reset and assignment decoding.
    void SetUpPlay(const PlayDataOff& off, const PlayDataDef& def, bool userOnOffense, bool flip) {
        match->SetCurrentMatchState(userOnOffense ? MatchManager::MatchState::userOnOffense
                                                  : MatchManager::MatchState::userOnDefense);
        static constexpr PlayType kTypes[] = {PlayType::Run, PlayType::Run, PlayType::Pass,
                                              PlayType::FG, PlayType::Punt, PlayType::Kickoff};
        const int code = off.GetPlayType();
        // Codes 1 to 5 pick their entry, for example 2 gives a pass and 4 a punt. Any other code
        // falls back to entry 0, a run, so the table is never read out of range.
        play->playType = kTypes[code >= 1 && code <= 5 ? code : 0];
        const int f = flip ? -1 : 1;
        FormationPositions* offForm = off.GetFormation();
        FormationPositions* defForm = def.GetFormation();
        // References, not copies: from here on the code speaks of offense and defense, whichever
        // side the user has.
        auto& offList = userOnOffense ? players->curUserScriptRef : players->curCompScriptRef;
        auto& defList = userOnOffense ? players->curCompScriptRef : players->curUserScriptRef;
        TeamAttributes& offTeam = userOnOffense ? *players->userTeamAtt : *players->compTeamAtt;
        TeamAttributes& defTeam = userOnOffense ? *players->compTeamAtt : *players->userTeamAtt;
        for (int i = 0; i < PlayersManager::kSlots; ++i) {
            PlayerAI& o = *offList[i];
            PlayerAI& d = *defList[i];
            TransferAttributes(offTeam, (*offForm->GetPlayers(userOnOffense))[i], o);
            TransferAttributes(defTeam, (*defForm->GetPlayers(!userOnOffense))[i], d);
            o.object()->SetActive(true);
            d.object()->SetActive(true);
            // Layout units are halved and only x is mirrored by a flip. With the ball on 20 and no
            // hash offset, a flipped spot at x 4, z -1 lands at x -2 and z 20 - 0.5 - 0.3 = 19.2.
            o.trans->SetPosition({f * (*offForm->xLocations)[i] * 0.5f + match->ballOnHash, 0.0f,
                                  match->ballOn + (*offForm->zLocations)[i] * 0.5f - 0.3f});
            o.trans->SetRotation(plat::Quaternion::Euler(0, 0, 0));
            // The defense lines up 0.4 past the ball, and its depth stops at 52.5. With the ball
            // on 45, a spot at z 20 would come to 55.4 and is pulled in to 52.5.
            d.trans->SetPosition({f * (*defForm->xLocations)[i] * 0.5f + match->ballOnHash, 0.0f,
                                  std::min((*defForm->zLocations)[i] * 0.5f + match->ballOn + 0.4f, 52.5f)});
            d.trans->SetRotation(plat::Quaternion::Euler(0, 180, 0));
        }
        // Placing, play info and assignments run as separate passes, so by the time any assignment
        // is decoded all 22 players stand on their spots and know their stance. Merging the loops
        // would let early slots see unprepared players.
        for (int i = 0; i < PlayersManager::kSlots; ++i) {
            offList[i]->SetPlayInfo((*offForm->stances)[i], code);
            defList[i]->SetPlayInfo((*defForm->stances)[i], code);
        }
        for (int i = 0; i < PlayersManager::kSlots; ++i) {
            offList[i]->SetupOffPlay(off.GetRoute(i), f, i);
            defList[i]->SetupDefPlay(def.GetRoute(i), f, i);
        }
    }

    void Snap() {
        // The manager's flag goes first, so the play already counts as live when each player is
        // told.
        play->playActive = true;
        for (int i = 0; i < PlayersManager::kSlots; ++i) {
            User(i).setPlayActive(true);
            Comp(i).setPlayActive(true);
        }
    }

    // Declared first and so destroyed last, after the controller handle below. The raw pointers
    // that follow own nothing and are valid only as long as this engine keeps its objects.
    TestEngine t;
    ContentBootstrap* content = nullptr;
    PersistentData* record = nullptr;
    ModManager* mods = nullptr;
    DepthChart* chart = nullptr;
    Plays* plays = nullptr;
    HashIDs* ids = nullptr;
    PlayersManager* players = nullptr;
    MatchManager* match = nullptr;
    PlayManager* play = nullptr;
    MatchStatsManager* stats = nullptr;
    FatigueManager* fatigue = nullptr;
    std::shared_ptr<const plat::AnimatorController> controller;
};

inline int Hash(const char* name) { return plat::Animator::StringToHash(name); }

}  // namespace kestrune::test
