/*
 * Builds a fixed 3D scene with a canvas over it, entirely from code, so that it needs no asset
 * files. BuildTestScene is the entry point: it sets the sky and fog, then adds the light, camera,
 * field, players and ball, and last the canvas with its widgets. The small helpers create one
 * object each, and two functions paint the textures pixel by pixel. Positions, sizes and colours
 * are constants, so each build describes the same picture.
 */
#pragma once
// The scene the window tests and the frame-time benchmark draw: a textured field plane under a
// sky, six jointed players in two team colours, a ball, a score panel with dark text and an
// orange button, on a canvas scaled from 1280x720.
#include <memory>

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace kestrune::test {

struct TestSceneColours {
    static constexpr plat::Color kRed{0.85f, 0.12f, 0.1f, 1.0f};
    static constexpr plat::Color kBlue{0.1f, 0.2f, 0.85f, 1.0f};
    static constexpr plat::Color kBall{0.55f, 0.28f, 0.1f, 1.0f};
    static constexpr plat::Color kPanel{0.93f, 0.93f, 0.9f, 1.0f};
    static constexpr plat::Color kInk{0.06f, 0.06f, 0.08f, 1.0f};
    static constexpr plat::Color kButton{1.0f, 0.55f, 0.1f, 1.0f};
};

// Grass in mown stripes with a white line every eighth of the way.
inline std::shared_ptr<plat::Texture2D> FieldTexture() {
    auto t = std::make_shared<plat::Texture2D>(64, 256, plat::TextureFormat::RGBA32, true);
    for (int y = 0; y < t->height(); ++y)
        for (int x = 0; x < t->width(); ++x) {
            // Lines are two texels thick: rows 0 and 1 of each 32, so eight across the 256 rows,
            // and two columns along either side. A line wins over the grass. Stripes are 16 rows
            // tall, so row 20 is dark (20 / 16 = 1, odd) and row 40 is light (2, even).
            const bool line = y % 32 == 0 || y % 32 == 1 || x < 2 || x > 61;
            const bool stripe = (y / 16) % 2 == 0;
            t->SetPixel(x, y,
                        line     ? plat::Color32{235, 235, 235}
                        : stripe ? plat::Color32{46, 128, 46}
                                 : plat::Color32{38, 110, 40});
        }
    t->name = "field";
    return t;
}

// Each object gets a material of its own, so changing one object's colour or texture leaves the
// others alone.
inline plat::Object* MeshObject(plat::Engine& e, const char* name, plat::PrimitiveType mesh,
                                plat::Color colour, plat::Vector3 position, plat::Vector3 scale) {
    using namespace plat;
    Object* o = e.CreateObject(name);
    o->AddComponent<MeshFilter>(mesh);
    auto material = std::make_shared<Material>(name);
    material->color = colour;
    o->AddComponent<MeshRenderer>(material);
    o->localPosition = position;
    o->localScale = scale;
    return o;
}

// Pins a widget of fixed size to one point of its parent. The same value serves as both anchors
// and the pivot, so `position` is the offset between matching corners. With anchor {0, 1} and
// position {24, -24}, the widget's upper-left corner lies 24 right of and 24 below the parent's.
inline plat::RectTransform* Widget(plat::Engine& e, const char* name, plat::Object* parent,
                                   plat::Vector2 anchor, plat::Vector2 size,
                                   plat::Vector2 position) {
    using namespace plat;
    Object* o = e.CreateObject(name, parent);
    RectTransform* rt = RectTransform::Of(o);
    rt->anchorMin = rt->anchorMax = rt->pivot = anchor;
    rt->sizeDelta = size;
    rt->SetAnchoredPosition(position);
    return rt;
}

inline plat::RectTransform* Fill(plat::Engine& e, const char* name, plat::Object* parent,
                                 plat::Vector2 inset) {
    using namespace plat;
    Object* o = e.CreateObject(name, parent);
    RectTransform* rt = RectTransform::Of(o);
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    // With the anchors on opposite corners, sizeDelta is added to the parent's size, so a negative
    // value shrinks the widget by the inset on both sides. An inset of {16, 8} in a 380 by 90
    // panel leaves 348 by 74.
    rt->sizeDelta = {-2.0f * inset.x, -2.0f * inset.y};
    rt->SetAnchoredPosition({0, 0});
    return rt;
}

// Four quadrants: red lower left, green lower right, blue upper left, yellow upper right.
inline std::shared_ptr<plat::Texture2D> QuadrantTexture() {
    auto t = std::make_shared<plat::Texture2D>(64, 64, plat::TextureFormat::RGB24, false);
    // Point filtering keeps the quadrants' edges hard; smoothing would mix neighbouring colours
    // where they meet.
    t->filterMode = plat::FilterMode::Point;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            // Row 0 is the bottom of the texture, so y >= 32 is the upper half.
            const bool right = x >= 32, top = y >= 32;
            t->SetPixel(x, y,
                        top ? (right ? plat::Color32{250, 230, 20} : plat::Color32{20, 40, 240})
                            : (right ? plat::Color32{20, 200, 40} : plat::Color32{230, 20, 20}));
        }
    return t;
}

