// The sideline ambience: standing extras turn towards the field, shift a little, stand on the
// ground and idle at a random speed, seated ones are left alone; cheerleaders get hair from the
// group's list and the group's one cheer comes 10 s of game time after the start, with its
// chance, each cheerleader setting and clearing "Action" on her own schedule.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/core/Random.h"
#include "platform/math/Quaternion.h"
#include "platform/render/MeshRenderer.h"
#include "support/TestEngine.h"
#include "ui/Cheerleader.h"
#include "ui/CheerleaderManager.h"
#include "match/players/SidelineManager.h"
#include "match/players/SidelinePlayer.h"

namespace kestrune {
namespace {

// Built once on the first call, then shared by the Animators of the extras and the cheerleaders.
// Its two parameters are the ones the tests read back; the single looping state is given no
// transitions here, so neither value changes which state plays.
std::shared_ptr<const plat::AnimatorController> ExtrasController() {
    static const std::shared_ptr<const plat::AnimatorController> kController = [] {
        auto c = std::make_shared<plat::AnimatorController>("Extras");
        c->AddParameter("Action", plat::AnimatorParameterType::Int);
        c->AddParameter("Sitting", plat::AnimatorParameterType::Bool);
        c->AddClip({.name = "Idle", .length = 2, .loop = true});
        const int base = c->AddLayer("Base Layer");
        c->AddState(base, "Idle", "Idle");
        // This has to be EXPECT: a fatal ASSERT returns void, which does not compile in a lambda
        // that returns the controller.
        EXPECT_TRUE(c->Finish().ok());
        return c;
    }();
    return kController;
}

// The yaw the object faces, -180..180 degrees (0 along +z, 90 along +x).
float YawOf(const plat::Object& o) {
    // The arguments are x then z, so a forward of (1, 0, 0) gives atan2(1, 0) = 90 degrees and (0,
    // 0, 1) gives 0. The jump between 180 and -180 lies along -z, far from the yaws compared here.
    const plat::Vector3 f = o.forward();
    return std::atan2(f.x, f.z) * 180.0f / 3.14159265f;
}

// The pointer returned belongs to an object in the engine, so the engine must outlive its use.
// `sitting` and `anim` are set before a frame runs, because the start depends on them.
SidelinePlayer* AddExtra(plat::Engine& e, plat::Vector3 at, bool sitting) {
    plat::Object* o = e.CreateObject("Extra");
    o->SetPosition(at);
    // 33 degrees lies outside both ranges accepted for standing extras, 60 to 120 and -120 to -60,
    // so one that was left unturned fails.
    o->SetRotation(plat::Quaternion::Euler(0.0f, 33.0f, 0.0f));
    auto* anim = o->AddComponent<plat::Animator>(ExtrasController());
    // 0.9 lies inside the range allowed for standing extras, so there it takes the spread check to
    // notice an unchanged speed. The seated test expects exactly this value back.
    anim->speed = 0.9f;
    auto* p = o->AddComponent<SidelinePlayer>();
    p->sitting = sitting;
    p->anim = anim;
    return p;
}

// The places probe the choice of side and the grounding: x = -0.001 must still count as left, and
// heights of 1.2, 0.5 and -0.3 must end at 0. Forty seeds with four extras each give 160 speeds.
TEST(SidelinePlayers, StandingOnesFaceTheFieldShiftAndIdleAtARandomSpeed) {
    const struct {
        plat::Vector3 at;
        float yawLo, yawHi;
    } cases[] = {
        {{-14.5f, 1.2f, 30.0f}, 60.0f, 120.0f},
        {{-0.001f, 0.0f, -5.0f}, 60.0f, 120.0f},
        {{0.0f, 0.5f, 0.0f}, -120.0f, -60.0f},  // exactly 0 counts as the right side
        {{14.5f, -0.3f, 80.0f}, -120.0f, -60.0f},
    };
    // Each starts beyond the far end of the allowed range, so the first speed measured replaces
    // both.
    float lowestSpeed = 2.0f, highestSpeed = 0.0f;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        test::TestEngine engine(seed);
        std::vector<SidelinePlayer*> players;
        for (const auto& c : cases) players.push_back(AddExtra(*engine, c.at, false));
        engine->RunFrame();
        for (size_t i = 0; i < players.size(); ++i) {
            const auto& c = cases[i];
            const plat::Object& o = *players[i]->object();
            const float yaw = YawOf(o);
            EXPECT_GE(yaw, c.yawLo - 1e-3f) << "seed " << seed << " case " << i;
            EXPECT_LE(yaw, c.yawHi + 1e-3f) << "seed " << seed << " case " << i;
            const plat::Vector3 p = o.position();
            // The shift goes towards larger x and z, so the starting place is itself the lower
            // bound. The 1e-5 allows for float rounding: near z = 80 neighbouring floats are about
            // 7.6e-6 apart.
            EXPECT_GE(p.x, c.at.x - 1e-5f);
            EXPECT_LE(p.x, c.at.x + SidelinePlayer::kMaxShiftX + 1e-5f);
            EXPECT_EQ(p.y, 0.0f);
            EXPECT_GE(p.z, c.at.z - 1e-5f);
            EXPECT_LE(p.z, c.at.z + SidelinePlayer::kMaxShiftZ + 1e-5f);
            const float speed = players[i]->anim->speed;
            EXPECT_GE(speed, 0.2f - 1e-6f);
            EXPECT_LE(speed, 1.45f + 1e-6f);
            lowestSpeed = std::min(lowestSpeed, speed);
            highestSpeed = std::max(highestSpeed, speed);
            EXPECT_FALSE(players[i]->anim->GetBool(SidelinePlayer::kSittingId));
        }
    }
    // The speeds spread over the range rather than sitting at one value.
    EXPECT_LT(lowestSpeed, 0.4f);
    // With speeds spread evenly over 0.2 to 1.45, a share of 0.2 / 1.25 = 16% lies above 1.25,
    // about 25 of the 160.
    EXPECT_GT(highestSpeed, 1.25f);
}

// The height of 0.4 would become 0 if a seated extra were grounded like a standing one. Running
// three frames also catches a change made after the first.
TEST(SidelinePlayers, SeatedOnesKeepTheirPlaceTurnAndSpeed) {
    test::TestEngine engine;
    SidelinePlayer* p = AddExtra(*engine, {-13.0f, 0.4f, 12.0f}, true);
    const plat::Quaternion turn = p->object()->rotation();
    engine->RunFrames(3);
    const plat::Vector3 at = p->object()->position();
    EXPECT_FLOAT_EQ(at.x, -13.0f);
    EXPECT_FLOAT_EQ(at.y, 0.4f);
    EXPECT_FLOAT_EQ(at.z, 12.0f);
    EXPECT_NEAR(plat::Quaternion::Angle(p->object()->rotation(), turn), 0.0f, 1e-3f);
    EXPECT_EQ(p->anim->speed, 0.9f);
    EXPECT_TRUE(p->anim->GetBool(SidelinePlayer::kSittingId));
}

TEST(SidelinePlayers, ManagerListsItsSidesExtras) {
    test::TestEngine engine;
    auto* side = engine->CreateObject("Home Sideline")->AddComponent<SidelineManager>();
    side->players = {AddExtra(*engine, {-13.0f, 0.0f, 0.0f}, false),
                     AddExtra(*engine, {-13.0f, 0.0f, 4.0f}, true)};
    engine->RunFrame();
    ASSERT_EQ(side->players.size(), 2u);
    EXPECT_TRUE(side->players[0] && side->players[1]);
    EXPECT_FALSE(side->players[0]->uniManager);  // dressed by the players manager, not here
}

// The engine is declared first and so destroyed last, after the raw pointers to its components.
// The whole group is wired up in the constructor, before any frame runs, so the first RunFrame
// starts it complete.
struct Squad {
    static constexpr int kCount = 4;
    explicit Squad(uint64_t seed) : engine(seed) {
        // Three separate materials, so that an address tells which entry a renderer was given.
        for (int i = 0; i < 3; ++i) hair.push_back(std::make_shared<plat::Material>());
        plat::Object* group = engine->CreateObject("Cheerleaders");
        manager = group->AddComponent<CheerleaderManager>();
        manager->hair = hair;
        for (int i = 0; i < kCount; ++i) {
            plat::Object* o = engine->CreateObject("Cheerleader");
            o->SetPosition({-13.5f, 0.0f, -6.0f + 4.0f * i});
            auto* c = o->AddComponent<Cheerleader>();
            c->anim = o->AddComponent<plat::Animator>(ExtrasController());
            c->hairRenderer = engine->CreateObject("Hair", o)->AddComponent<plat::MeshRenderer>();
            manager->cheerleaders.push_back(c);
            girls.push_back(c);
        }
    }
    // 0 is the value at rest, so any other number means a cheer is showing.
    int Action(int i) const { return girls[i]->anim->GetInteger(Cheerleader::kActionId); }

