#pragma once
// Whether anyone sees the match's frames or can act on them, asked every step by the work that
// only feeds the screen.
#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/render/RenderSystem.h"

namespace kestrune {

// Frames are drawn (a window) or recorded.
inline bool FramesShown(const plat::Engine& e) {
    const auto* render = e.GetSystem<plat::RenderSystem>();
    return render && render->showsFrames();
}

// No person and no script can give the engine input.
inline bool NobodyPlays(const plat::Engine& e) {
    const auto* input = e.GetSystem<plat::InputSystem>();
    return input && input->unattended();
}

}  // namespace kestrune
