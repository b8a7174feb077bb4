#pragma once
// The camera behind the title menus: it glides from path point to path point, 5 s a leg, and
// from the last back to the first, without stopping. With one point it stays there; with none
// it stays where it is.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace kestrune {

class TitleScreenCameraScript : public plat::Component {
public:
    std::vector<plat::Ref<plat::Object>> pathPoints;
    float journeyTime = 5.0f;
    int startIndex = -1;
    int endIndex = 0;
    double startTime = 0.0;
    plat::Vector3 startPos;
    plat::Vector3 endPos;
    plat::Quaternion startAng;
    plat::Quaternion endAng;

    void OnStart() override;
    void OnFrame() override;
    void SetNextPoint();
};

}  // namespace kestrune
