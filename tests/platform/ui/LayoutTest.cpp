/*
 * Checks where the UI layout puts rectangles and whether clicks agree with that. The scaling tests
 * change the screen and the CanvasScaler, run a frame, and compare the canvas scale and world
 * corners with known figures or with a second scaler. The others change anchors, pivots, sizes or
 * scales, then read back positions or send clicks. Expected local positions follow one rule: the
 * anchor point in the parent plus the anchored position, measured from the parent's pivot. Where
 * 640 and 360 appear, they are the centre of a 1280x720 screen.
 */
#include <string>

#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/CanvasScaler.h"
#include "UiFixture.h"

using namespace kestrune;
using namespace kestrune::plat;

namespace {

struct ScaleCase {
    const char* name;
    int screenW, screenH;
    ScaleMode mode;
    Vector2 reference;
    ScreenMatchMode match;
    // 0 follows the width ratio, 1 the height ratio, and values between blend the two.
    float matchWeight;
    // Expected screen pixels per canvas unit.
    float scale;
};

class CanvasScaling : public test::UiFixture, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(CanvasScaling, ScalesAsTheReferenceResolutionSays) {
    const ScaleCase& c = GetParam();
    t->Use<Screen>().SetSize(c.screenW, c.screenH);
    auto* scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = c.mode;
    scaler->referenceResolution = c.reference;
    scaler->screenMatchMode = c.match;
    scaler->matchWidthOrHeight = c.matchWeight;
    scaler->scaleFactor = 2.0f;  // used by constant pixel size only

    // A 100x50 badge in the top-right corner, 10 units in from both edges.
    Object* badge = Panel("badge", nullptr, {0, 0}, {100, 50});
    auto* rt = badge->GetComponent<RectTransform>();
    // Pivot and anchors share the same corner, so the anchored position is the gap between the
    // badge's corner and the canvas's, in canvas units.
    rt->anchorMin = rt->anchorMax = rt->pivot = {1, 1};
    rt->SetAnchoredPosition({-10, -10});
    t->RunFrame();

    EXPECT_NEAR(canvas->scale(), c.scale, 1e-4f);
    // The canvas measures the screen in its own units: 1920 pixels at a scale of 1.5 are 1280
    // units.
    EXPECT_NEAR(canvas->size().x, c.screenW / c.scale, 1e-2f);
    EXPECT_NEAR(canvas->size().y, c.screenH / c.scale, 1e-2f);
    Vector3 corners[4];
    rt->GetWorldCorners(corners);
    // World coordinates under an overlay canvas are screen pixels.
    EXPECT_NEAR(corners[2].x, c.screenW - 10 * c.scale, 1e-2f);
    EXPECT_NEAR(corners[2].y, c.screenH - 10 * c.scale, 1e-2f);
    // Corner 0 is the bottom left: 10 units of gap plus 100 of width, and 10 plus 50 of height. At
    // scale 1.5 on 1920x1080 that is (1755, 990).
    EXPECT_NEAR(corners[0].x, c.screenW - 110 * c.scale, 1e-2f);
    EXPECT_NEAR(corners[0].y, c.screenH - 60 * c.scale, 1e-2f);
}

// On 1920x1200 the width ratio is 1920/1280 = 1.5 and the height ratio 1200/720 = 1.667. Halfway
// gives sqrt(1.5 * 1.667) = 1.5811, Expand takes the smaller ratio and Shrink the larger. The last
// case ignores the reference and uses the factor of 2 set in the test.
INSTANTIATE_TEST_SUITE_P(
    Screens, CanvasScaling,
    ::testing::Values(
        ScaleCase{"phone_reference_on_1080p", 1920, 1080, ScaleMode::ScaleWithScreenSize, {1280, 720},
                  ScreenMatchMode::MatchWidthOrHeight, 0.5f, 1.5f},
        ScaleCase{"match_width", 1920, 1200, ScaleMode::ScaleWithScreenSize, {1280, 720},
                  ScreenMatchMode::MatchWidthOrHeight, 0.0f, 1.5f},
        ScaleCase{"match_height", 1920, 1200, ScaleMode::ScaleWithScreenSize, {1280, 720},
                  ScreenMatchMode::MatchWidthOrHeight, 1.0f, 1200.0f / 720.0f},
        ScaleCase{"halfway_is_the_geometric_mean", 1920, 1200, ScaleMode::ScaleWithScreenSize, {1280, 720},
                  ScreenMatchMode::MatchWidthOrHeight, 0.5f, 1.5811388f},
        ScaleCase{"expand_keeps_the_reference_visible", 1920, 1200, ScaleMode::ScaleWithScreenSize,
                  {1280, 720}, ScreenMatchMode::Expand, 0.0f, 1.5f},
        ScaleCase{"shrink", 1920, 1200, ScaleMode::ScaleWithScreenSize, {1280, 720}, ScreenMatchMode::Shrink,
                  0.0f, 1200.0f / 720.0f},
        ScaleCase{"smaller_screen", 640, 360, ScaleMode::ScaleWithScreenSize, {1280, 720},
                  ScreenMatchMode::MatchWidthOrHeight, 0.5f, 0.5f},
        ScaleCase{"constant_pixel_size", 1920, 1080, ScaleMode::ConstantPixelSize, {1280, 720},
                  ScreenMatchMode::MatchWidthOrHeight, 0.5f, 2.0f}),
    [](const auto& info) { return std::string(info.param.name); });

class Layout : public test::UiFixture {};

// The scale is kept between layouts: each setting and the screen size must still reach the
// next one, and the rectangles below follow.
TEST_F(Layout, ScalerChangesReachTheNextLayout) {
    auto* scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1280, 720};
    // A width of 0 across stretched anchors means exactly as wide as the parent, so the bar's
    // corners depend on the current canvas size.
    Object* bar = Panel("bar", nullptr, {0, 0}, {0, 40});
    auto* rt = bar->GetComponent<RectTransform>();
    rt->anchorMin = {0, 1};
    rt->anchorMax = {1, 1};
    rt->pivot = {0.5f, 1};
    t->Use<Screen>().SetSize(1920, 1080);
    t->RunFrame();

