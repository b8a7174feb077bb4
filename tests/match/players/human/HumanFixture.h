#pragma once
// The players' scene with what a human needs: the user manager and a scripted pad (which also
// types keys and touches), the touch recogniser and broadcast, the HUD with its receiver and
// hot-route buttons, and an announcer whose every list holds one line.
#include <gtest/gtest.h>

#include "data/AudioPool.h"
#include "controls/ControllerManagerGame.h"
#include "input/ControllerNotificationCenter.h"
#include "input/InputController.h"
#include "input/MobileControllerManager.h"
#include "input/UserManager.h"
#include "match/BallScript.h"
#include "ui/HotRouteScript.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/InputSystem.h"
#include "match/players/PlayersFixture.h"
#include "ui/AnnouncerScript.h"
#include "ui/MatchUIManager.h"

namespace kestrune::test {

class HumanScene : public PlayersScene {
public:
    HumanScene() {
        input = &t->Use<plat::InputSystem>();
        pad = input->AddScriptedDevice("pad");
        ControllerManagerGame::usingController = false;
        ControllerManagerGame::playSelectedWithCont = false;
        plat::Object* hud = t->CreateObject("HUD");
        users = hud->AddComponent<UserManager>();
        centre = hud->AddComponent<ControllerNotificationCenter>();
        mobile = hud->AddComponent<MobileControllerManager>();
        hud->AddComponent<InputController>();
        ui = hud->AddComponent<MatchUIManager>();
        ui->BuildDefaultWidgets();
        hot = t->CreateObject("Hot Routes", hud)->AddComponent<HotRouteScript>();
        hot->BuildDefaultWidgets();
        ui->hotRouteScript = hot;
        pool = t->CreateObject("Pool")->AddComponent<AudioPool>();
        announcer = t->CreateObject("Announcer")->AddComponent<AnnouncerScript>();
        announcer->audioPool = pool;
        source = announcer->object()->AddComponent<plat::AudioSource>();
        announcer->audioSource = source;
        for (int i = 0; i < AudioPool::kListCount; ++i) {
            const AudioPool::NamedList& l = AudioPool::Lists()[i];
            (pool->*(l.list)).push_back(plat::AudioClip::OfLength(l.name, 3.0));
        }
        match->announcerScript = announcer;
        match->matchUIManager = ui;
        players->matchUIManager = ui;
        players->mobileControllerManager = mobile;
        ball = t->CreateObject("Ball")->AddComponent<BallScript>();
        players->ballScript = ball;
        t->RunFrame();
        centre->SubscribeToControllerNotification(players);
        CreateTeams(0, 1);
    }

    // Joins the scripted pad as player one's user.
    void JoinPad() {
        pad->Next(1).Press(plat::PadControl::Action4);
        pad->Next(2).Release(plat::PadControl::Action4);
        t->RunFrames(3);
    }
    // What the announcer is saying ("" for nothing).
    std::string Saying() const { return source->isPlaying() ? source->clip->name : ""; }
    plat::Object* Body(PlayerAI& p) { return p.trans ? p.trans.get() : p.object(); }

    plat::InputSystem* input = nullptr;
    plat::ScriptedDevice* pad = nullptr;
    UserManager* users = nullptr;
    ControllerNotificationCenter* centre = nullptr;
    MobileControllerManager* mobile = nullptr;
    MatchUIManager* ui = nullptr;
    HotRouteScript* hot = nullptr;
    AudioPool* pool = nullptr;
    AnnouncerScript* announcer = nullptr;
    plat::AudioSource* source = nullptr;
    BallScript* ball = nullptr;
};

}  // namespace kestrune::test
