#pragma once
// Whether anyone sees the match's frames or can act on them, asked every step by the work that
// only feeds the screen. The systems are found once: a system stays until its engine goes.
#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/render/RenderSystem.h"

namespace kestrune {

class Onlookers {
public:
    // Frames are drawn (a window) or recorded.
    bool FramesShown(const plat::Engine& e) const {
        if (!render_) render_ = e.GetSystem<plat::RenderSystem>();
        return render_ && render_->showsFrames();
    }
    // No person and no script can give the engine input.
    bool NobodyPlays(const plat::Engine& e) const {
        if (!input_) input_ = e.GetSystem<plat::InputSystem>();
        return input_ && input_->unattended();
    }

private:
    mutable const plat::RenderSystem* render_ = nullptr;
    mutable const plat::InputSystem* input_ = nullptr;
};

}  // namespace kestrune