    struct Change {
        const char* name;
        void (*apply)(Screen&, CanvasScaler&);
    };
    // The changes build on each other, so their order matters: the factor shows only because the
    // mode became constant pixel size one step earlier, and the last step has to bring back the
    // scale taken from the screen.
    const Change changes[] = {
        {"screen", [](Screen& s, CanvasScaler&) { s.SetSize(1280, 1024); }},
        {"weight", [](Screen&, CanvasScaler& c) { c.matchWidthOrHeight = 1.0f; }},
        {"reference", [](Screen&, CanvasScaler& c) { c.referenceResolution = {800, 600}; }},
        {"match mode", [](Screen&, CanvasScaler& c) { c.screenMatchMode = ScreenMatchMode::Expand; }},
        {"scale mode", [](Screen&, CanvasScaler& c) { c.uiScaleMode = ScaleMode::ConstantPixelSize; }},
        {"factor", [](Screen&, CanvasScaler& c) { c.scaleFactor = 3.0f; }},
        {"back to the screen", [](Screen&, CanvasScaler& c) { c.uiScaleMode = ScaleMode::ScaleWithScreenSize; }},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.name);
        Screen& screen = t->Use<Screen>();
        c.apply(screen, *scaler);
        t->RunFrame();
        // This scaler has taken part in no layout, so it can't hold an old result. It gets the
        // same settings and works out the scale the canvas should have.
        CanvasScaler fresh;
        fresh.uiScaleMode = scaler->uiScaleMode;
        fresh.scaleFactor = scaler->scaleFactor;
        fresh.referenceResolution = scaler->referenceResolution;
        fresh.screenMatchMode = scaler->screenMatchMode;
        fresh.matchWidthOrHeight = scaler->matchWidthOrHeight;
        const float w = static_cast<float>(screen.width()), h = static_cast<float>(screen.height());
        const float expected = fresh.ScaleFor(w, h);
        EXPECT_FLOAT_EQ(canvas->scale(), expected);
        Vector3 corners[4];
        rt->GetWorldCorners(corners);
        // The bar spans the screen's top edge, 40 canvas units tall.
        EXPECT_NEAR(corners[1].x, 0.0f, 1e-2f);
        EXPECT_NEAR(corners[2].x, w, 1e-2f);
        EXPECT_NEAR(corners[2].y, h, 1e-2f);
        // After the last change Expand picks min(1280/800, 1024/600) = 1.6, which puts the bar's
        // lower edge at 1024 - 64 = 960.
        EXPECT_NEAR(corners[0].y, h - 40.0f * expected, 1e-2f);
    }
}

