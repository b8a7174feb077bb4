// The match camera: its zoom, the view chosen by the play's situation, shakes, resets, the
// camera types' toggle, the stored zoom and the fly-overs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>

#include "match/FieldGeometry.h"
#include "match/MatchFixture.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Slider.h"
#include "ui/HotRouteScript.h"
#include "ui/MatchPresentation.h"

namespace kestrune {
namespace {

using plat::Vector3;

// Compares axis by axis, so `tol` bounds each component and not the distance. The label tells
// table rows apart when one fails.
void ExpectNear(Vector3 a, Vector3 b, float tol, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, tol) << what;
    EXPECT_NEAR(a.y, b.y, tol) << what;
    EXPECT_NEAR(a.z, b.z, tol) << what;
}

class CameraFixture : public test::MatchFixture {
protected:
    // The render camera is added and the ball placed before the first frame, so the script starts
    // with both. Tests that read newPos or target rely on that frame having run.
    CameraFixture() {
        camera->object()->AddComponent<plat::Camera>();
        ball->Transform()->SetPosition({1.0f, 0.1f, 20.0f});
        t->RunFrame();  // the camera has started
    }
};

TEST_F(CameraFixture, ZoomedOffsetsAtTheDefaultZoom) {
    struct Case {
        const char* name;
        // A pointer to member lets a row name the view, which is then read from the fixture's own
        // camera.
        Vector3 CameraMovement::*view;
        Vector3 want;
    };
    // At zoom 0.5 the factor is 0.4 + 1.5 * 0.5 = 1.15 for height and depth. The pre-snap offset
    // of 4 up and 6.5 back thus becomes 4.6 and -7.475.
    const Case cases[] = {
        {"pre-snap", &CameraMovement::preSnapView, {0.0f, 4.6f, -7.475f}},
        {"field goal", &CameraMovement::preFGView, {0.0f, 4.6f, -9.2f}},
        {"punt", &CameraMovement::prePuntView, {0.0f, 5.75f, -10.35f}},
        {"pass", &CameraMovement::passView, {0.0f, 4.6f, -8.05f}},
        {"runner", &CameraMovement::runnerView, {0.0f, 3.45f, -3.45f}},
        {"turnover", &CameraMovement::turnoverView, {0.0f, 9.2f, -11.5f}},
    };
    ASSERT_FLOAT_EQ(camera->zoomHeight, 0.5f);
    ASSERT_FLOAT_EQ(camera->zoomDepth, 0.5f);
    for (const Case& c : cases) ExpectNear(camera->ApplyCameraZoom(camera->*c.view), c.want, 1e-4f, c.name);

    // The ends of the sliders: 0.4 and 1.9 times the offset; x is only scaled by 0.4.
    const Vector3 v{2.0f, 4.0f, -6.0f};
    camera->zoomHeight = camera->zoomDepth = 0.0f;
    ExpectNear(camera->ApplyCameraZoom(v), v * 0.4f, 1e-5f, "zoom 0");
    camera->zoomHeight = camera->zoomDepth = 1.0f;
    ExpectNear(camera->ApplyCameraZoom(v), {0.8f, 7.6f, -11.4f}, 1e-5f, "zoom 1");
    // The coach looks across the field, so depth acts on x instead of z: 2 * 1.9 = 3.8, while z
    // keeps the fixed 0.4 and -6 becomes -2.4.
    ExpectNear(camera->ApplyCameraZoomCoach(v), {3.8f, 7.6f, -2.4f}, 1e-5f, "coach zoom 1");
}

TEST_F(CameraFixture, CoachViewIsOnTheUsersSide) {
    EXPECT_LT(camera->coachModeAdj.x, 0.0f) << "the user is the home team";
    EXPECT_LT(camera->hotRouteCamAdjCoach.x, 0.0f);
    camera->SetCameraType(CameraType::Coach);
    // Read without running a frame: changing to the coach view must place the camera itself, not
    // leave it to glide there.
    const Vector3 p = camera->object()->position();
    ExpectNear(p, ball->Transform()->position() + camera->coachModeAdj, 1e-4f, "placed at once");
    EXPECT_GT(camera->object()->forward().x, 0.9f) << "looking across the field at the ball";
}

TEST_F(CameraFixture, TheViewFollowsThePlaysSituation) {
    PlayerAI* carrier = User(3);
    struct Case {
        const char* name;
        bool live, holder, converge, turnover;
        int ballState;
        PlayType type;
        // The offset expected for the situation, before the zoom is applied.
        Vector3 CameraMovement::*view;
        float forward;  // how far the target moves ahead of the ball
        float smooth;
    };
    // The rows also fix which condition wins. A turnover outranks a runner with the ball, and
    // takes the smoothing back from 3.0 to 1.1. Without a holder, a ball in state AtRest gets the
    // runner's view during a live play, but a loose one gets the turnover view. The play type
    // matters between plays for field goals and punts.
    const Case cases[] = {
        {"between plays", false, false, false, false, BallState::AtRest, PlayType::Run, &CameraMovement::preSnapView, 0, 1.1f},
        {"before a field goal", false, false, false, false, BallState::AtRest, PlayType::FG, &CameraMovement::preFGView, 0, 1.1f},
        {"before a punt", false, false, false, false, BallState::AtRest, PlayType::Punt, &CameraMovement::prePuntView, 0, 1.1f},
        {"passer holds it", true, true, false, false, BallState::AtRest, PlayType::Pass, &CameraMovement::passView, 3, 1.1f},
        {"runner carries it", true, true, true, false, BallState::AtRest, PlayType::Run, &CameraMovement::runnerView, 0, 3.0f},
        {"ball in the air", true, false, false, false, BallState::AtRest, PlayType::Pass, &CameraMovement::runnerView, 0, 1.1f},
        {"turnover", true, true, true, true, BallState::AtRest, PlayType::Run, &CameraMovement::turnoverView, 0, 1.1f},
        {"loose ball", true, false, false, false, BallState::Loose, PlayType::Run, &CameraMovement::turnoverView, 0, 1.1f},
    };
    for (const Case& c : cases) {
        // The rows share one match, so each sets every flag it depends on; a value left from the
        // row before would choose another view.
        play->playActive = c.live;
        play->playType = c.type;
        mm->turnover = c.turnover;
        mm->ballState = c.ballState;
        players->convergeOnBall = c.converge;
        if (c.holder) {
            GiveBall(carrier, 30.0f);
        } else {
            // Both references have to go. A carrier left from an earlier row would still be
            // followed instead of the ball.
            players->ballHolder = {};
            players->ballHolderScript = {};
        }
        t->RunFrames(3);
        Vector3 focus = c.holder ? carrier->trans->position() : ball->Transform()->position();
        // For the passer the target lies 3 ahead, so with the pass view the goal ends up 3 - 8.05
        // = -5.05 from him in z.
        focus.z += c.forward;
        ExpectNear(camera->target, focus, 1e-4f, c.name);
        ExpectNear(camera->newPos, focus + camera->ApplyCameraZoom(camera->*c.view), 1e-4f, c.name);
        EXPECT_FLOAT_EQ(camera->smooth, c.smooth) << c.name;
    }
}

// While a hot-route receiver is picked the between-plays and coach views step aside by their
// offsets; during a live play the view stays as it is.
TEST_F(CameraFixture, PickingAHotRouteReceiverMovesTheViewBetweenPlays) {
    // The test makes the chooser itself and hangs it on the HUD, then runs a frame so that it has
    // started before its flag is used.
    auto* chooser = t->CreateObject("HotRoutes")->AddComponent<HotRouteScript>();
    hud->hotRouteScript = chooser;
    t->RunFrame();
    players->ballHolder = {};
    players->ballHolderScript = {};
    mm->ballState = BallState::AtRest;
    play->playType = PlayType::Pass;
    const struct {
        const char* name;
        CameraType type;
        bool live;
        Vector3 CameraMovement::*offset;  // null: none
    } cases[] = {
        {"between plays", CameraType::Normal, false, &CameraMovement::hotRouteCamAdj},
        {"coach view", CameraType::Coach, false, &CameraMovement::hotRouteCamAdjCoach},
        {"live play", CameraType::Normal, true, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        camera->SetCameraType(c.type);
        play->playActive = c.live;
        chooser->selectingHTRec = false;
        t->RunFrames(2);
        // The goal with the flag off is measured in the same state, so the difference afterwards
        // is the offset alone, whatever the view and zoom are.
        const Vector3 plain = camera->newPos;
        chooser->selectingHTRec = true;
        t->RunFrames(2);
        // A null offset stands for zero: the live play must give the same goal with the flag on.
        ExpectNear(camera->newPos, plain + (c.offset ? camera->*c.offset : Vector3{}), 1e-4f, c.name);
    }
}

TEST_F(CameraFixture, AShakeKeepsTheGoalAndEndsOnceItsTimeIsSpent) {
    t->RunFrames(5);
    // newPos is where the camera is heading. The shake must not change that goal, even though it
    // moves the camera around.
    const Vector3 goal = camera->newPos;
    mm->ShakeCamera();
    ASSERT_TRUE(camera->doShake);
    ball->Transform()->SetPosition({-3.0f, 0.1f, 30.0f});  // the focus moves during the shake
    int frames = 0;
    // The limit of 60 frames keeps a shake that doesn't end from hanging the test; the check after
    // the loop then reports it.
    while (camera->doShake && frames < 60) {
        t->RunFrame();
        ++frames;
        // Asked again after the frame, because the frame that ends the shake may already set a new
        // goal.
        if (camera->doShake) ExpectNear(camera->newPos, goal, 1e-6f, "no new goal while shaking");
    }
    EXPECT_FALSE(camera->doShake);
    EXPECT_LT(camera->shakeTime, 0.0f);
    // The time runs down in steps of 0.02, so the first value below zero can't be lower than
    // -0.02. The extra 1e-4 is for rounding.
    EXPECT_GT(camera->shakeTime, -0.02f - 1e-4f) << "ended on the first step below zero";
    t->RunFrame();
    // The ball has moved 4 in x and 10 in z, so a camera that follows again must have a goal well
    // over 1 away from the old one.
    EXPECT_GT((camera->newPos - goal).magnitude(), 1.0f) << "after the shake the camera follows again";
}

// A match nobody watches or steers leaves the view where it is; once frames are drawn or a
// person plays, it follows. A shake takes the same random draws either way.
TEST_F(CameraFixture, TheViewMovesOnlyWhereSomeoneCanSeeOrAimThroughIt) {
    const struct {
        const char* name;
        bool unattended;
        bool recorded;
        bool moves;
    } cases[] = {
        {"a person can play", false, false, true},
        {"no person, frames recorded", true, true, true},
        {"no person, nothing shown", true, false, false},
    };
    auto& input = t->Use<plat::InputSystem>();
    auto& render = t->Use<plat::RenderSystem>();
    // The number that follows the shake in the presentation stream, one per case. Equal numbers
    // mean that the shakes used up equally many draws.
    uint32_t afterShake[3] = {};
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.name);
        input.SetUnattended(c.unattended);
        render.recordDrawList = c.recorded;
        const Vector3 before = camera->object()->position();
        // x is -4, 0 and 4 for the three cases, so the ball is somewhere new each time and a
        // following camera has to move.
        ball->Transform()->SetPosition({static_cast<float>(i) * 4.0f - 4.0f, 0.1f, 30.0f});
        t->RunFrames(5);
        EXPECT_EQ((camera->object()->position() - before).magnitude() > 0.1f, c.moves);
        // Seeded again for each case, or the streams would differ before the shake has drawn
        // anything.
        t->Seed(5);
        camera->shakeOnce(0.75f, 0.2f, 0.05f);
        int steps = 0;
        while (camera->doShake && steps < 60) {
            t->RunFrame();
            ++steps;
        }
        EXPECT_FALSE(camera->doShake) << "the shake ends on time";
        afterShake[i] = t->Presentation().NextUInt();
    }
    EXPECT_EQ(afterShake[1], afterShake[0]);
    EXPECT_EQ(afterShake[2], afterShake[0]);
}

