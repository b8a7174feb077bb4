/*
 * Projects world points to viewport pixels and builds rays back through pixels. Both directions
 * start from one frame, made anew on each call from the object's transform, the field of view and
 * the clamped viewport, so changes to any of them take effect at once and nothing needs
 * refreshing.
 */
#include "platform/render/Camera.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/render/Screen.h"

namespace kestrune::plat {

namespace {

// Camera frame in double precision, so the projection and the ray through its result agree far
// below a pixel.
struct Frame {
    double px, py, pz;
    double rx, ry, rz, ux, uy, uz, fx, fy, fz;  // right, up, forward
    // tanHalf is half the view's height at depth 1, about 0.577 for a 60 degree field of view;
    // times aspect it is half the width.
    double tanHalf, aspect;
    double vx, vy, vw, vh;  // viewport in pixels
};

Frame MakeFrame(const Camera& cam) {
    const Object* o = cam.object();
    const Vector3 p = o->position();
    const Vector3 r = o->right(), u = o->up(), f = o->forward();
    const Rect px = cam.pixelRect();
    Frame fr{p.x, p.y, p.z, r.x, r.y, r.z, u.x, u.y, u.z, f.x, f.y, f.z,
             std::tan(static_cast<double>(cam.fieldOfView) * 0.5 * Mathf::PI / 180.0),
             px.height > 0.0f ? static_cast<double>(px.width) / px.height : 1.0,
             px.x, px.y, px.width, px.height};
    return fr;
}

}  // namespace

Camera* Camera::main() {
    Engine* engine = Engine::Current();
    if (!engine) return nullptr;
    Camera* first = nullptr;
    for (Camera* c : engine->FindComponents<Camera>()) {
        if (!c->isActiveAndEnabled()) continue;
        // A tagged camera wins at once, even after untagged ones; the first live one is only the
        // fallback.
        if (c->object()->tag == kMainTag) return c;
        if (!first) first = c;
    }
    return first;
}

Rect Camera::pixelRect() const {
    const Screen& screen = engine().Use<Screen>();
    const float w = static_cast<float>(screen.width()), h = static_cast<float>(screen.height());
    // The viewport is kept on the screen.
    const float x0 = Mathf::Clamp01(rect.xMin()), x1 = Mathf::Clamp01(rect.xMax());
    const float y0 = Mathf::Clamp01(rect.yMin()), y1 = Mathf::Clamp01(rect.yMax());
    // The edges are clamped, not the size: a viewport from 0.5 to 1.5 on an 800 pixel wide screen
    // becomes 400 pixels wide, starting at 400.
    return {x0 * w, y0 * h, (x1 - x0) * w, (y1 - y0) * h};
}

float Camera::aspect() const {
    const Rect px = pixelRect();
    return px.height > 0.0f ? px.width / px.height : 1.0f;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Frame f = MakeFrame(*this);
    const double dx = world.x - f.px, dy = world.y - f.py, dz = world.z - f.pz;
    const double x = dx * f.rx + dy * f.ry + dz * f.rz;
    const double y = dx * f.ux + dy * f.uy + dz * f.uz;
    const double z = dx * f.fx + dy * f.fy + dz * f.fz;
    // A point in the camera's plane has no screen position; keep it finite.
    const double d = std::fabs(z) < 1e-9 ? (z < 0 ? -1e-9 : 1e-9) : z;
    // Inside the viewport nx and ny run from -1 to 1. Behind the camera d is negative, which
    // mirrors x and y, so callers must look at the sign of the returned z.
    const double nx = x / (d * f.tanHalf * f.aspect);
    const double ny = y / (d * f.tanHalf);
    return {static_cast<float>(f.vx + (nx + 1.0) * 0.5 * f.vw),
            static_cast<float>(f.vy + (ny + 1.0) * 0.5 * f.vh), static_cast<float>(z)};
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    const Frame f = MakeFrame(*this);
    // Undoes the mapping in WorldToScreenPoint: in an 800 pixel wide viewport at 0, pixel 400
    // gives 0 and 800 gives 1. An empty viewport uses its centre.
    const double nx = f.vw > 0 ? (screen.x - f.vx) / f.vw * 2.0 - 1.0 : 0.0;
    const double ny = f.vh > 0 ? (screen.y - f.vy) / f.vh * 2.0 - 1.0 : 0.0;
    // Direction at depth 1 in camera space, then to world space.
    const double cx = nx * f.tanHalf * f.aspect, cy = ny * f.tanHalf;
    const double wx = cx * f.rx + cy * f.ux + f.fx;
    const double wy = cx * f.ry + cy * f.uy + f.fy;
    const double wz = cx * f.rz + cy * f.uz + f.fz;
    const double len = std::sqrt(wx * wx + wy * wy + wz * wz);
    const double n = nearClipPlane;
    Ray ray;
    // The unnormalised direction advances exactly 1 along forward, so scaling it by n puts the
    // origin on the near plane even for slanted rays; the unit vector would fall short of it.
    ray.origin = {static_cast<float>(f.px + wx * n), static_cast<float>(f.py + wy * n),
                  static_cast<float>(f.pz + wz * n)};
    ray.direction = {static_cast<float>(wx / len), static_cast<float>(wy / len),
                     static_cast<float>(wz / len)};
    return ray;
}

}  // namespace kestrune::plat
