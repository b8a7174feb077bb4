/*
 * Assembles players and sideline figures from engine objects and components, and fills the players
 * manager with the textures and materials they wear. BuildPlayer creates the physics body,
 * animator and visible parts first and then stores pointers to them in a PlayerAI, all within one
 * engine batch. BuildTeams repeats this for both sides with one shared controller and files each
 * player under his side and slot, the same slot that coverage assignments refer to. Sideline
 * figures get only a uniform, number and helmet.
 */
#include "match/players/PlayerBuilder.h"

#include "data/ArtImage.h"
#include "data/ContentBootstrap.h"
#include "data/UniformManager.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ControllerLoader.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "match/players/PlayerAI.h"
#include "match/players/PlayersManager.h"
#include "match/players/SidelineManager.h"

namespace kestrune {

namespace {

// The position is relative to the parent and defaults to its origin.
plat::Object* Child(plat::Engine& engine, plat::Object* parent, const char* name,
                    plat::Vector3 local = {}) {
    plat::Object* o = engine.CreateObject(name, parent);
    o->localPosition = local;
    return o;
}

// Each call makes a new material, so changing one player's part does not recolour the same part on
// the others.
plat::MeshRenderer* Renderer(plat::Engine& engine, plat::Object* parent, const char* name,
                             plat::PrimitiveType mesh, plat::Vector3 local = {}) {
    plat::Object* o = Child(engine, parent, name, local);
    o->AddComponent<plat::MeshFilter>(mesh);
    return o->AddComponent<plat::MeshRenderer>(std::make_shared<plat::Material>(name));
}

}  // namespace

std::shared_ptr<const plat::AnimatorController> PlayerBuilder::LoadController(
    const plat::Files& files) {
    auto result = plat::ControllerLoader::Load(
        files, plat::ControllerLoader::ContentPath(files, "players.controller"));
    if (!result.ok()) {
        plat::Log("Players' controller: " + result.error());
        return nullptr;
    }
    return result.value();
}

PlayerAI* PlayerBuilder::BuildPlayer(plat::Engine& engine,
                                     std::shared_ptr<const plat::AnimatorController> controller,
                                     const std::string& name) {
    // Creation callbacks run once everything is wired, as for a player placed in a scene.
    engine.BeginBatch();
    plat::Object* root = engine.CreateObject(name);
    auto* body = root->AddComponent<plat::Rigidbody>();
    body->useGravity = false;
    body->drag = kAnimatedDrag;
    // Physics can neither lift, sink nor tip the player, so his height and facing change only
    // through code and animation. Horizontal pushes still act on him.
    body->constraints = plat::Rigidbody::FreezePositionY | plat::Rigidbody::FreezeRotation;
    auto* capsule = root->AddComponent<plat::CapsuleCollider>();
    capsule->radius = 0.1f;
    // Centred at 0.7, a height of 1.2 spans 0.1 to 1.3. SetupOffPlay and SetupDefPlay restore this
    // same constant before a play, so the two must not drift apart.
    capsule->height = kCapsuleHeight;
    // Low enough that a ball lying on the ground touches it (a loose ball can be picked up),
    // high enough that the capsule still reaches a ball at shoulder height.
    capsule->center = plat::Vector3(0.0f, 0.7f, 0.0f);
    // The controller is moved from here and is empty afterwards, so nothing below may use it.
    auto* anim = root->AddComponent<plat::Animator>(std::move(controller));
    auto* aud = root->AddComponent<plat::AudioSource>();

    plat::Object* model = Child(engine, root, "Model");
    // Body and uniform share mesh and position but not renderer, so skin and clothing can be
    // changed separately.
    plat::MeshRenderer* bodyRend = Renderer(engine, model, "Body", plat::PrimitiveType::Humanoid);
    plat::MeshRenderer* uniformRend = Renderer(engine, model, "Uniform", plat::PrimitiveType::Humanoid);
    // A player faces +z, so the negative z puts the number on his back.
    plat::MeshRenderer* numberRend =
        Renderer(engine, model, "Number", plat::PrimitiveType::Plane, {0.0f, 1.1f, -0.12f});
    plat::MeshRenderer* faceRend =
        Renderer(engine, model, "Face", plat::PrimitiveType::Sphere, {0.0f, 1.55f, 0.0f});
    plat::MeshRenderer* neckRend =
        Renderer(engine, model, "Neck", plat::PrimitiveType::Capsule, {0.0f, 1.4f, 0.0f});
    plat::MeshRenderer* helmetRend =
        Renderer(engine, model, "Helmet", plat::PrimitiveType::Sphere, {0.0f, 1.6f, 0.0f});
    // The uniform manager works on the three renderers given here and has to be linked to these
    // very parts of this player.
    auto* uni = model->AddComponent<UniformManager>();
    uni->uniform = uniformRend;
    uni->numberRend = numberRend;
    uni->helmet = helmetRend;

    // Pivot and hands hang from the root, not from the model, so they do not inherit changes made
    // to the model's own transform.
    plat::Object* pivot = Child(engine, root, "Pivot");
    plat::Object* rightHandFinger = Child(engine, root, "RightHandFinger");
    plat::Object* leftHandFinger = Child(engine, root, "LeftHandFinger");
    plat::Object* rightHand = Child(engine, root, "RightHand");
    // The ball moves between the hands during play.
    for (plat::Object* hand : {rightHandFinger, leftHandFinger, rightHand}) hand->ReserveChildren(2);
    // The names are the keys by which the animator finds what to move, so they must match those
    // used in the animation data.
    anim->BindAttachment("RightHandFinger", rightHandFinger);
    anim->BindAttachment("LeftHandFinger", leftHandFinger);
    anim->BindAttachment("RightHand", rightHand);
    // The circle lies at 0.01 and the ring at 0.005. The small gap above the ground and between
    // the two keeps flat surfaces from flickering through each other.
    plat::Object* circle = Child(engine, root, "Circle", {0.0f, 0.01f, 0.0f});
    circle->AddComponent<plat::MeshFilter>(plat::PrimitiveType::Plane);
    circle->AddComponent<plat::MeshRenderer>(std::make_shared<plat::Material>("Circle"));
    plat::MeshRenderer* ring =
        Renderer(engine, root, "StaminaRing", plat::PrimitiveType::Plane, {0.0f, 0.005f, 0.0f});

    // Added after its parts exist, and linked before EndBatch, so its creation callbacks find
    // every pointer below already set.
    auto* ai = root->AddComponent<PlayerAI>();
    ai->anim = anim;
    ai->circle = circle;
    ai->trans = root;
    ai->pivotTrans = pivot;
    ai->playerTrans = model;
    ai->capCollider = capsule;
    ai->rightHandFinger = rightHandFinger;
    ai->leftHandFinger = leftHandFinger;
    ai->rightHand = rightHand;
    // With the room reserved up front, decoding a route that fits in it needs no new memory at
    // play time.
    ai->path.reserve(PlayerAI::kPathRoom);
    ai->faceRend = faceRend;
    ai->neckRend = neckRend;
    ai->bodyRend = bodyRend;
    ai->uniManager = uni;
    ai->aud = aud;
    ai->rigidbd = body;
    // This is the renderer whose material SetStaminaRing swaps by fatigue; the circle above is a
    // separate object that is switched on and off.
    ai->circleColor = ring;
    engine.EndBatch();
    return ai;
}

void PlayerBuilder::BuildTeams(plat::Engine& engine, PlayersManager& manager,
                               std::shared_ptr<const plat::AnimatorController> controller) {
    for (int side = 0; side < 2; ++side)
        for (int slot = 0; slot < PlayersManager::kSlots; ++slot) {
            const std::string name = (side == 0 ? "User " : "Comp ") + std::to_string(slot);
            // The controller is passed by copy of its shared pointer, so all the players use one
            // controller while each has his own animator.
            PlayerAI* p = BuildPlayer(engine, controller, name);
            (side == 0 ? manager.curUserPlayers : manager.curCompPlayers)[slot] = p->object();
            (side == 0 ? manager.curUserScriptRef : manager.curCompScriptRef)[slot] = p;
        }
}

// Zero extras gives a sideline with an empty list. The figures have no rigid body, collider,
// animator or PlayerAI, so they take no part in play.
SidelineManager* PlayerBuilder::BuildSideline(plat::Engine& engine, const std::string& name,
                                              int extras) {
    plat::Object* root = engine.CreateObject(name);
    auto* sideline = root->AddComponent<SidelineManager>();
    for (int i = 0; i < extras; ++i) {
        plat::Object* o = Child(engine, root, "Extra");
        auto* extra = o->AddComponent<SidelinePlayer>();
        auto* uni = o->AddComponent<UniformManager>();
        uni->uniform = Renderer(engine, o, "Uniform", plat::PrimitiveType::Humanoid);
        uni->numberRend =
            Renderer(engine, o, "Number", plat::PrimitiveType::Plane, {0.0f, 1.1f, -0.12f});
        uni->helmet = Renderer(engine, o, "Helmet", plat::PrimitiveType::Sphere, {0.0f, 1.6f, 0.0f});
        // Linked once all three renderers are in place, and each figure joins the list only when
        // complete.
        extra->uniManager = uni;
        sideline->players.push_back(extra);
    }
    return sideline;
}

void PlayerBuilder::WireSharedArt(PlayersManager& manager, const ContentBootstrap& content) {
    // Cleared first, so wiring the art again replaces the numbers and does not append a second
    // set.
    manager.jerseyNumbers.clear();
    // A missing picture still takes a place, as null, so the later numbers keep their index. Users
    // of the list must allow for null.
    for (const ArtRef& art : content.jerseyNumbers)
        manager.jerseyNumbers.push_back(art ? art->Texture() : nullptr);
    // Missing art yields an untextured material named after its kind, not a gap, so the result has
    // one material for each entry, in the same order.
    auto materials = [](const std::vector<ArtRef>& arts, const char* kind) {
        std::vector<std::shared_ptr<plat::Material>> out;
        for (const ArtRef& art : arts) {
            auto m = std::make_shared<plat::Material>(art ? art->name() : kind);
            if (art) m->mainTexture = art->Texture();
            out.push_back(std::move(m));
        }
        return out;
    };
    // Plain assignment replaces the old lists, and materials still in use elsewhere live on
    // through their shared pointers.
    manager.faceSkins = materials(content.faceSkins, "Face");
    manager.bodySkins = materials(content.bodySkins, "Body");
}

}  // namespace kestrune
