#pragma once
// Weather particles: rain or snow falling through a box around the object (or around the main
// camera, so it is always raining where one looks). Each particle falls at `velocity`, drifts
// sideways by `sway` and comes back in at the top of the box when it leaves it; it is drawn as
// a streak of its motion over `streakTime`. The motion runs on the frame's scaled time (it stops
// while the game is paused) and draws from its own generator, never from the game's streams, so
// switching the weather on changes no match.
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"
#include "platform/render/Color.h"

namespace kestrune::plat {

class ParticleSystem : public Component {
public:
    int maxParticles = 1200;
    Vector3 area{30.0f, 14.0f, 30.0f};  // size of the box
    Vector3 velocity{0.0f, -14.0f, 0.0f};
    float sway = 0.0f;         // sideways drift, units a second (snow)
    float streakTime = 0.035f;  // seconds of motion one streak shows
    float width = 0.015f;
    Color colour{0.75f, 0.8f, 0.9f, 0.55f};
    bool followCamera = true;
    uint32_t seed = 1;

    // Rain and snow as the match dresses them.
    static void MakeRain(ParticleSystem& p);
    static void MakeSnow(ParticleSystem& p);

    void OnEnable() override;
    void OnFrame() override;

    const std::vector<Vector3>& positions() const { return positions_; }
    Vector3 centre() const;
    Vector3 streak() const;

private:
    float Next01();
    void Respawn(Vector3& p, bool anywhere);

    std::vector<Vector3> positions_;
    std::vector<float> phases_;
    uint64_t state_ = 0;
    float time_ = 0.0f;
};

}  // namespace kestrune::plat
