/*
 * Builds both teams and links the players manager to the rest of the match. OnCreate claims the
 * shared instance, OnStart fetches the other managers, and CreateTeamPlayers, run after it for one
 * side at a time, loads a roster grid, replaces bad jersey numbers, fills the team model and
 * dresses the eleven and the sideline extras. The smaller operations turn collisions back on,
 * switch the players off, look up a slot and put the ball back in the carrier's arm. They work on
 * the slot lists of the two sides, where a slot may be empty.
 */
#include "match/players/PlayersManager.h"

#include "data/AssetManager.h"
#include "data/ContentText.h"
#include "data/ModManager.h"
#include "data/PersistentData.h"
#include "data/TeamAttributes.h"
#include "data/TeamUniformSelector.h"
#include "data/UniformManager.h"
#include "input/ControllerNotificationCenter.h"
#include "input/MobileControllerManager.h"
#include "match/BallScript.h"
#include "match/FieldObjectsManager.h"
#include "match/MatchManager.h"
#include "match/MatchStatsManager.h"
#include "match/PlayManager.h"
#include "match/MatchHud.h"
#include "platform/core/Engine.h"
#include "platform/core/Singleton.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture2D.h"
#include "match/players/PlayerAI.h"
#include "match/players/SidelineManager.h"