TEST_F(CameraFixture, ShakeWaitsInCoachView) {
    camera->SetCameraType(CameraType::Coach);
    camera->shakeOnce(0.75f, 0.2f, 0.05f);
    // The same shake ends within 30 frames in the normal view below. Still being on after 30
    // frames in the coach view shows that it waits there rather than running out unseen.
    t->RunFrames(30);
    EXPECT_TRUE(camera->doShake);
    camera->SetCameraType(CameraType::Normal);
    t->RunFrames(30);
    EXPECT_FALSE(camera->doShake);
}

// Following a runner who cuts across the field and back, the camera turns in yaw and pitch at
// once: its horizon stays level.
TEST_F(CameraFixture, TheFollowingCameraNeverRollsTheHorizon) {
    PlayerAI* carrier = User(3);
    play->playActive = true;
    play->playType = PlayType::Run;
    players->convergeOnBall = true;
    GiveBall(carrier, 20.0f);
    float worst = 0.0f;
    // 240 frames are four seconds. The runner swings 10 to either side while moving 6 a second
    // upfield; one swing takes about 3.1 seconds, so the camera has to turn both ways.
    for (int f = 0; f < 240; ++f) {
        const float s = static_cast<float>(f) / 60.0f;
        carrier->trans->SetPosition({10.0f * std::sin(s * 2.0f), 0.0f, 20.0f + 6.0f * s});
        t->RunFrame();
        float roll = camera->object()->rotation().eulerAngles().z;
        // eulerAngles reports a small negative roll as just under 360. Bringing it into -180 to
        // 180 turns 359.99 into -0.01, so it isn't taken for a huge roll.
        if (roll > 180.0f) roll -= 360.0f;
        worst = std::max(worst, std::fabs(roll));
    }
    EXPECT_LT(worst, 0.01f);
}

