/*
 * Places the marker opaque at the given spot, then fades it a little each frame until the clip
 * time runs out.
 */
#include "match/LandingSpotScript.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/render/Material.h"

namespace kestrune {

namespace {

// Subtracted per frame whatever the frame rate, so full opacity is gone after 27 frames, provided
// the clip lasts that long.
constexpr float kFadePerFrame = 0.038f;

}  // namespace

void LandingSpotScript::ShowPassLocation(plat::Vector3 pos) {
    if (mat) mat->color = plat::Color(1.0f, 1.0f, 1.0f, 1.0f);
    Transform()->SetPosition(pos);
    anim.time = 0.0f;
    anim.playing = true;
}

void LandingSpotScript::Hide() {
    anim.playing = false;
    Transform()->SetPosition(plat::Vector3(1000.0f, 0.0f, 0.0f));
}

void LandingSpotScript::OnFrame() {
    if (!anim.playing) return;
    if (mat) mat->color.a = std::max(0.0f, mat->color.a - kFadePerFrame);
    anim.time += engine().time.deltaTime();
    if (anim.time >= anim.length) anim.playing = false;
}

}  // namespace kestrune
