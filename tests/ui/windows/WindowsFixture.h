#pragma once
// The match scene of the HUD tests with what the windows reach besides: the keyboard, an
// announcer with its sound source, the stadium's sound, the depth chart and a record with team
// names. Keys and clicks go through the real input and widget paths.
#include <string>

#include "data/DepthChart.h"
#include "data/StadiumManager.h"
#include "match/MatchFixture.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/UiTest.h"
#include "ui/AnnouncerScript.h"
#include "ui/PauseController.h"

namespace kestrune::test {

class WindowsFixture : public MatchFixture {
protected:
    explicit WindowsFixture(QuickMatchType kind = QuickMatchType::PlayerVsAI) : MatchFixture(kind) {
        record->homeTeamCity = "Portland";
        record->homeTeamName = "Foxhounds";
        record->homeTeamAbbrev = "POR";
        record->awayTeamCity = "Sacramento";
        record->awayTeamName = "Sluicemen";
        record->awayTeamAbbrev = "SAC";
        plat::Object* a = t->CreateObject("Announcer");
        announcer = a->AddComponent<AnnouncerScript>();
        announcer->audioSource = a->AddComponent<plat::AudioSource>();
        mm->announcerScript = announcer;
        plat::Object* s = t->CreateObject("Stadium");
        stadium = s->AddComponent<StadiumManager>();
        stadium->audioSrc = s->AddComponent<plat::AudioSource>();
        stadium->audioSrc->clip = plat::AudioClip::OfLength("crowd", 30.0, 22050);
        stadium->audioSrc->SetLoop(true);
        depth = t->CreateObject("DepthChart")->AddComponent<DepthChart>();
        t->RunFrame();
    }

    plat::InputSystem& input() { return t->Use<plat::InputSystem>(); }
    // A key pressed for one frame.
    void Key(plat::Key k) {
        input().keyboard().Press(k);
        t->RunFrame();
        input().keyboard().Release(k);
        t->RunFrame();
    }
    // A tap through hit testing, so a control covered by another widget fails.
    void Tap(const std::string& name) {
        EXPECT_EQ(plat::UiTest::Tap(*t, name), plat::ClickResult::Clicked) << name;
        t->RunFrame();
    }
    void RunRealSeconds(double s) { t->RunFrames(static_cast<int>(s * 60.0)); }
    float timeScale() { return t->time.timeScale; }

    // A fresh HUD, set up from the stored settings as they stand now.
    void RebuildHud() {
        t->Destroy(gui->object());
        t->RunFrame();
        gui = t->CreateObject("GUI")->AddComponent<GUIManager>();
        gui->BuildDefaultWidgets();
        t->RunFrame();
    }

    AnnouncerScript* announcer = nullptr;
    StadiumManager* stadium = nullptr;
    DepthChart* depth = nullptr;
};

}  // namespace kestrune::test