namespace kestrune {

namespace {

constexpr int kNumbers = 99;
constexpr int kNumberColumn = 2;

// The jersey number of a roster row, or nothing when it is not a number from 1 to 99.
std::optional<int> JerseyNumber(const std::vector<std::string>& row) {
    // A row of two cells or fewer has no number column, and reading it would run past the end.
    if (row.size() <= static_cast<size_t>(kNumberColumn)) return std::nullopt;
    const std::optional<int> n = ContentText::ParseInt(row[kNumberColumn]);
    if (!n || *n < 1 || *n > kNumbers) return std::nullopt;
    return n;
}

}  // namespace

// These poses are relative to the ball's parent: UpdateBallHolder and ResetBallInArm write them to
// its local position and rotation.
PlayersManager::PlayersManager()
    : armRotation(plat::Quaternion::Euler(325.0f, 175.0f, 275.0f)),
      handRotation(plat::Quaternion::Euler(43.0f, 172.0f, 248.0f)),
      passRotation(plat::Quaternion::Euler(0.0f, 252.0f, 90.0f)),
      armPosition(0.0f, 0.0004f, 0.0012f),
      handPosition(0.0f, 0.001f, 0.001f),
      passPosition(0.00034f, 0.00016f, 0.001f) {}

PlayersManager::~PlayersManager() = default;

void PlayersManager::OnCreate() { plat::ClaimFirst(instance, this); }

void PlayersManager::OnStart() {
    // A later copy lost the claim in OnCreate, so it must not link itself or subscribe to touch
    // input as well.
    if (instance.get() != this) return;
    matchManager = MatchManager::instance;
    mobileControllerManager = MobileControllerManager::instance;
    playManager = PlayManager::instance;
    matchUIManager = MatchHud::instance;
    matchStatsManager = MatchStatsManager::instance;
    fieldObjectsManager = FieldObjectsManager::instance;
    if (matchManager) ballScript = matchManager->ballScript;
    if (passCircle)
        if (auto* r = passCircle->GetComponent<plat::MeshRenderer>()) r->SetEnabled(false);
    if (auto* touch = ControllerNotificationCenter::instance.get()) touch->SubscribeToControllerNotification(this);
}

std::vector<std::string> PlayersManager::CreateTeamPlayers(int team, int teamIndex) {
    std::vector<std::string> problems;
    const bool sideOne = team == 1;
    // One flag settles both sides: with userIsHome false, team 1 takes the away uniform and
    // sideline and team 2 the home ones. Without a match manager the user counts as home.
    const bool userIsHome = matchManager ? matchManager->userIsHomeTeam : true;

    // 1. The roster grid (and the team's helmet, worn with the uniform).
    RosterGrid grid;
    std::shared_ptr<plat::Texture2D> helmet;
    if (AssetManager* registry = AssetManager::instance.get(); registry && registry->teamAssetManager) {
        const auto& teams = registry->teamAssetManager->teamAssets;
        if (teamIndex >= 0 && teamIndex < static_cast<int>(teams.size())) {
            grid = registry->teamAssetManager->LoadTeamRoster(teamIndex);
            if (const ArtRef& art = teams[teamIndex].helmetGraphic) helmet = art->Texture();
        } else
            problems.push_back("no built-in team " + std::to_string(teamIndex));
    } else {
        problems.push_back("no content registry");
    }

    // 2. The uniform of the side's place (home or away).
    const bool wearsHome = sideOne ? userIsHome : !userIsHome;
    // Without a match record (a scene started on its own) the record's defaults apply.
    const PersistentData defaults;
    const PersistentData& setup = PersistentData::pd ? *PersistentData::pd : defaults;
    const int uniformIndex = wearsHome ? setup.homeUniIndex : setup.awayUniIndex;
    std::shared_ptr<Uniform> uniform;
    if (ModManager* mods = ModManager::self.get(); mods && mods->uniformManager)
        uniform = mods->uniformManager->GetUniformsForTeam(teamIndex, uniformIndex);

    // Jersey numbers are checked here, once: a row whose number is not 1 to 99 is reported and
    // wears the lowest number nobody else on the roster has.
    std::array<bool, kNumbers> taken{};
    const int rows = std::min<int>(playersOnRoster, static_cast<int>(grid.size()));
    // Valid numbers are all marked before one is handed out, so a replacement can't take the
    // number of a later row. With rows "0", "1" and "2", the first row gets 3.
    for (int r = 0; r < rows; ++r)
        if (const std::optional<int> n = JerseyNumber(grid[r])) taken[*n - 1] = true;
    for (int r = 0; r < rows; ++r) {
        if (grid[r].size() <= static_cast<size_t>(kNumberColumn) || JerseyNumber(grid[r])) continue;
        int free = 0;
        while (free < kNumbers && taken[free]) ++free;
        // This takes 99 numbers in use, so the default 53 rows can't reach it; the row would keep
        // its bad text.
        if (free == kNumbers) {
            problems.push_back("roster row " + std::to_string(r) + ": jersey number \"" +
                               grid[r][kNumberColumn] + "\" is not 1 to 99 and no number is free");
            continue;
        }
        taken[free] = true;
        problems.push_back("roster row " + std::to_string(r) + ": jersey number \"" +
                           grid[r][kNumberColumn] + "\" is not 1 to 99; wears " +
                           std::to_string(free + 1));
        grid[r][kNumberColumn] = std::to_string(free + 1);
    }

    // 4. The roster model.
    auto attributes = std::make_shared<TeamAttributes>();
    attributes->onUserTeam = sideOne;
    if (sideOne)
        userTeamAtt = attributes;
    else
        compTeamAtt = attributes;
    // Building a side also clears its match statistics, so a call in mid-match would lose what was
    // counted.
    if (MatchStatsManager* stats = matchStatsManager.get())
        (sideOne ? stats->userTeamStats : stats->compTeamStats) = TeamStats();
    // A failed load adds its error to the list and does not stop the dressing; an empty grid
    // leaves the model as constructed.
    if (!grid.empty())
        if (const plat::Status loaded = attributes->SetAttributes(grid); !loaded.ok())
            problems.push_back(loaded.error());
    for (const std::string& p : problems)
        plat::Log("Team " + std::to_string(teamIndex) + ": " + p);

    // 5. Dress and link the eleven.
    auto& scripts = sideOne ? curUserScriptRef : curCompScriptRef;
    for (const plat::Ref<PlayerAI>& p : scripts) {
        if (!p) continue;
        if (p->uniManager) {
            p->uniManager->ApplyUniform(uniform);
            p->uniManager->SetHelmet(helmet);
        }
        p->SetReferences();
    }

    // 6-8. Sideline extras wear numbers no roster player of their team wears.
    std::array<bool, kNumbers> flags{};
    // Read back from the model, not the grid; a number outside 1 to 99 is skipped, as it would
    // index outside flags.
    for (int r = 0; r < playersOnRoster; ++r) {
        const int n = attributes->number[r];
        if (n >= 1 && n <= kNumbers) flags[n - 1] = true;
    }
    SidelineManager* sideline = (wearsHome ? homeSideline : awaySideline).get();
    if (sideline)
        for (const plat::Ref<SidelinePlayer>& extra : sideline->players) {
            if (!extra || !extra->uniManager) continue;
            int k = engine().Presentation().Range(0, 98);
            // Steps from the random start to the next unworn number, wrapping from index 98 to 0:
            // if 97, 98 and 0 are worn and 1 is free, a start at 97 ends at 1, which is number 2.
            // The try limit ends the walk when all 99 are worn.
            for (int tries = 0; tries < kNumbers && flags[k]; ++tries) k = k == 98 ? 0 : k + 1;
            if (flags[k]) continue;  // every number taken
            extra->uniManager->ApplyUniform(uniform);
            extra->uniManager->SetHelmet(helmet);
            if (k < static_cast<int>(jerseyNumbers.size())) extra->uniManager->SetNumber(jerseyNumbers[k]);
        }
    return problems;
}

void PlayersManager::ResetPlayerCollisions() {
    auto* world = engine().GetSystem<plat::PhysicsWorld>();
    if (!world) return;
    auto capsule = [](const plat::Ref<PlayerAI>& p) -> plat::Collider* {
        return p ? p->capCollider.get() : nullptr;
    };
    // Passing false makes a pair collide again. The full 11 by 11 sweep is needed for the pairs
    // across sides; pairs of teammates come up twice, with the same result, and a player is never
    // paired with himself.
    for (int i = 0; i < kSlots; ++i)
        for (int j = 0; j < kSlots; ++j) {
            plat::Collider* ui = capsule(curUserScriptRef[i]);
            plat::Collider* uj = capsule(curUserScriptRef[j]);
            plat::Collider* ci = capsule(curCompScriptRef[i]);
            plat::Collider* cj = capsule(curCompScriptRef[j]);
            if (ui && uj && ui != uj) world->IgnoreCollision(ui, uj, false);
            if (ci && cj && ci != cj) world->IgnoreCollision(ci, cj, false);
            if (ui && cj) world->IgnoreCollision(ui, cj, false);
        }
}

// Undoes the ignored pairs that HandOffBall and KickTheBall set between the ball and one player. A
// kick has to ignore its kicker after this call, or the two would collide again.
void PlayersManager::ResetIgnoreCollision() {
    auto* world = engine().GetSystem<plat::PhysicsWorld>();
    plat::Collider* ball = ballScript && ballScript->ballCollider ? ballScript->ballCollider.get() : nullptr;
    if (!world || !ball) return;
    for (int i = 0; i < kSlots; ++i)
        for (const plat::Ref<PlayerAI>& p : {curUserScriptRef[i], curCompScriptRef[i]})
            if (p && p->capCollider) world->IgnoreCollision(ball, p->capCollider.get(), false);
}

void PlayersManager::DeactivatePlayers() {
    for (int i = 0; i < kSlots; ++i) {
        if (curCompPlayers[i]) curCompPlayers[i]->SetActive(false);
        if (curUserPlayers[i]) curUserPlayers[i]->SetActive(false);
    }
}

void PlayersManager::ResetBallInArm(PlayerAI* p) {
    if (!p || ballHolderScript.get() != p || !p->rightHand) return;
    BallScript* ball = ballScript.get();
    if (!ball) return;
    plat::Object* b = ball->Transform();
    // The pose below is relative to this hand. Marking the ball as in the arm makes
    // UpdateBallHolder go on writing the same pose until the carrier slows down.
    b->SetParent(p->rightHand.get(), false);
    b->localPosition = armPosition;
    b->localRotation = armRotation;
    ballPosition = BallPos::arm;
}

int PlayersManager::GetPlayerIndex(const plat::Object* go) const {
    // Empty slots hold null too, so without this a null argument would match the first empty slot.
    if (!go) return -1;
    for (int i = 0; i < kSlots; ++i)
        if (curUserPlayers[i].get() == go) return i;
    for (int i = 0; i < kSlots; ++i)
        if (curCompPlayers[i].get() == go) return i;
    return -1;
}

}  // namespace kestrune
