#pragma once
// The kicking meter on the screen: a power bar whose marker and fill climb and fall while the
// kicker winds up, and above it an aim bar whose marker sweeps across a straight-ahead zone.
// The meter's root object and markers are the kick script's own; this gives them a screen
// canvas, a look, and the fill that follows the power marker.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"

namespace kestrune {

class KickControlScript;

class KickMeterView : public plat::Component {
public:
    plat::Ref<KickControlScript> kick;
    plat::Ref<plat::Image> powerFill;

    // Puts the script's meter on a canvas of its own with its bars drawn.
    static KickMeterView* Build(plat::Engine& engine, KickControlScript& kick);
    void OnLateFrame() override;
};

}  // namespace kestrune
