/*
 * Keeps a static list of gamepad hints and switches their objects on or off together. Each hint
 * adds itself when it starts and only then checks the pad states, so one that hides itself can
 * still be shown by a later EnableAll.
 */
#include "input/ContollerButtonManager.h"

#include <algorithm>

#include "input/PadMode.h"
#include "platform/core/Object.h"

namespace kestrune {

void ContollerButtonManager::DropDead() {
    std::erase_if(controllerButtons, [](const plat::Ref<ContollerButtonManager>& c) { return !c; });
}

void ContollerButtonManager::AddToList(ContollerButtonManager* c) {
    // Dropping stale entries here keeps the list from growing with every scene load.
    DropDead();
    controllerButtons.emplace_back(c);
}

void ContollerButtonManager::EnableAll() {
    DropDead();
    // Walking by index stays valid if SetActive leads to another hint's start, which appends to
    // this list.
    for (size_t i = 0; i < controllerButtons.size(); ++i)
        if (ContollerButtonManager* c = controllerButtons[i].get()) c->object()->SetActive(true);
}

void ContollerButtonManager::DisableAll() {
    DropDead();
    for (size_t i = 0; i < controllerButtons.size(); ++i)
        if (ContollerButtonManager* c = controllerButtons[i].get()) c->object()->SetActive(false);
}

void ContollerButtonManager::OnStart() {
    AddToList(this);
    // A missing pad state never hides the hint; only an existing one outside controller mode does.
    const bool matchWithoutPad = MatchPadState::self && !MatchPadState::usingController;
    const bool titleWithoutPad =
        TitlePadState::self && !TitlePadState::self->usingController;
    if (matchWithoutPad || titleWithoutPad) object()->SetActive(false);
}

}  // namespace kestrune
