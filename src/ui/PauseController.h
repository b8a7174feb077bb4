#pragma once
// Stops game time and touch handling while the window object carrying it is open. Several
// pausing windows can be open at once (player statistics over the substitution screen), so
// the engine counts them: time runs again and touch comes back only when the last one closes.
#include "platform/core/Component.h"
#include "platform/core/System.h"

namespace kestrune {

class PauseController : public plat::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Pausing windows open in this engine.
    static int OpenCount(plat::Engine& engine);

private:
    void Release();
    bool holding_ = false;
};

// The engine's count of open pausing windows and the touch state from before the first.
class PauseCount : public plat::System {
public:
    int open = 0;
    bool touchBefore = false;
};

}  // namespace kestrune
