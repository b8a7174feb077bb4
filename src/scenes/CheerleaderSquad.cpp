/*
 * Builds the cheerleader squad as one root object with a child per position in kSquadZ.
 * BuildCheerleaderSquad prepares the hair materials, uniform and animator controller first, then
 * gives each figure a body, hair and, if the controller was made, an animator. The manager on the
 * root keeps the hair materials and the list of cheerleaders.
 */
#include "scenes/CheerleaderSquad.h"

#include <memory>

#include "data/ArtImage.h"
#include "data/AssetManager.h"
#include "data/PersistentData.h"
#include "data/TeamAssetManager.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

namespace kestrune {

namespace {

// On the home side (-x) between the sideline (x 12.8) and the bench's extras (x 13.7), four
// by each end zone (the goal lines are z 0 and 48). Facing yaw 90 they look at the field.
constexpr float kSquadX = -13.2f;
// One figure is built per entry, so the length of this list sets the size of the squad.
constexpr float kSquadZ[] = {3.0f, 5.0f, 7.0f, 9.0f, 39.0f, 41.0f, 43.0f, 45.0f};
constexpr plat::Color kHairColours[] = {
    {0.93f, 0.80f, 0.45f}, {0.42f, 0.26f, 0.14f}, {0.10f, 0.08f, 0.07f}, {0.62f, 0.22f, 0.10f}};
constexpr plat::Vector3 kHairAt{0.0f, 1.62f, 0.0f};

// Her animator holds the cheer parameter the squad sets; the cheer is an idle sway.
std::shared_ptr<const plat::AnimatorController> CheerController() {
    // The state refers to its clip by name, so both must say "Idle". If Finish reports an error
    // the result is null, and the figures are built without an animator.
    auto c = std::make_shared<plat::AnimatorController>("Cheerleader");
    c->AddParameter("Action", plat::AnimatorParameterType::Int);
    c->AddClip({.name = "Idle", .length = 1.0f, .loop = true});
    const int base = c->AddLayer("Base Layer");
    c->AddState(base, "Idle", "Idle");
    if (!c->Finish().ok()) return nullptr;
    return c;
}

std::shared_ptr<plat::Texture2D> UniformTexture() {
    const PersistentData* pd = PersistentData::pd.get();
    if (!pd) return nullptr;
    // Graphics already held in the persistent data win. Otherwise the user's team is loaded, but
    // only with an index inside teamAssets, and null comes back when neither source gives any art.
    ArtRef art = pd->cheerleaderGraphic;
    const TeamAssetManager* teams =
        AssetManager::instance ? AssetManager::instance->teamAssetManager.get() : nullptr;
    if (!art && teams && pd->userTeamIndex >= 0 && pd->userTeamIndex < static_cast<int>(teams->teamAssets.size()))
        art = teams->LoadCheerleaderUniforms(pd->userTeamIndex);
    return art ? art->Texture() : nullptr;
}

// The part is parented first, so local is an offset from the figure rather than a place in the
// world.
plat::MeshRenderer* Part(plat::Engine& engine, plat::Object* parent, const char* name, plat::PrimitiveType mesh,
                         std::shared_ptr<plat::Material> material, plat::Vector3 local = {}) {
    plat::Object* o = engine.CreateObject(name, parent);
    o->localPosition = local;
    o->AddComponent<plat::MeshFilter>(mesh);
    return o->AddComponent<plat::MeshRenderer>(std::move(material));
}

}  // namespace

CheerleaderManager* BuildCheerleaderSquad(plat::Engine& engine) {
    plat::Object* root = engine.CreateObject("Cheerleaders");
    auto* squad = root->AddComponent<CheerleaderManager>();
    for (const plat::Color& colour : kHairColours) {
        auto hair = std::make_shared<plat::Material>("Hair");
        hair->color = colour;
        squad->hair.push_back(std::move(hair));
    }
    // One material serves all the bodies, so a change to it shows on the whole squad.
    auto uniform = std::make_shared<plat::Material>("Cheerleader Uniform");
    uniform->mainTexture = UniformTexture();
    const auto controller = CheerController();
    for (float z : kSquadZ) {
        plat::Object* o = engine.CreateObject("Cheerleader", root);
        o->SetPosition({kSquadX, 0.0f, z});
        auto* cheerleader = o->AddComponent<Cheerleader>();
        if (controller) cheerleader->anim = o->AddComponent<plat::Animator>(controller);
        Part(engine, o, "Body", plat::PrimitiveType::Humanoid, uniform);
        // Each figure gets a hair material of its own, so recolouring one leaves the rest alone.
        cheerleader->hairRenderer =
            Part(engine, o, "Hair", plat::PrimitiveType::Sphere, std::make_shared<plat::Material>("Hair"), kHairAt);
        squad->cheerleaders.push_back(cheerleader);
    }
    return squad;
}

}  // namespace kestrune