TEST_F(Layout, StretchedChildFollowsItsParentsSize) {
    Object* window = Panel("window", nullptr, {0, 0}, {400, 300});
    Object* inner = Panel("inner", window, {0, 0}, {-20, -40});
    auto* rt = inner->GetComponent<RectTransform>();
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    // With stretched anchors the size is the anchor span plus sizeDelta: 400 - 20 by 300 - 40. No
    // frame runs in this test, so size() has to follow the parent at once.
    EXPECT_EQ(rt->size(), (Vector2{380, 260}));
    window->GetComponent<RectTransform>()->sizeDelta = {600, 300};
    EXPECT_EQ(rt->size(), (Vector2{580, 260}));
}

TEST_F(Layout, AnchoredChildMovesWhenItsParentGrows) {
    Object* window = Panel("window", nullptr, {0, 0}, {400, 300});
    Object* close = Panel("close", window, {0, 0}, {30, 30});
    auto* rt = close->GetComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = {1, 1};
    rt->SetAnchoredPosition({-20, -20});
    t->RunFrame();
    // The window's top right corner is (200, 150) from its central pivot; 20 in from both edges
    // gives (180, 130).
    EXPECT_EQ(close->localPosition.xy(), (Vector2{180, 130}));
    window->GetComponent<RectTransform>()->sizeDelta = {600, 500};
    t->RunFrame();
    // Now (300, 250) less 20 each way. The local position is derived and moves, while the anchored
    // position stays as it was set.
    EXPECT_EQ(close->localPosition.xy(), (Vector2{280, 230}));
    EXPECT_EQ(rt->anchoredPosition(), (Vector2{-20, -20}));
}

// Frames that nobody draws skip the layout; what reads it (a draw list asked for, a raycast)
// still sees the rectangles where the layout puts them.
TEST_F(Layout, UndrawnFramesLeaveTheLayoutToWhatReadsIt) {
    RenderSystem& render = t->Use<RenderSystem>();
    Object* window = Panel("window", nullptr, {0, 0}, {400, 300});
    Object* close = Panel("close", window, {0, 0}, {30, 30});
    close->AddComponent<Button>();
    auto* rt = close->GetComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = {1, 1};
    rt->SetAnchoredPosition({-20, -20});
    t->RunFrame();
    window->GetComponent<RectTransform>()->sizeDelta = {600, 500};
    t->RunFrame();
    EXPECT_EQ(close->localPosition.xy(), (Vector2{180, 130})) << "no frame drawn, nothing laid out";

    // Asking for a draw list has to run the overdue layout first, which gives 300 - 20 and 250 -
    // 20.
    render.BuildDrawList();
    EXPECT_EQ(close->localPosition.xy(), (Vector2{280, 230}));
    window->GetComponent<RectTransform>()->sizeDelta = {400, 300};
    // No frame has run since the window shrank. A 30 unit button still at (280, 230) would be
    // missed by a ray at (180, 130), so a hit shows that the raycast brought the layout up to
    // date.
    EXPECT_EQ(t->Use<UISystem>().Raycast({640 + 180, 360 + 130}).object, close);

    render.recordDrawList = true;  // now every frame is drawn
    window->GetComponent<RectTransform>()->sizeDelta = {600, 500};
    t->RunFrame();
    EXPECT_EQ(close->localPosition.xy(), (Vector2{280, 230}));
}

TEST_F(Layout, WritingTheLocalPositionMovesTheAnchoredPosition) {
    // Game code places markers by local position (relative to the parent's pivot).
    Object* bar = Panel("tabs", nullptr, {0, 0}, {900, 100});
    Object* marker = Panel("formIndicator", bar, {0, 0}, {20, 20});
    auto* rt = marker->GetComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = {0, 1};
    t->RunFrame();
    // Written after a frame has run, so the next layout has to turn it into an anchored position
    // instead of putting the marker back.
    marker->localPosition = {-300, -66, 0};
    t->RunFrame();
    EXPECT_EQ(marker->localPosition, (Vector3{-300, -66, 0})) << "the write stands";
    // The anchor, the bar's top left corner, is at (-450, 50) from its pivot: -300 + 450 = 150 and
    // -66 - 50 = -116.
    EXPECT_EQ(rt->anchoredPosition(), (Vector2{150, -116}));
}

