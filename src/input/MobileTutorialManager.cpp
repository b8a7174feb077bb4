/*
 * Keeps one saved on/off setting and the toggles that display it in step. A change on a toggle
 * runs the listener from AddToggle, which saves through showTutorial, and toggleTutorial then
 * reads the setting back and sets each live toggle to it.
 */
#include "input/MobileTutorialManager.h"

#include "platform/core/Engine.h"
#include "platform/core/Singleton.h"
#include "platform/ui/Toggle.h"

namespace kestrune {

void MobileTutorialManager::OnCreate() { plat::ClaimNewest(instance, this); }

void MobileTutorialManager::OnStart() { toggleTutorial(); }

void MobileTutorialManager::showTutorial(bool show) {
    plat::Settings& settings = engine().settings;
    settings.SetInt(kDisableKey, show ? 0 : 1);
    settings.Save();
    toggleTutorial();
}

void MobileTutorialManager::toggleTutorial() {
    const bool on = engine().settings.GetInt(kDisableKey, 0) == 0;
    // Set from code without telling the listeners, so no toggle writes the setting back.
    for (const plat::Ref<plat::Toggle>& t : tutorialToggles)
        if (t) t->SetIsOnWithoutNotify(on);
}

void MobileTutorialManager::AddToggle(plat::Toggle& toggle) {
    tutorialToggles.emplace_back(&toggle);
    // The listener tests this reference on each change, so a toggle that outlives the manager does
    // nothing.
    const plat::Ref<MobileTutorialManager> self(this);
    toggle.onValueChanged.AddListener([self](bool on) {
        if (self) self->showTutorial(on);
    });
}

}  // namespace kestrune
