#pragma once
// The seven lead-blocking slots that travel in front of a ball carrier. Each escort asks for
// the free slot that suits him best; a slot is free again when its holder engages in a block,
// and all are freed when a play is set up.
#include <array>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace kestrune {

class BlockZoneScript : public plat::Component {
public:
    static constexpr int kSlots = 7;

    std::array<plat::Ref<plat::Object>, kSlots> blockPos;
    std::array<bool, kSlots> blockPosFilled{};

    void OnStart() override { FreeAllSlots(); }

    // The slot for a player at `playerPos`, marked taken: the lowest score of distance + 0.5 x
    // slot among the free slots (ties to the lower slot), slot 0 when none scores below 50.
    // After a turnover a player more than 15 units from slot 0 gets slot 0, left free.
    int FindBlockPosition(plat::Vector3 playerPos);
    // A new play: every slot free.
    void FreeAllSlots() { blockPosFilled.fill(false); }
};

}  // namespace kestrune
