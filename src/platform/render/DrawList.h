#pragma once
// What one frame shows, built by the render and UI layers and drawn by the back end as it
// stands: the cameras' views, the scene's light, sky and fog, every mesh with its material and
// pose, the particle effects, then the widget layer's quads and texts in painting order. The
// back end decides nothing about what is drawn, so tests read the list to see what a frame
// shows without a display. Pointers in it are valid until the next frame is built.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/render/Color.h"
#include "platform/render/HumanoidPose.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/Rect.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Texture2D.h"

namespace kestrune::plat {

class Camera;
class Object;

struct DrawView {
    const Camera* camera = nullptr;
    Rect pixels;  // viewport, bottom-left origin
    Vector3 position;
    Matrix4x4 view, projection;
};

struct DrawEnvironment {
    bool hasLight = false;  // without a directional light only the ambient light shows
    Vector3 lightDirection{0.3f, -1.0f, 0.4f};
    Color lightColour = Color::white();
    float lightIntensity = 0.0f;
    Color ambient{0.42f, 0.45f, 0.5f, 1.0f};
    bool fog = false;
    FogMode fogMode = FogMode::Linear;
    Color fogColour{0.7f, 0.75f, 0.8f, 1.0f};
    float fogStart = 0.0f, fogEnd = 300.0f, fogDensity = 0.01f;
    Color skyColour{0.45f, 0.62f, 0.85f, 1.0f};
    bool skybox = false;         // a gradient from the zenith colour down to the horizon
    Color skyZenith, skyHorizon;
};

struct DrawMesh {
    PrimitiveType mesh = PrimitiveType::Box;
    Matrix4x4 model;
    Color colour = Color::white();
    std::shared_ptr<Texture2D> texture;  // null: plain colour
    Vector2 uvScale{1.0f, 1.0f}, uvOffset{0.0f, 0.0f};
    int pose = -1;  // index into DrawList::poses for the humanoid
    bool lit = true;
    bool blend = false;
    const Object* object = nullptr;
};

// Falling rain or snow: each particle a streak from its position along `streak`.
struct DrawParticles {
    const Vector3* positions = nullptr;
    int count = 0;
    Vector3 streak;
    float width = 0.02f;
    Color colour = Color::white();
    const Object* object = nullptr;
};

struct TextLayout {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // the text's rectangle, pixels, y up
    float alignX = 0.0f;                    // 0 left, 0.5 centre, 1 right
    float alignY = 1.0f;                    // 0 bottom, 0.5 middle, 1 top
    bool wrap = true;                       // break lines at spaces to fit the width
    float lineSpacing = 1.0f;
};

struct DrawWidget {
    enum class Kind {
        Begin,  // a new pass over the whole screen (each canvas, the open list, the controls)
        Clip,   // draw only inside `clip` from now on (width < 0: everywhere)
        Quad,
        Disc,   // a soft-edged disc filling the quad (on-screen controls)
        Text,
    };
    Kind kind = Kind::Quad;
    std::shared_ptr<Texture2D> texture;
    std::array<Vector2, 4> corners{};  // lower left, lower right, upper right, upper left
    std::array<Vector2, 4> uvs{};
    Color colour = Color::white();
    int clip[4] = {0, 0, -1, -1};
    const std::string* text = nullptr;
    float pixelSize = 0.0f;
    TextLayout layout;
    Matrix4x4 toScreen;  // the text's layout space to screen pixels
    const Object* object = nullptr;
};

class DrawList {
public:
    DrawList();
    void Clear();

    int screenWidth = 1, screenHeight = 1;
    DrawEnvironment environment;
    std::vector<DrawView> views;
    std::vector<DrawMesh> meshes;
    std::vector<HumanoidPose> poses;
    std::vector<DrawParticles> particles;
    std::vector<DrawWidget> widgets;

    // Meshes drawn for `object` or anything below it.
    int MeshesUnder(const Object* object) const;
    // Whether a mesh of `object` (or below it) is drawn and the point lies inside a view.
    bool Shows(const Object* object, Vector3 world) const;
};

class Engine;
// The scene part of a frame: views, environment from `settings`, meshes, particles.
void BuildSceneDrawList(Engine& engine, const RenderSettings& settings, DrawList& out);

}  // namespace kestrune::plat
