#include "ui/MatchUIManager.h"

#include <cmath>

#include "match/MatchManager.h"
#include "match/PlayManager.h"
#include "platform/core/Engine.h"
#include "match/HotRouteScript.h"
#include "platform/core/Singleton.h"
#include "ui/PlaybookManager.h"
#include "ui/GUIManager.h"
#include "ui/NumberText.h"

namespace kestrune {

void AudibleScript::ShowAudibleBtn() {
    if (audibleBtn) audibleBtn->SetActive(true);
}

void AudibleScript::HideAudibleBtn() {
    if (audibleBtn) audibleBtn->SetActive(false);
}

void AudibleScript::OnStart() { HideAudibleBtn(); }

void AudibleScript::ShowAudibles() {
    MatchManager* mm = MatchManager::instance.get();
    const bool userOnOffense = !mm || mm->IsUserOnOffense();
    PlaybookManager* panel = userOnOffense ? playbook.get() : playbookP2.get();
    if (!panel && mm) panel = userOnOffense ? mm->playsSelection.get() : mm->playsSelectionP2.get();
    if (panel) {
        panel->HideFlipBtns();
        if (panel->topSection) panel->topSection->SetActive(false);
        if (panel->bottomSection) panel->bottomSection->SetActive(false);
        if (panel->playbookBG) panel->playbookBG->SetActive(true);
        panel->audible = true;
    }
    HideAudibleBtn();
    MatchUIManager* hud = MatchUIManager::instance.get();
    if (hud && hud->hotRouteScript) hud->hotRouteScript->HideHotRouteBtn();
    if (hud) hud->HideSnapButton();
}

void AudibleScript::AllowSnap() {
    if (MatchManager* mm = MatchManager::instance.get()) mm->allowSnap = true;
}

void AudibleScript::DisallowSnap() {
    if (MatchManager* mm = MatchManager::instance.get()) mm->allowSnap = false;
}

void MatchUIManager::OnCreate() { plat::ClaimFirst(instance, this); }

void MatchUIManager::BuildDefaultWidgets() {
    plat::Engine& e = engine();
    auto hidden = [&](const char* name, plat::Object* parent) {
        plat::Object* o = e.CreateObject(name, parent);
        o->SetActive(false);
        return o;
    };
    if (!nameHolder) nameHolder = e.CreateObject("nameHolder", object());
    if (!nameHolderP2) nameHolderP2 = e.CreateObject("nameHolderP2", object());
    if (!playerTxt) playerTxt = e.CreateObject("playerTxt", nameHolder.get())->AddComponent<plat::Text>();
    if (!playerTxtP2) playerTxtP2 = e.CreateObject("playerTxtP2", nameHolderP2.get())->AddComponent<plat::Text>();
    if (!ins1) ins1 = hidden("ins1", object());
    for (size_t i = 0; i < receiverButtons.size(); ++i) {
        if (receiverButtons[i]) continue;
        const std::string name = TextAndNumber("receiverButton", i);
        plat::Object* b = hidden(name.c_str(), object());
        receiverButtons[i] = b->AddComponent<ReceiverButton>();
        receiverButtons[i]->trans = b;
    }
    if (!audibleSelection) {
        plat::Object* a = e.CreateObject("audibleSelection", object());
        audibleSelection = a->AddComponent<AudibleScript>();
        audibleSelection->audibleBtn = hidden("audibleBtn", a);
    }
    if (!snapButton) snapButton = hidden("snapButton", object());
    if (!hotRouteButton) hotRouteButton = hidden("hotRouteButton", object());
}

void MatchUIManager::ShowSnapButton() {
    if (snapButton) snapButton->SetActive(true);
}

void MatchUIManager::HideSnapButton() {
    if (snapButton) snapButton->SetActive(false);
}

void MatchUIManager::SetRecieverButtons(bool active) {
    for (auto& b : receiverButtons)
        if (b) b->object()->SetActive(active);
}

void MatchUIManager::HideOnScreenButtons() {
    if (audibleSelection) audibleSelection->HideAudibleBtn();
    if (hotRouteButton) hotRouteButton->SetActive(false);
    SetRecieverButtons(false);
    HideSnapButton();
}

std::string MatchUIManager::ClockText(int minutes, int seconds) {
    if (minutes <= 0 && seconds <= 0) return "0:00";
    std::string text = std::to_string(minutes);
    text += seconds <= 9 ? ":0" : ":";
    text += std::to_string(seconds);
    return text;
}

void MatchUIManager::RunClock(float clockTimer) {
    MatchManager* mm = matchManager ? matchManager.get() : MatchManager::instance.get();
    if (!mm) return;
    PlayManager* pm = playManager ? playManager.get() : mm->playManager.get();
    const bool playActive = pm && pm->playActive;

    const int remaining = mm->gameLength - static_cast<int>(std::ceil(clockTimer));
    // The clock runs on after a running-clock play until the shown time has fallen more than
    // ten seconds below its value at the end of the play.
    if (!playActive && mm->endOfPlayTimer > remaining + 10) mm->runClock = false;

    const int seconds = remaining % 60;
    const int minutes = (remaining / 60) % 60;
    displaySeconds = static_cast<float>(seconds);
    displayMinutes = static_cast<float>(minutes);

    if ((mm->quarter == 2 || mm->quarter == 4) && !twoMinWarnDone && remaining == 120) {
        twoMinWarnDone = true;
        if (playActive) mm->stopClockAfterPlay = true;
        else mm->runClock = false;
    }

    if (GUIManager* gui = GUIManager::self.get(); gui && gui->clockTxt)
        gui->clockTxt->text = ClockText(minutes, seconds);
}

}  // namespace kestrune