// At the offence's own one-yard line the between-plays view and the reset would put the camera
// behind the end line, inside the near goal post: it stays in front of the end line instead.
TEST_F(CameraFixture, TheCameraStaysInFrontOfTheNearGoalPost) {
    // The goal line is at z = 0, so the end line lies one end zone behind it, at a negative z.
    const float endLine = -field::kEndZone;
    play->playActive = false;
    play->playType = PlayType::Run;
    mm->ballOn = 0.5f;
    // Without a limit the pre-snap view would aim at 0.5 - 7.475 = -6.975.
    ball->Transform()->SetPosition({0.0f, 0.1f, 0.5f});
    camera->resetCamera();
    EXPECT_GT(camera->object()->position().z, endLine);
    // The reset places the camera directly, whereas these five seconds let the following code move
    // it, so both ways are held to the limit. newPos is checked as well, because a camera still on
    // its way could be in front while its goal was not.
    t->RunFrames(300);
    EXPECT_GT(camera->object()->position().z, endLine);
    EXPECT_GT(camera->newPos.z, endLine);
}

TEST_F(CameraFixture, ResetAndToggleByCameraType) {
    mm->ballOn = 22.0f;
    mm->ballOnHash = 1.2f;
    struct Case {
        CameraType from, toggled;
        bool resets;
    };
    // A reset moves the camera in the normal view alone. Toggling goes to the coach view from both
    // the others and back to normal from there.
    const Case cases[] = {{CameraType::Normal, CameraType::Coach, true},
                          {CameraType::Coach, CameraType::Normal, false},
                          {CameraType::Pan, CameraType::Coach, false}};
    for (const Case& c : cases) {
        if (c.from == CameraType::Pan)
            camera->BeginIntroPan();
        else
            camera->SetCameraType(c.from);
        // An arbitrary mark: a reset that does nothing leaves the camera exactly here.
        camera->object()->SetPosition({5.0f, 5.0f, 5.0f});
        camera->resetCamera();
        // The reset takes x from the hash, 1.2, and puts the camera 7 behind the ball's spot, 22 -
        // 7 = 15, at a height of 8.2.
        const Vector3 want = c.resets ? Vector3{1.2f, 8.2f, 15.0f} : Vector3{5.0f, 5.0f, 5.0f};
        ExpectNear(camera->object()->position(), want, 1e-5f, "reset");
        camera->ToggleCameraType();
        EXPECT_EQ(camera->cameraType, c.toggled);
    }
}

