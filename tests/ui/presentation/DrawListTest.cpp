// What a match frame shows, read from the frame's draw list without a display: the 22 players
// posed by their animators, the ball, the field and stadium, the weather, and the ball on screen
// in every camera type.
#include <gtest/gtest.h>

#include <set>

#include "MatchScene.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "scenes/GameScene.h"

namespace kestrune {
namespace {

using plat::DrawList;
using plat::PrimitiveType;

// Players whose humanoid figure is drawn, by root object.
std::set<const plat::Object*> DrawnPlayers(const DrawList& list, test::MatchScene& m) {
    std::set<const plat::Object*> roots;
    for (const plat::DrawMesh& d : list.meshes) {
        if (d.mesh != PrimitiveType::Humanoid || d.pose < 0) continue;
        for (int i = 0; i < PlayersManager::kSlots; ++i)
            for (PlayerAI* p : {&m.s.User(i), &m.s.Comp(i)})
                if (d.object && d.object->parent() && d.object->parent()->parent() == p->object())
                    roots.insert(p->object());
    }
    return roots;
}

const plat::DrawMesh* Find(const DrawList& list, const char* name) {
    for (const plat::DrawMesh& d : list.meshes)
        if (d.object && d.object->name == name) return &d;
    return nullptr;
}

TEST(MatchDrawList, MidPlayShowsTheTwentyTwoPlayersAndTheBall) {
    test::MatchScene m(0, 0);
    m.Snap(40);
    const DrawList& list = m.Frame();
    ASSERT_EQ(list.views.size(), 1u);
    EXPECT_EQ(DrawnPlayers(list, m).size(), 22u);
    // One figure per player: the uniform, not a second body over it.
    int figures = 0;
    for (const plat::DrawMesh& d : list.meshes) figures += d.mesh == PrimitiveType::Humanoid ? 1 : 0;
    EXPECT_EQ(figures, 22);
    const plat::Vector3 ball = m.ball->Transform()->position();
    EXPECT_TRUE(list.Shows(m.ball->object(), ball)) << "the ball is drawn and on screen";
    EXPECT_TRUE(list.Shows(m.runner->object(), m.runner->trans->position() + plat::Vector3{0, 0.5f, 0}));
    for (const char* name : {"Field", "Midfield Logo", "End Zone Near", "End Zone Far", "Crossbar", "Stand", "Yard Number"})
        EXPECT_TRUE(Find(list, name)) << name;
    const plat::DrawMesh* field = Find(list, "Field");
    ASSERT_TRUE(field);
    EXPECT_TRUE(field->texture) << "the stadium's field picture";
    const plat::DrawMesh* logo = Find(list, "Midfield Logo");
    ASSERT_TRUE(logo);
    EXPECT_TRUE(logo->texture) << "the home team's midfield art";
    EXPECT_TRUE(list.environment.hasLight) << "the lighting scene's sun";
    EXPECT_TRUE(list.environment.skybox);
    EXPECT_TRUE(list.particles.empty()) << "clear weather";
}

// Blended meshes are drawn after the solids, each sorted by its centre alone: a blended end zone
// whose centre is nearer the camera than a player on it would cover his selection ring.
TEST(MatchDrawList, TheEndZoneArtIsSolidSoTheRingsOnItShow) {
    test::MatchScene m(0, 0);
    const DrawList& list = m.Frame();
    for (const char* name : {"End Zone Near", "End Zone Far"}) {
        const plat::DrawMesh* zone = Find(list, name);
        ASSERT_TRUE(zone) << name;
        EXPECT_TRUE(zone->texture) << name;
        EXPECT_GE(zone->colour.a, 0.999f) << name << " is drawn with the solids";
        EXPECT_FALSE(zone->blend) << name;
    }
}

// A yard number reads upright from its own sideline: its top (the texture's up, the plane's
// +z) points into the field, and its left-to-right (+x) runs to the right of a reader there.
TEST(MatchDrawList, YardNumbersReadUprightFromTheirOwnSideline) {
    test::MatchScene m(0, 0);
    const DrawList& list = m.Frame();
    int numbers = 0;
    for (const plat::DrawMesh& d : list.meshes) {
        if (!d.object || d.object->name != "Yard Number") continue;
        ++numbers;
        const float side = d.object->position().x < 0.0f ? -1.0f : 1.0f;
        const plat::Vector3 up = d.object->rotation() * plat::Vector3::forward();
        const plat::Vector3 along = d.object->rotation() * plat::Vector3::right();
        // The reader faces -side along x; his right hand points to +z on the +x side.
        EXPECT_LT(up.x * side, -0.99f) << "at x " << d.object->position().x;
        EXPECT_GT(along.z * side, 0.99f) << "at x " << d.object->position().x;
    }
    EXPECT_EQ(numbers, 18);
}

TEST(MatchDrawList, TeamsWearTheirOwnUniforms) {
    test::MatchScene m(0, 0);
    const DrawList& list = m.Frame();
    std::set<const plat::Texture2D*> user, comp;
    for (const plat::DrawMesh& d : list.meshes) {
        if (d.mesh != PrimitiveType::Humanoid) continue;
        const plat::Object* root = d.object->parent()->parent();
        const auto* ai = root->GetComponent<PlayerAI>();
        ASSERT_TRUE(ai);
        ASSERT_TRUE(d.texture) << root->name;
        (ai->onUserTeam ? user : comp).insert(d.texture.get());
    }
    EXPECT_EQ(user.size(), 1u);
    EXPECT_EQ(comp.size(), 1u);
    EXPECT_NE(*user.begin(), *comp.begin());
}

TEST(MatchDrawList, PosesFollowWhatTheStateShows) {
    // The players' states name their motion; a state the table does not know runs by speed.
    struct Case {
        const char* state;
        plat::HumanoidMotion motion;
    };
    const Case cases[] = {{"Locomotion", plat::HumanoidMotion::Run},
                          {"LinemanBeforePlay", plat::HumanoidMotion::Stance},
                          {"Block", plat::HumanoidMotion::Block},
                          {"Tackle", plat::HumanoidMotion::Tackle},
                          {"TackledFromBehind", plat::HumanoidMotion::FallForward},
                          {"QBThrow", plat::HumanoidMotion::Throw},
                          {"HighCatch", plat::HumanoidMotion::CatchHigh},
                          {"KickOff", plat::HumanoidMotion::Kick},
                          {"Somersault", plat::HumanoidMotion::Run}};
    for (const Case& c : cases)
        EXPECT_EQ(plat::HumanoidPose::MotionOf(plat::Animator::StringToHash(c.state)), c.motion) << c.state;

    // Linemen in their stance before the snap: the figure of one crouches, hips low.
    test::MatchScene m(0, 0);
    const DrawList& list = m.Frame();
    int crouched = 0, lying = 0;
    for (const plat::DrawMesh& d : list.meshes)
        if (d.mesh == PrimitiveType::Humanoid) {
            const plat::HumanoidPose& p = list.poses[static_cast<size_t>(d.pose)];
            crouched += p.hipsOffset.y < -0.1f ? 1 : 0;
            lying += p.hipsOffset.y < -0.3f ? 1 : 0;
        }
    EXPECT_GE(crouched, 5) << "at least the offensive line is set";
    EXPECT_EQ(lying, 0);
    // Falls and tackles end low; a throw and a kick stay on their feet.
    for (plat::HumanoidMotion low : {plat::HumanoidMotion::Tackle, plat::HumanoidMotion::FallBack,
                                     plat::HumanoidMotion::FallLeft})
        EXPECT_LT(plat::HumanoidPose::Of(low, 1.0f).hipsOffset.y, -0.3f);
    for (plat::HumanoidMotion up : {plat::HumanoidMotion::Throw, plat::HumanoidMotion::Kick,
                                    plat::HumanoidMotion::CatchHigh})
        EXPECT_GT(plat::HumanoidPose::Of(up, 0.6f).hipsOffset.y, -0.05f);
}

TEST(MatchDrawList, EveryCameraTypePutsTheBallOnScreen) {
    test::MatchScene m(0, 0);
    struct Case {
        const char* name;
        CameraType type;
        bool live;
    };
    const Case cases[] = {{"normal, before the snap", CameraType::Normal, false},
                          {"coach, before the snap", CameraType::Coach, false},
                          {"normal, runner", CameraType::Normal, true},
                          {"coach, runner", CameraType::Coach, true}};
    for (const Case& c : cases) {
        if (c.live && !m.runner) m.Snap(10);
        m.camera->SetCameraType(c.type);
        m.Run(90);
        const DrawList& list = m.Frame();
        EXPECT_TRUE(list.Shows(m.ball->object(), m.ball->Transform()->position())) << c.name;
    }
    // The intro fly-over looks at the field: the midfield logo is in view at its start.
    m.camera->BeginIntroPan();
    m.Run(2);
    const DrawList& list = m.Frame();
    const plat::Object* logo = m.engine().Find("Stadium/Midfield Logo");
    ASSERT_TRUE(logo);
    EXPECT_TRUE(list.Shows(logo, logo->position()));
}

TEST(MatchDrawList, WeatherAndTimeOfDayShowInTheFrame) {
    struct Case {
        int timeOfDay, weather;
        bool particles, fog;
        float maxSkyLuma;
    };
    const Case cases[] = {{0, 1, true, true, 0.7f}, {1, 2, true, true, 0.2f}, {1, 0, false, false, 0.2f}};
    for (const Case& c : cases) {
        test::MatchScene m(c.timeOfDay, c.weather);
        const DrawList& list = m.Frame();
        EXPECT_EQ(!list.particles.empty(), c.particles) << c.timeOfDay << "/" << c.weather;
        EXPECT_EQ(list.environment.fog, c.fog);
        const plat::Color z = list.environment.skyZenith;
        EXPECT_LT((z.r + z.g + z.b) / 3.0f, c.maxSkyLuma);
        if (c.particles) {
            // The effect falls around the camera.
            const plat::Vector3 cam = m.camera->object()->position();
            const plat::Vector3 p = list.particles[0].positions[0];
            EXPECT_LT(std::fabs(p.x - cam.x), 20.0f);
            EXPECT_LT(std::fabs(p.z - cam.z), 20.0f);
        }
    }
}

TEST(MatchDrawList, HeadlessRunsBuildNoListUnlessAsked) {
    test::MatchScene m(0, 0);
    auto& rs = m.engine().Use<plat::RenderSystem>();
    m.Run(2);
    EXPECT_TRUE(rs.lastFrame().meshes.empty()) << "only the tests' explicit builds fill it";
    rs.recordDrawList = true;
    m.Run(1);
    EXPECT_FALSE(rs.lastFrame().meshes.empty());
}

}  // namespace
}  // namespace kestrune

