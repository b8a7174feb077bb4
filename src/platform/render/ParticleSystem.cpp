/*
 * Simulates a fixed pool of particles in a box that follows the camera or the object. OnEnable
 * sizes and scatters the pool, then OnFrame moves each particle and recycles it in place, so
 * nothing is allocated per frame. Position and phase arrays share an index and must stay the same
 * length.
 */
#include "platform/render/ParticleSystem.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"

namespace kestrune::plat {

// Sets fields only; a changed maxParticles takes effect at the next OnEnable, which sizes the
// pool.
void ParticleSystem::MakeRain(ParticleSystem& p) {
    p.maxParticles = 1500;
    p.velocity = {1.2f, -16.0f, 0.4f};
    p.sway = 0.0f;
    p.streakTime = 0.04f;
    p.width = 0.012f;
    p.colour = {0.72f, 0.78f, 0.88f, 0.5f};
}

void ParticleSystem::MakeSnow(ParticleSystem& p) {
    p.maxParticles = 1500;
    p.velocity = {0.3f, -1.6f, 0.1f};
    p.sway = 0.5f;
    p.streakTime = 0.05f;
    p.width = 0.05f;
    p.colour = {0.97f, 0.97f, 1.0f, 0.9f};
}

float ParticleSystem::Next01() {
    // PCG32: the effect's own sequence.
    const uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + 1442695040888963407ULL;
    const uint32_t xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    const uint32_t rot = static_cast<uint32_t>(old >> 59u);
    // The mask turns a shift by 32, undefined for a 32-bit value, into 0 when rot is 0.
    const uint32_t r = (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
    // The top 24 bits fit a float exactly, so the result is at least 0 and stays below 1.
    return static_cast<float>(r >> 8) / 16777216.0f;
}

Vector3 ParticleSystem::centre() const {
    if (followCamera)
        if (const Camera* cam = Camera::main()) return cam->object()->position();
    return object()->position();
}

// Points back along the motion: rain at -16 down over 0.04 s leaves a tail 0.64 upwards.
Vector3 ParticleSystem::streak() const { return velocity * -streakTime; }

void ParticleSystem::Respawn(Vector3& p, bool anywhere) {
    const Vector3 c = centre();
    p.x = c.x + (Next01() - 0.5f) * area.x;
    p.z = c.z + (Next01() - 0.5f) * area.z;
    p.y = anywhere ? c.y + (Next01() - 0.5f) * area.y : c.y + area.y * 0.5f;
}

void ParticleSystem::OnEnable() {
    // Restarting from the seed makes each enabling repeat the same random sequence.
    state_ = 0x853c49e6748fea9bULL ^ (static_cast<uint64_t>(seed) << 1);
    const int n = maxParticles > 0 ? maxParticles : 0;
    positions_.resize(static_cast<size_t>(n));
    phases_.resize(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        Respawn(positions_[static_cast<size_t>(i)], true);
        phases_[static_cast<size_t>(i)] = Next01() * 2.0f * Mathf::PI;
    }
}

void ParticleSystem::OnFrame() {
    const float dt = engine().time.deltaTime();
    if (dt <= 0.0f) return;
    time_ += dt;
    const Vector3 c = centre();
    const Vector3 half = area * 0.5f;
    for (size_t i = 0; i < positions_.size(); ++i) {
        Vector3& p = positions_[i];
        p += velocity * dt;
        if (sway > 0.0f) {
            p.x += std::sin(time_ * 1.3f + phases_[i]) * sway * dt;
            p.z += std::cos(time_ * 1.1f + phases_[i]) * sway * dt;
        }
        // The floor is the box's bottom but never below height 0: with the centre at 5 and a half
        // height of 7, particles recycle at 0, not -2.
        if (p.y < std::max(0.0f, c.y - half.y)) {
            Respawn(p, false);
            continue;
        }
        // Keep the box around a moving camera: wrap across its sides.
        if (p.x < c.x - half.x) p.x += area.x;
        // One box width per frame: with the centre at 0 and a width of 30, 15.2 becomes -14.8.
        // After a longer camera jump, particles need several frames to catch up.
        if (p.x > c.x + half.x) p.x -= area.x;
        if (p.z < c.z - half.z) p.z += area.z;
        if (p.z > c.z + half.z) p.z -= area.z;
    }
}

}  // namespace kestrune::plat