TEST_F(Layout, NegativeXScaleMirrorsAboutThePivot) {
    // A play diagram pivoted on its left edge: mirrored, it covers the other side.
    Button* diagram = MakeButton("diagram", nullptr, {0, 0}, {200, 100});
    diagram->onClick.AddListener(Ref<Component>(ops), "SelectPlay", 3);
    auto* rt = diagram->object()->GetComponent<RectTransform>();
    // The left edge now stands at the screen's centre, so the mirrored widget covers x from 440 to
    // 640.
    rt->pivot = {0, 0.5f};
    diagram->object()->localScale = {-1, 1, 1};
    t->RunFrame();
    Vector3 c[4];
    rt->GetWorldCorners(c);
    // Mirroring swaps the left and right corners, so the test compares the smaller and the larger
    // x, whichever corner holds them.
    EXPECT_NEAR(std::min(c[0].x, c[2].x), 640 - 200, 1e-3f);
    EXPECT_NEAR(std::max(c[0].x, c[2].x), 640, 1e-3f);

    events().Click(At({50, 0}));
    EXPECT_TRUE(ops->calls.empty()) << "the unmirrored side is empty now";
    events().Click(At({-150, 0}));
    EXPECT_EQ(ops->calls.size(), 1u);
}

TEST_F(Layout, UnplacedChildSitsOnItsAnchors) {
    Object* window = Panel("window", nullptr, {0, 0}, {400, 300});
    window->GetComponent<RectTransform>()->pivot = {0, 0.5f};
    // Made without the fixture's Panel and never given a position, so its anchored position has to
    // come out as zero.
    Object* corner = t->CreateObject("corner", window);
    auto* rt = RectTransform::Of(corner);
    rt->anchorMin = rt->anchorMax = {1, 0};
    t->RunFrame();
    // Anchor (1, 0) is the window's bottom right corner. From a pivot on the left edge at half
    // height that is 400 across and 150 down.
    EXPECT_EQ(corner->localPosition.xy(), (Vector2{400, -150}));
    EXPECT_EQ(rt->anchoredPosition(), (Vector2{0, 0}));
}

TEST_F(Layout, WorldSpaceCanvasIsHitThroughItsCamera) {
    // A receiver button floating over the field, facing a camera behind it.
    Object* camObject = t->CreateObject("camera");
    camObject->SetPosition({0, 5, -10});
    camObject->LookAt({0, 1, 10});
    auto* cam = camObject->AddComponent<Camera>();
    Object* hud = t->CreateObject("fieldCanvas");
    RectTransform::Of(hud)->sizeDelta = {10, 10};
    auto* c = hud->AddComponent<Canvas>();
    c->renderMode = RenderMode::WorldSpace;
    // Canvas units aren't pixels here, so a pointer position can be matched to the button only by
    // way of this camera.
    c->worldCamera = cam;
    hud->SetPosition({2, 1, 10});
    hud->SetRotation(camObject->rotation());
    // At 0.01 the 200x100 button measures 2 by 1 world units.
    hud->localScale = {0.01f, 0.01f, 0.01f};
    Button* rec = MakeButton("receiver", hud, {0, 0}, {200, 100});
    rec->onClick.AddListener(Ref<Component>(ops), "SelectReceiver", 4);
    t->RunFrame();

    const Vector3 on = cam->WorldToScreenPoint(rec->object()->position());
    events().Click({on.x, on.y});
    EXPECT_EQ(ops->calls, (std::vector<std::pair<std::string, int>>{{"SelectReceiver", 4}}));
    // The camera isn't turned sideways, so world x runs along the button's width and this point
    // lies outside it.
    const Vector3 off = cam->WorldToScreenPoint(rec->object()->position() + Vector3{1.5f, 0, 0});
    events().Click({off.x, off.y});
    EXPECT_EQ(ops->calls.size(), 1u) << "1.5 units right is beyond its 1-unit half width";
    EXPECT_EQ(UiTest::Tap(*t, "fieldCanvas/receiver"), ClickResult::Clicked);
}

TEST_F(Layout, CollapsedWidgetCannotBeHit) {
    Button* b = MakeButton("b", nullptr, {0, 0});
    b->onClick.AddListener(Ref<Component>(ops), "Go", 0);
    // A width of zero leaves no area to hit, and a scale of zero can't be inverted to map the
    // pointer back into the widget. The click has to miss.
    b->object()->localScale = {0, 1, 1};
    t->RunFrame();
    events().Click(At({0, 0}));
    EXPECT_TRUE(ops->calls.empty());
}

}  // namespace