TEST(CameraZoom, StoredZoomIsReadAtStartAndSlidersWriteIt) {
    test::TestEngine t;
    // Stored before the camera exists, because the zoom is read when the script starts. The depth
    // key is left out on purpose to reach its default.
    t->settings.SetFloat(CameraMovement::kHeightZoomKey, 0.8f);
    plat::Object* o = t->CreateObject("Camera");
    auto* height = t->CreateObject("height")->AddComponent<plat::Slider>();
    auto* depth = t->CreateObject("depth")->AddComponent<plat::Slider>();
    auto* cam = o->AddComponent<CameraMovement>();
    cam->heightSlider = height;
    cam->depthSlider = depth;
    // The sliders must be assigned before this frame, in which the stored values are read and
    // copied to them.
    t->RunFrame();
    EXPECT_FLOAT_EQ(cam->zoomHeight, 0.8f);
    EXPECT_FLOAT_EQ(cam->zoomDepth, 0.5f) << "absent key: the default";
    EXPECT_FLOAT_EQ(height->value(), 0.8f);
    EXPECT_FLOAT_EQ(depth->value(), 0.5f);
    // Setting the slider and telling the camera are two steps here. ChangeCameraDepth then has to
    // update both the zoom in use and the stored setting.
    depth->SetValue(0.25f);
    cam->ChangeCameraDepth();
    EXPECT_FLOAT_EQ(cam->zoomDepth, 0.25f);
    EXPECT_FLOAT_EQ(t->settings.GetFloat(CameraMovement::kDepthZoomKey), 0.25f);
}

