#include "ui/PlaybookManager.h"

#include <string>

#include "platform/core/Engine.h"

namespace kestrune {

void PlaybookManager::BuildDefaultWidgets() {
    plat::Engine& e = engine();
    if (!playsBG) {
        playsBG = e.CreateObject("playsBG", object());
        playsBG->SetActive(false);
    }
    if (!flipButtons) flipButtons = e.CreateObject("flipButtons", playsBG.get());
    if (offPlayGraphics.empty())
        for (int i = 0; i < 9; ++i)
            offPlayGraphics.push_back(e.CreateObject("offPlayGraphic" + std::to_string(i), playsBG.get()));
    if (!teamLogo) teamLogo = e.CreateObject("teamLogo", playsBG.get())->AddComponent<plat::Image>();
    if (!teamName) teamName = e.CreateObject("teamName", playsBG.get())->AddComponent<plat::Text>();
}

void PlaybookManager::init(int forPlayer) {
    player = forPlayer;
    playFlipped = false;
    audible = false;
    page = kDefaultPage;
}

void PlaybookManager::ShowFlipBtns(bool show) {
    if (flipButtons) flipButtons->SetActive(show);
}

void PlaybookManager::SetToOffense() {
    onOffense = true;
    page = kDefaultPage;
    ShowFlipBtns(true);
}

void PlaybookManager::SetToDefense() {
    onOffense = false;
    page = kDefaultPage;
    ShowFlipBtns(false);
}

void PlaybookManager::ForceKickoffPlays() {
    onOffense = true;
    page = kKickPage;
    playFlipped = false;
    ShowFlipBtns(false);
}

void PlaybookManager::ForceKickReturnPlays() {
    onOffense = false;
    page = kKickPage;
    playFlipped = false;
    ShowFlipBtns(false);
}

void PlaybookManager::ForceOffFormation(int i) {
    playFlipped = false;
    page = i;
    ShowFlipBtns(i != kSpecialTeamsPage);
}

void PlaybookManager::ForceDefFormation(int i) {
    playFlipped = false;
    page = i;
    ShowFlipBtns(false);
}

void PlaybookManager::HideFlipBtns() { ShowFlipBtns(false); }

void PlaybookManager::showPlaysUI() {
    if (playsBG) playsBG->SetActive(true);
}

void PlaybookManager::hidePlaysUI() {
    if (playsBG) playsBG->SetActive(false);
}

bool PlaybookManager::PlayGraphicShown(size_t i) const {
    return i < offPlayGraphics.size() && offPlayGraphics[i] && offPlayGraphics[i]->activeSelf();
}

}  // namespace kestrune