// Scene builder: engine.RegisterScene("Window Test", BuildTestScene).
inline void BuildTestScene(plat::Engine& e) {
    using namespace plat;
    using C = TestSceneColours;

    // A reference to the render system's own settings, so the assignments below take effect
    // without being handed back.
    RenderSettings& sky = e.Use<RenderSystem>().sceneSettings();
    sky.skybox = std::make_shared<Material>("day sky");
    sky.skybox->color = {0.28f, 0.5f, 0.88f, 1.0f};
    sky.ambientLight = {0.42f, 0.42f, 0.45f, 1.0f};
    sky.fog = true;
    sky.fogMode = FogMode::Linear;
    sky.fogColor = {0.78f, 0.83f, 0.88f, 1.0f};
    // Linear fog begins at 25 units and is complete at 120, so something 72.5 units away is half
    // fogged. The players and the ball stand nearer than 25 and keep their plain colours.
    sky.fogStartDistance = 25.0f;
    sky.fogEndDistance = 120.0f;

    Object* sun = e.CreateObject("Sun");
    sun->localRotation = Quaternion::Euler(50.0f, 30.0f, 0.0f);
    sun->AddComponent<Light>()->intensity = 0.8f;

    Object* camera = e.CreateObject("Main Camera");
    camera->AddComponent<Camera>();
    // The camera stands behind the scene on the negative z side and looks slightly down along
    // positive z, so a larger z means further away.
    camera->localPosition = {0.0f, 2.2f, -8.0f};
    camera->LookAt({0.0f, 0.6f, 2.0f});

    Object* field = MeshObject(e, "Field", PrimitiveType::Plane, Color::white(), {0, 0, 20},
                               {26.0f, 1.0f, 80.0f});
    // The material belongs to the field alone, so the grass texture does not spread to other
    // meshes.
    field->GetComponent<MeshRenderer>()->material().mainTexture = FieldTexture();

    const float xs[3] = {-2.6f, -1.3f, 0.0f};
    for (int i = 0; i < 3; ++i) {
        MeshObject(e, "Red Player", PrimitiveType::Humanoid, C::kRed,
                   {xs[i], 0.0f, 1.0f + i * 0.8f}, {1.7f, 1.7f, 1.7f});
        // Blue mirrors red about x = 0.7: red stands at -2.6, -1.3 and 0, blue at 4.0, 2.7 and
        // 1.4. Blue is also 1.2 further back and turned half round, so the teams face each other.
        Object* blue = MeshObject(e, "Blue Player", PrimitiveType::Humanoid, C::kBlue,
                                  {1.4f - xs[i], 0.0f, 2.2f + i * 0.8f}, {1.7f, 1.7f, 1.7f});
        blue->localRotation = Quaternion::Euler(0.0f, 180.0f, 0.0f);
    }
    MeshObject(e, "Ball", PrimitiveType::Sphere, C::kBall, {0.6f, 0.35f, -3.0f},
               {0.4f, 0.4f, 0.4f});

    Object* canvasObject = e.CreateObject("Canvas");
    // Called for its effect on the object; the returned transform is not needed here.
    RectTransform::Of(canvasObject);
    canvasObject->AddComponent<Canvas>();
    auto* scaler = canvasObject->AddComponent<CanvasScaler>();
    // Widget sizes are in units of a 1280 by 720 screen, with width and height weighing equally in
    // the scale. At 2560 by 1440 both ratios are 2, so the 380 by 90 panel covers 760 by 180
    // pixels.
    scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1280.0f, 720.0f};
    scaler->matchWidthOrHeight = 0.5f;

    RectTransform* panel = Widget(e, "scorePanel", canvasObject, {0, 1}, {380, 90}, {24, -24});
    panel->object()->AddComponent<Image>()->color = C::kPanel;
    RectTransform* label = Fill(e, "score", panel->object(), {16, 8});
    auto* text = label->object()->AddComponent<Text>("KESTRUNE 24 - 17");
    text->fontSize = 40;
    text->color = C::kInk;
    text->alignment = TextAnchor::MiddleLeft;

    // A badge showing the whole quadrant texture and a logo cut from its upper-right quadrant.
    auto quadrants = QuadrantTexture();
    RectTransform* badge = Widget(e, "badge", canvasObject, {1, 1}, {120, 120}, {-30, -30});
    badge->object()->AddComponent<Image>(std::make_shared<Sprite>(quadrants, Rect{0, 0, 64, 64}));
    // The badge reaches from 30 to 150 units in from the right edge, so an offset of 180 leaves a
    // gap of 30 between it and the logo.
    RectTransform* logo = Widget(e, "logo", canvasObject, {1, 1}, {60, 60}, {-180, -30});
    // The rectangle is x, y, width and height in texels. This one covers only the yellow quadrant,
    // so any other colour in the logo means the sprite was cut or flipped wrongly.
    logo->object()->AddComponent<Image>(std::make_shared<Sprite>(quadrants, Rect{32, 32, 32, 32}));

    RectTransform* button = Widget(e, "playButton", canvasObject, {1, 0}, {260, 84}, {-30, 30});
    auto* image = button->object()->AddComponent<Image>();
    image->color = C::kButton;
    // The button is given the image on its own object as its target graphic, so the image must be
    // added first.
    button->object()->AddComponent<Button>()->targetGraphic = image;
    // With no inset the caption covers the whole button, and the centred alignment puts the word
    // in its middle.
    RectTransform* caption = Fill(e, "label", button->object(), {0, 0});
    auto* captionText = caption->object()->AddComponent<Text>("PLAY");
    captionText->fontSize = 36;
    captionText->color = C::kInk;
    captionText->alignment = TextAnchor::MiddleCenter;
}

}  // namespace kestrune::test
