#pragma once
// The cheerleader group: at start each cheerleader gets hair drawn from `hair`, and 10 s of
// game time later the group may start one common cheer (30 %, one of six action values, 0
// showing none). At most one cheer per match scene. Scene data fills both arrays.
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/render/Material.h"
#include "ui/Cheerleader.h"

namespace kestrune {

class CheerleaderManager : public plat::Component {
public:
    static constexpr float kCheerDelay = 10.0f;
    static constexpr int kCheerChance = 30;  // out of 100
    static constexpr int kActionCount = 6;   // values 0 to 5

    std::vector<plat::Ref<Cheerleader>> cheerleaders;
    std::vector<std::shared_ptr<plat::Material>> hair;

    // Starts StartActionDelay(a) on every cheerleader, each with her own delay.
    void DoAction(int a);
    // Waits 10 s of game time, then maybe cheers; then ends.
    plat::Routine CheckForAction();

    void OnStart() override;
};

}  // namespace kestrune
