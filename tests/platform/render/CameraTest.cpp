/*
 * Checks how a camera maps world points to screen pixels and back, and which camera counts as the
 * main one. The parameterised cases project a point, cast the ray through the resulting pixel and
 * measure how far the ray passes from the point. A second test compares projections with values
 * worked out by hand, and a third builds three cameras in differing states and asks for the main
 * one. Every case gets its own engine, apart from the hand-worked points, which share a single
 * camera.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "support/TestEngine.h"

using namespace kestrune;
using namespace kestrune::plat;

namespace {

struct RayCase {
    const char* name;
    int screenW, screenH;
    Vector3 camPos;
    Vector3 camEuler;
    float fov;
    Rect viewport;
    Vector3 point;
};

class ScreenRay : public ::testing::TestWithParam<RayCase> {};

// The ray through the pixel a point projects to passes through that point.
TEST_P(ScreenRay, WorldToScreenAndTheRayThroughThatPixelAgree) {
    const RayCase& c = GetParam();
    test::TestEngine t;
    // The size is set before any projection because pixel coordinates and the aspect ratio depend
    // on it.
    t->Use<Screen>().SetSize(c.screenW, c.screenH);
    Object* o = t->CreateObject("camera");
    o->SetPosition(c.camPos);
    o->SetRotation(Quaternion::Euler(c.camEuler));
    auto* cam = o->AddComponent<Camera>();
    cam->fieldOfView = c.fov;
    // The viewport is given in fractions of the screen: {0.5, 0, 0.5, 1} at 1600x900 covers the
    // pixels from x = 800 to 1600.
    cam->rect = c.viewport;

    const Vector3 s = cam->WorldToScreenPoint(c.point);
    ASSERT_GT(s.z, 0.0f) << "the cases put the point in front of the camera";
    const Ray ray = cam->ScreenPointToRay(s);
    const Vector3 toPoint = c.point - ray.origin;
    const float along = Vector3::Dot(toPoint, ray.direction);
    EXPECT_GT(along, 0.0f);
    // Taking away the part of toPoint that lies along the ray leaves the perpendicular part, whose
    // length is the distance from the point to the ray. This holds only for a unit direction,
    // which is checked below.
    const float miss = (toPoint - ray.direction * along).magnitude();
    EXPECT_LT(miss, 1e-4f) << "screen " << s.x << "," << s.y;
    EXPECT_NEAR(ray.direction.magnitude(), 1.0f, 1e-5f);
    // The ray starts on the near plane.
    EXPECT_NEAR(Vector3::Dot(ray.origin - c.camPos, o->forward()), cam->nearClipPlane, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Poses, ScreenRay,
    ::testing::Values(
        RayCase{"ahead", 1920, 1080, {0, 0, 0}, {0, 0, 0}, 60, {0, 0, 1, 1}, {0, 0, 10}},
        RayCase{"match_view", 1920, 1080, {1.7f, 8.2f, 12}, {35, 0, 0}, 60, {0, 0, 1, 1}, {-6.3f, 0, 24.5f}},
        RayCase{"coach_side", 1280, 720, {-20, 6, 30}, {15, 90, 0}, 45, {0, 0, 1, 1}, {8, 1.2f, 36}},
        RayCase{"rolled", 800, 600, {3, 2, -5}, {10, 200, 30}, 75, {0, 0, 1, 1}, {-1, 4, -20}},
        RayCase{"corner_of_view", 1920, 1080, {0, 5, 0}, {20, 10, 0}, 60, {0, 0, 1, 1}, {14, -2, 30}},
        RayCase{"right_half_viewport", 1600, 900, {0, 10, -10}, {40, 0, 0}, 50, {0.5f, 0, 0.5f, 1}, {2, 0, 5}},
        RayCase{"far_point", 1920, 1080, {0, 30, -40}, {25, 5, 0}, 30, {0, 0, 1, 1}, {10, 0, 60}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Camera, ScreenAxesPointRightAndUpFromTheLowerLeft) {
    test::TestEngine t;
    t->Use<Screen>().SetSize(200, 100);
    auto* cam = t->CreateObject("camera")->AddComponent<Camera>();
    cam->fieldOfView = 90;  // tan 45 = 1, aspect 2
    // At depth 10 the half height is 10 * tan 45 = 10 and the half width is 20. The last case sits
    // at -10/20 = -0.5 across and -5/10 = -0.5 up, so x = (1 - 0.5) / 2 * 200 = 50 and y = (1 -
    // 0.5) / 2 * 100 = 25. Depth passes through unchanged as z.
    const struct {
        Vector3 world;
        Vector3 screen;
    } cases[] = {
        {{0, 0, 10}, {100, 50, 10}},   // centre
        {{20, 0, 10}, {200, 50, 10}},  // right edge
        {{0, 10, 10}, {100, 100, 10}}, // top edge
        {{-10, -5, 10}, {50, 25, 10}},
    };
    for (const auto& c : cases) {
        const Vector3 s = cam->WorldToScreenPoint(c.world);
        EXPECT_NEAR(s.x, c.screen.x, 1e-3f);
        EXPECT_NEAR(s.y, c.screen.y, 1e-3f);
        EXPECT_NEAR(s.z, c.screen.z, 1e-5f);
    }
    EXPECT_LT(cam->WorldToScreenPoint({0, 0, -5}).z, 0.0f) << "behind reads negative depth";
}

TEST(Camera, TheMainCameraIsTheFirstLiveTaggedOneElseTheFirstLive) {
    // A camera is live when it is enabled and its object is active. In the third case camera 0 is
    // tagged but disabled, so tagged camera 2 wins over the untagged camera 1 before it. In the
    // fourth the only tagged camera is hidden and so is camera 0, which leaves camera 2.
    const struct {
        const char* name;
        bool tagged[3];
        bool enabled[3];
        bool active[3];
        int main;  // -1: none
    } cases[] = {
        {"first_of_untagged", {false, false, false}, {true, true, true}, {true, true, true}, 0},
        {"tag_wins_over_order", {false, true, true}, {true, true, true}, {true, true, true}, 1},
        {"disabled_tagged_is_passed_over", {true, false, true}, {false, true, true}, {true, true, true}, 2},
        {"hidden_tagged_falls_back", {false, true, false}, {true, true, true}, {false, false, true}, 2},
        {"none_live", {true, false, false}, {false, true, true}, {true, false, false}, -1},
    };
    for (const auto& c : cases) {
        test::TestEngine t;
        EXPECT_EQ(Camera::main(), nullptr) << c.name << ": no camera yet";
        Camera* cams[3];
        for (int i = 0; i < 3; ++i) {
            Object* o = t->CreateObject("camera" + std::to_string(i));
            cams[i] = o->AddComponent<Camera>();
            if (c.tagged[i]) o->tag = Camera::kMainTag;
            cams[i]->SetEnabled(c.enabled[i]);
            o->SetActive(c.active[i]);
        }
        EXPECT_EQ(Camera::main(), c.main < 0 ? nullptr : cams[c.main]) << c.name;
    }
}

}  // namespace
