#pragma once
// A screen element that only makes sense with a gamepad (a button-glyph hint). At its start it
// hides itself when its scene is not in controller mode; EnableAll shows every hint at once when
// the match switches to gamepad mode. The list holds weak handles: hints of unloaded scenes are
// skipped and dropped.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace kestrune {

class ContollerButtonManager : public plat::Component {
public:
    static inline std::vector<plat::Ref<ContollerButtonManager>> controllerButtons;

    static void AddToList(ContollerButtonManager* c);
    static void EnableAll();
    static void DisableAll();

    void OnStart() override;

private:
    static void DropDead();
};

}  // namespace kestrune
