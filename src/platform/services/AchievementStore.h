#pragma once
// The game store's achievement service, on platforms that have a store. It is a component on
// an object tagged kTag (it tags its object itself when created), which the game finds by that
// tag; where no such object exists there is no store, and achievements live in the stored
// settings only. The desktop has no store.
#include <string_view>

#include "platform/core/Component.h"

namespace kestrune::plat {

class Engine;

class AchievementStore : public Component {
public:
    static constexpr const char* kTag = "GameStore";

    // The store's service in the running scenes, or null where there is none.
    static AchievementStore* Find(const Engine& engine);

    // Marks the store achievement `name` as earned; false when the store refused it.
    virtual bool SetAchievement(std::string_view name) = 0;

    // Tags the object; subclasses that override it call it first.
    void OnCreate() override;
};

}  // namespace kestrune::plat
