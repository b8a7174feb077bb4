#pragma once
// Stamina: 100 fresh to 0 spent per roster place, kept in each side's roster model. Actions
// cost stamina, scaled down by the place's endurance; every play gives some back to everybody.
// The colour and material bands show it. The first instance registers; a later one logs and
// stays idle.
#include <array>
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Color.h"
#include "platform/render/Material.h"

namespace kestrune {

class PlayerAI;

class FatigueManager : public plat::Component {
public:
    static inline const plat::Color fatigue1{1.0f, 1.0f, 1.0f, 1.0f};
    static inline const plat::Color fatigue2{230.0f / 255.0f, 210.0f / 255.0f, 25.0f / 255.0f, 1.0f};
    static inline const plat::Color fatigue3{230.0f / 255.0f, 100.0f / 255.0f, 25.0f / 255.0f, 1.0f};
    static inline const plat::Color fatigue4{230.0f / 255.0f, 25.0f / 255.0f, 25.0f / 255.0f, 1.0f};
    static constexpr float playRecoveryAmt = -10.0f;
    static constexpr float runPerYardAmt = 0.5f;
    static constexpr float specialActionAmt = 4.0f;
    static constexpr float blockAmt = 4.0f;
    static constexpr float catchBallAmt = 5.0f;
    static constexpr float breakTackleAmt = 7.0f;
    static constexpr float getTackledAmt = 5.0f;
    static constexpr float pullingLinemanAmt = 10.0f;
    static constexpr float tackleAttemptAmt = 5.0f;
    static constexpr float tackleMadeAmt = 5.0f;
    static inline plat::Ref<FatigueManager> self;

    // One material per band, freshest first.
    std::array<std::shared_ptr<plat::Material>, 4> fatigueColors;

    void OnCreate() override;

    // Costs (amt > 0) are scaled by 1 - 0.0025 x endurance; recovery (amt < 0) is not. The
    // result stays within 0..100. A roster place outside the roster is ignored.
    static void AddFatigue(bool onUserTeam, int index, float amt);
    static void RecoverAllPlayers();
    // One point per unit between the player's starting spot and where he stands now.
    static void RunDistance(const PlayerAI* p);
    static void DoSpecialAction(const PlayerAI* p);
    static void EngageBlock(const PlayerAI* p);
    static void CatchBall(const PlayerAI* p);
    static void BreakTackle(const PlayerAI* p);
    static void GetTackled(const PlayerAI* p);
    static void PullLineman(const PlayerAI* p);
    static void AttemptTackle(const PlayerAI* p);
    static void MakeTackle(const PlayerAI* p);

    // Band 1 above 85, 2 above 70, 3 above 50, else 4 (returned as 0..3).
    static int Band(float fatigue);
    static plat::Color GetFatigueColor(float fatigue);
    static std::shared_ptr<plat::Material> GetFatigueMaterial(float fatigue);

private:
    static void Charge(const PlayerAI* p, float amt);
};

}  // namespace kestrune