namespace kestrune {
namespace {

TEST(GameScenePresentation, TheGameSceneIsDressedAndDrawn) {
    test::TestEngine t;
    ContentBootstrap::Ensure(*t);
    auto* record = t->CreateObject("PersistentData")->AddComponent<PersistentData>();
    record->quickMatchType = QuickMatchType::AIVsAI;
    record->timeOfDay = 1;
    record->weather = 2;
    RegisterGameScene(*t);
    t->LoadScene(kGameScene);
    t->RunFrames(5);
    ASSERT_TRUE(MatchManager::instance);
    EXPECT_TRUE(MatchManager::instance->matchSetUpManager);
    EXPECT_EQ(t->activeSceneName(), "Night Lighting");
    const plat::DrawList& list = t->Use<plat::RenderSystem>().BuildDrawList();
    EXPECT_EQ(list.views.size(), 1u);
    EXPECT_FALSE(list.particles.empty()) << "snow";
    int figures = 0;
    for (const plat::DrawMesh& d : list.meshes) figures += d.mesh == plat::PrimitiveType::Humanoid ? 1 : 0;
    EXPECT_GE(figures, 22) << "the 22 and the sidelines";
    EXPECT_TRUE(t->Find("Stadium/Field"));
}

}  // namespace
}  // namespace kestrune
