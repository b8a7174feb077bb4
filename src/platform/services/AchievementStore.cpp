/*
 * Tags the component's object on creation and later finds it by that tag, passing over tagged
 * objects without the component.
 */
#include "platform/services/AchievementStore.h"

#include "platform/core/Engine.h"

namespace kestrune::plat {

AchievementStore* AchievementStore::Find(const Engine& engine) {
    for (Object* o : engine.FindObjectsWithTag(kTag))
        if (auto* store = o->GetComponent<AchievementStore>()) return store;
    return nullptr;
}

void AchievementStore::OnCreate() { object()->tag = kTag; }

}  // namespace kestrune::plat