TEST_F(CameraFixture, FlyOversRunTheirArcOnGameTimeAndHoldTheEnd) {
    struct Case {
        const char* name;
        bool halftime;
        Vector3 centre, start, end, endAngles;
    };
    // The centre is a tenth of the midpoint of start and end, shifted along x by 25 for the intro
    // and by -10 for halftime. For the intro, x is -11 / 10 + 25 = 23.9 and z is 25.25 / 10 =
    // 2.525.
    const Case cases[] = {
        {"intro", false, {23.9f, 0.15f, 2.525f}, {-12, 1.5f, 55}, {-10, 1.5f, -4.5f}, {355, 55, 0}},
        {"halftime", true, {-9.4f, 0.15f, 2.475f}, {6, 1.5f, -4.5f}, {6, 1.5f, 54}, {355, 210, 0}},
    };
    for (const Case& c : cases) {
        if (c.halftime)
            camera->BeginHalfTimePan();
        else
            camera->BeginIntroPan();
        EXPECT_EQ(camera->cameraType, CameraType::Pan) << c.name;
        ExpectNear(camera->centerPan, c.centre, 1e-4f, c.name);
        t->RunFrame();
        ExpectNear(camera->object()->position(), c.start, 0.6f, std::string(c.name) + " begins at its start");
        // Paused, the fly-over stands still.
        t->time.timeScale = 0.0f;
        // Frames still run at time scale 0, so a fly-over that counted frames or unscaled time
        // would move on here.
        const Vector3 held = camera->object()->position();
        t->RunFrames(120);
        ExpectNear(camera->object()->position(), held, 1e-5f, std::string(c.name) + " paused");
        t->time.timeScale = 1.0f;
        // Twenty seconds bring the camera about halfway, where its distance from the centre is
        // midway between those at the two ends. For the intro these are about 63.6 and 34.7, so
        // about 49.1. A straight line from start to end would pass much closer to the centre.
        t->RunFrames(60 * 20);
        const float mid = (camera->object()->position() - c.centre).magnitude();
        EXPECT_NEAR(mid, ((c.start - c.centre).magnitude() + (c.end - c.centre).magnitude()) * 0.5f, 0.5f)
            << c.name << ": on the arc around its centre";
        // With these 25 seconds the fly-over has had 45 in all and is over, so the tight tolerance
        // checks that the camera rests on the end point.
        t->RunFrames(60 * 25);
        ExpectNear(camera->object()->position(), c.end, 1e-3f, std::string(c.name) + " holds its end");
        const Vector3 e = camera->object()->rotation().eulerAngles();
        EXPECT_NEAR(e.x, c.endAngles.x, 0.01f) << c.name;
        EXPECT_NEAR(e.y, c.endAngles.y, 0.01f) << c.name;
    }
    // Read after the loop, so it depends on halftime being the last row.
    EXPECT_FLOAT_EQ(ball->Transform()->position().z, mm->kickoffLocation.z) << "halftime puts the ball on the kick-off spot";
}

}  // namespace
}  // namespace kestrune