    test::TestEngine engine;
    std::vector<std::shared_ptr<plat::Material>> hair;
    CheerleaderManager* manager = nullptr;
    std::vector<Cheerleader*> girls;
};

TEST(Cheerleaders, StartFacingTheFieldWithHairFromTheList) {
    std::set<int> used;  // which entries of the list were drawn
    for (uint64_t seed = 1; seed <= 10; ++seed) {
        Squad s(seed);
        s.engine->RunFrame();
        for (Cheerleader* c : s.girls) {
            const plat::Material* m = c->hairRenderer->sharedMaterial().get();
            // -1 stands for a material from outside the list. It also goes into `used`, so the
            // comparison after the loop fails too.
            int index = -1;
            for (int k = 0; k < 3; ++k)
                if (m == s.hair[k].get()) index = k;
            EXPECT_NE(index, -1) << "hair from the list";
            used.insert(index);
            EXPECT_EQ(c->faceDir, 1);
            EXPECT_NEAR(YawOf(*c->object()), 90.0f, 1e-3f);
            EXPECT_FLOAT_EQ(c->homePos.z, c->object()->position().z);
        }
    }
    // Ten seeds with four cheerleaders make 40 draws; at even chances a given entry would be
    // missed with (2/3)^40, about one in eleven million.
    EXPECT_EQ(used, (std::set<int>{0, 1, 2})) << "every hair of the list is drawn";
}

TEST(Cheerleaders, AnimationEventsTurnHerAboutAndPutHerBack) {
    Squad s(1);
    s.engine->RunFrame();
    Cheerleader* c = s.girls[0];
    // Copied before she is moved, so the comparison after the reset does not depend on the
    // component's own field staying unchanged.
    const plat::Vector3 home = c->homePos;
    const struct {
        const char* event;
        int faceDir;
        float yaw;
    } steps[] = {{"SetRotation", -1, -90.0f}, {"SetRotation", 1, 90.0f}, {"SetRotation", -1, -90.0f}};
    for (const auto& step : steps) {
        EXPECT_TRUE(c->OnEvent(step.event, 0));
        EXPECT_EQ(c->faceDir, step.faceDir);
        EXPECT_NEAR(YawOf(*c->object()), step.yaw, 1e-3f);
    }
    // Each coordinate differs from where she was placed, so a reset that skips one axis is
    // noticed.
    c->object()->SetPosition({-11.0f, 0.3f, 2.0f});
    EXPECT_TRUE(c->OnEvent("ResetPosition", 0));
    EXPECT_FLOAT_EQ(c->object()->position().x, home.x);
    EXPECT_FLOAT_EQ(c->object()->position().y, home.y);
    EXPECT_FLOAT_EQ(c->object()->position().z, home.z);
    EXPECT_FALSE(c->OnEvent("Wave", 0));
}

// Runs the squad to `until` seconds of game time, noting for each cheerleader when "Action"
// was first and last seen set and which value it held.
struct Seen {
    // Game time does not go below zero here, so -1 safely means that no action was seen.
    double first = -1.0, last = -1.0;
    int value = 0;
};
// Time carries on from the previous call, while the notes start afresh. Values are sampled after
// each frame, so times are exact to about one frame. The loop waits on game time and would not end
// with a time scale of 0.
std::vector<Seen> RunUntil(Squad& s, double until) {
    std::vector<Seen> seen(Squad::kCount);
    while (s.engine->time.time() < until) {
        s.engine->RunFrame();
        for (int i = 0; i < Squad::kCount; ++i) {
            if (const int a = s.Action(i); a != 0) {
                if (seen[i].first < 0) seen[i].first = s.engine->time.time();
                seen[i].last = s.engine->time.time();
                seen[i].value = a;
            }
        }
    }
    return seen;
}

TEST(Cheerleaders, OneCheerTenSecondsInWithItsChance) {
    int cheered = 0, silent = 0;
    for (uint64_t seed = 1; seed <= 30; ++seed) {
        Squad s(seed);
        for (const Seen& before : RunUntil(s, 9.9)) EXPECT_LT(before.first, 0.0) << "seed " << seed;
        // Nothing else draws from the presentation stream here: the next two draws are the
        // group's roll and its action.
        plat::Random predict = s.engine->Presentation();
        // `predict` is a separate generator object, so these draws leave the engine's stream where
        // it was. The order matters: roll first, then action. An action of 0 looks the same as
        // rest and counts as silent.
        const int roll = predict.Range(0, 100);
        const int action = predict.Range(0, 6);
        const bool cheers = roll < 30 && action != 0;
        (cheers ? cheered : silent)++;

        // Thirty more seconds show that the cheer is not repeated: a second one would stretch the
        // span from first to last far beyond 0.25 s.
        const std::vector<Seen> seen = RunUntil(s, 40.0);
        for (int i = 0; i < Squad::kCount; ++i) {
            if (!cheers) {
                EXPECT_LT(seen[i].first, 0.0) << "seed " << seed;
                continue;
            }
            EXPECT_EQ(seen[i].value, action) << "seed " << seed;
            EXPECT_GE(seen[i].first, 10.0) << "seed " << seed;
            // Each cheerleader may start up to 0.2 s late, and two frames of 1/60 s are allowed on
            // top, so the limit is about 10.233 s.
            EXPECT_LE(seen[i].first, 10.2 + 2.0 / 60) << "seed " << seed;
            EXPECT_NEAR(seen[i].last - seen[i].first, 0.25, 2.0 / 60) << "seed " << seed;
            EXPECT_EQ(s.Action(i), 0) << "left at rest";
        }
    }
    // Both outcomes must occur among the seeds, or one branch of the loop would go untested.
    EXPECT_GT(cheered, 0);
    EXPECT_GT(silent, 0);
}

TEST(Cheerleaders, APausedMatchDelaysTheCheer) {
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        Squad s(seed);
        s.engine->RunFrame();
        plat::Random predict = s.engine->Presentation();
        const int roll = predict.Range(0, 100);
        // The second draw is made only after a roll below 30, which keeps the order of roll, then
        // action. Silent seeds are passed over, since they could not show a delay.
        if (roll >= 30 || predict.Range(0, 6) == 0) continue;
        s.engine->time.timeScale = 0.0f;
        // A wait counted in real time would run out during these 1200 frames.
        s.engine->RunFrames(60 * 20);  // 20 s of real time, no game time
        for (int i = 0; i < Squad::kCount; ++i) EXPECT_EQ(s.Action(i), 0);
        s.engine->time.timeScale = 1.0f;
        const std::vector<Seen> seen = RunUntil(s, 11.0);
        // The first time is -1 if no cheer came, so this also proves that the delayed cheer took
        // place.
        for (int i = 0; i < Squad::kCount; ++i) EXPECT_GE(seen[i].first, 10.0);
        return;
    }
    FAIL() << "no seed cheers";
}

// The two actions start 0.1 s apart, less than the 0.25 s one stays set, so the first clear can
// fall while 4 is showing. For that reason the test does not check how long 4 lasts. It ends
// before one second of game time, well ahead of the group's own cheer.
TEST(Cheerleaders, QuickCheersOverlapAndTheEarlierClearMayEndTheLaterOne) {
    Squad s(3);
    s.engine->RunFrame();
    Cheerleader* c = s.girls[0];
    c->DoAction(2);
    s.engine->RunFrames(6);  // 0.1 s
    c->StartRoutine(c->StartActionDelay(4));
    bool sawFour = false;
    // At most 0.2 s of delay and 0.25 s of action make 0.45 s, or 27 frames, so 40 frames see the
    // second routine out.
    for (int f = 0; f < 40; ++f) {
        s.engine->RunFrame();
        sawFour = sawFour || s.Action(0) == 4;
    }
    EXPECT_TRUE(sawFour);
    EXPECT_EQ(s.Action(0), 0) << "both routines have ended at rest";
}

}  // namespace
}  // namespace kestrune
