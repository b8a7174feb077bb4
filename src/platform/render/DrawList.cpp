/*
 * Turns the live components of the scene into plain records that can be drawn or queried without
 * walking the scene again. BuildSceneDrawList appends views, meshes, poses and particles, and only
 * ever switches the light and skybox flags on, so a list reused between frames must be cleared
 * first. Mesh records refer to their pose by index, while camera, object and particle pointers
 * still refer to scene data. The query methods read the finished records, so they answer for the
 * last build and not for later changes in the scene.
 */
#include "platform/render/DrawList.h"

#include <cmath>

#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Screen.h"

namespace kestrune::plat {

namespace {

// Unlike Color::Lerp this does not clamp t; callers pass a fraction within 0..1.
Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

// Walks up the parent chain, and an object counts as under itself. A null root matches nothing,
// because the loop stops before comparing null.
bool IsUnder(const Object* o, const Object* root) {
    for (; o; o = o->parent())
        if (o == root) return true;
    return false;
}

}  // namespace

DrawList::DrawList() {
    meshes.reserve(1024);
    poses.reserve(64);
    widgets.reserve(512);
}

// Clearing the vectors keeps their capacity, so a reused list soon stops allocating. The screen
// size stays as it was until the next build overwrites it.
void DrawList::Clear() {
    environment = {};
    views.clear();
    meshes.clear();
    poses.clear();
    particles.clear();
    widgets.clear();
}

int DrawList::MeshesUnder(const Object* object) const {
    int n = 0;
    for (const DrawMesh& m : meshes) n += IsUnder(m.object, object) ? 1 : 0;
    return n;
}

// Two separate tests: the object must have a mesh in the list, and the point must project into a
// view. The point need not lie on that mesh, and nothing checks whether other meshes hide it.
bool DrawList::Shows(const Object* object, Vector3 world) const {
    if (MeshesUnder(object) == 0) return false;
    for (const DrawView& v : views) {
        if (!v.camera) continue;
        const Vector3 s = v.camera->WorldToScreenPoint(world);
        // A depth of zero or less is at or behind the camera, where the projected x and y could
        // still fall inside the viewport.
        if (s.z > 0.0f && v.pixels.Contains({s.x, s.y})) return true;
    }
    return false;
}

void BuildSceneDrawList(Engine& engine, const RenderSettings& s, DrawList& out) {
    const Screen& screen = engine.Use<Screen>();
    // At least one pixel each way, so a screen reporting 0 x 0 is recorded as 1 x 1 and later
    // divisions by the size stay finite.
    out.screenWidth = std::max(1, screen.width());
    out.screenHeight = std::max(1, screen.height());

    // The scene's light: the first live directional light; ambient light only without one.
    DrawEnvironment& env = out.environment;
    for (Light* l : engine.FindComponents<Light>()) {
        if (!l->isActiveAndEnabled() || l->type != LightType::Directional) continue;
        env.hasLight = true;
        env.lightDirection = l->object()->forward();
        env.lightColour = l->color;
        env.lightIntensity = l->intensity;
        break;
    }
    env.ambient = s.ambientLight;
    env.fog = s.fog;
    env.fogMode = s.fogMode;
    env.fogColour = s.fogColor;
    env.fogStart = s.fogStartDistance;
    env.fogEnd = s.fogEndDistance;
    env.fogDensity = s.fogDensity;
    env.skyColour = s.skyColor;
    if (s.skybox) {
        env.skybox = true;
        env.skyZenith = s.skybox->color;
        // With fog on, the horizon takes the fog colour so that distant fogged meshes fade into
        // the sky. Otherwise it is the zenith moved 45% towards white: a channel of 0.2 becomes
        // 0.2 + 0.8 * 0.45 = 0.56.
        env.skyHorizon = s.fog ? s.fogColor : Mix(env.skyZenith, Color::white(), 0.45f);
    }

    // Cameras draw in the order they were made.
    for (Camera* c : engine.FindComponents<Camera>()) {
        if (!c->isActiveAndEnabled()) continue;
        DrawView v;
        v.camera = c;
        v.pixels = c->pixelRect();
        // Viewports under half a pixel are dropped before a projection is made from their aspect.
        if (v.pixels.width < 0.5f || v.pixels.height < 0.5f) continue;
        const Object* o = c->object();
        v.position = o->position();
        v.view = Matrix4x4::View(v.position, o->rotation());
        v.projection =
            Matrix4x4::Perspective(c->fieldOfView, c->aspect(), c->nearClipPlane, c->farClipPlane);
        out.views.push_back(v);
    }

    for (MeshRenderer* r : engine.FindComponents<MeshRenderer>()) {
        if (!r->isActiveAndEnabled()) continue;
        Object* o = r->object();
        const MeshFilter* filter = o->GetComponent<MeshFilter>();
        if (!filter) continue;
        DrawMesh m;
        m.mesh = filter->mesh;
        m.model = Matrix4x4::TRS(o->position(), o->rotation(), o->lossyScale());
        m.object = o;
        // Without a material the mesh is still drawn, with DrawMesh's defaults: white, lit,
        // untextured and unblended.
        if (const Material* mat = r->sharedMaterial().get()) {
            m.colour = mat->color;
            m.texture = mat->mainTexture;
            m.uvScale = mat->mainTextureScale;
            m.uvOffset = mat->mainTextureOffset;
            m.lit = !mat->unlit;
            m.blend = mat->blend;
        }
        if (filter->mesh == PrimitiveType::Humanoid) {
            // The joints follow the animator of the player it belongs to.
            const Animator* a = o->GetComponent<Animator>();
            // The nearest animator going up wins, even a disabled one; that gives the rest pose
            // below and the search goes no further.
            for (const Object* up = o->parent(); !a && up; up = up->parent())
                a = up->GetComponent<Animator>();
            out.poses.push_back(a && a->isActiveAndEnabled() ? HumanoidPose::Following(*a)
                                                              : HumanoidPose{});
            // An index stays valid when poses grows and moves its storage, which a pointer would
            // not.
            m.pose = static_cast<int>(out.poses.size()) - 1;
        }
        out.meshes.push_back(std::move(m));
    }

    for (ParticleSystem* p : engine.FindComponents<ParticleSystem>()) {
        if (!p->isActiveAndEnabled() || p->positions().empty()) continue;
        DrawParticles d;
        // Borrowed from the component, not copied: resizing its particle array, as OnEnable does,
        // can leave this pointer dangling.
        d.positions = p->positions().data();
        d.count = static_cast<int>(p->positions().size());
        d.streak = p->streak();
        d.width = p->width;
        d.colour = p->colour;
        d.object = p->object();
        out.particles.push_back(d);
    }
}

}  // namespace kestrune::plat
