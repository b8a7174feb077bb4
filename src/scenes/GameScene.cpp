#include "scenes/GameScene.h"

#include "data/AssetManager.h"
#include "data/ContentBootstrap.h"
#include "services/ADManager.h"
#include "services/GamePlayAnalyticsManager.h"
#include "controls/ControllerManagerGame.h"
#include "input/ControllerNotificationCenter.h"
#include "input/InputController.h"
#include "input/MobileControllerManager.h"
#include "input/MobileTutorialManager.h"
#include "match/BallScript.h"
#include "match/BlockZoneScript.h"
#include "match/FatigueManager.h"
#include "match/FieldObjectsManager.h"
#include "match/HeatMapManager.h"
#include "ui/HotRouteScript.h"
#include "match/KickControlScript.h"
#include "match/LandingSpotScript.h"
#include "match/MatchManager.h"
#include "match/MatchStatsManager.h"
#include "match/PlayLog.h"
#include "match/PlayManager.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ControllerLoader.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/UiInputModule.h"
#include "match/players/HashIDs.h"
#include "match/players/PlayerAI.h"
#include "match/players/PlayerBuilder.h"
#include "match/players/PlayersManager.h"
#include "match/players/SidelineManager.h"
#include "scenes/CheerleaderSquad.h"
#include "scenes/GamePresentation.h"
#include "scenes/PersistentManagers.h"
#include "services/ScreenFader.h"
#include "season/SeasonHandOver.h"
#include "ui/AnnouncerScript.h"
#include "ui/CameraMovement.h"
#include "ui/FormationSubs.h"
#include "ui/GUIManager.h"
#include "ui/MatchUIManager.h"
#include "ui/PlaybookManager.h"
#include "ui/QBAudioScript.h"
#include "ui/ShowMessageScript.h"

namespace kestrune {

namespace {

constexpr int kSidelineExtras = 12;
// The extras stand between the sideline (x 12.8) and the banner wall (x 15.8), in two loose
// rows along the middle of the field (the goal lines are z 0 and 48).
constexpr float kSidelineX = 13.7f;
constexpr float kSidelineRowGap = 0.7f;
constexpr float kSidelineFrom = 16.0f;
constexpr float kSidelineTo = 32.0f;

// The escort's wedge in front of the carrier, slot 0 at the point (carrier's frame, +z ahead).
constexpr plat::Vector3 kBlockSlots[BlockZoneScript::kSlots] = {
    {0.0f, 0.0f, 2.0f},  {-1.5f, 0.0f, 1.5f}, {1.5f, 0.0f, 1.5f}, {-3.0f, 0.0f, 1.0f},
    {3.0f, 0.0f, 1.0f}, {-4.5f, 0.0f, 0.5f}, {4.5f, 0.0f, 0.5f},
};

// Home extras on the left (-x), away extras on the right; each turns to the field himself.
void PlaceSideline(SidelineManager& sideline, float side) {
    const size_t n = sideline.players.size();
    for (size_t i = 0; i < n; ++i) {
        const float z = n > 1 ? kSidelineFrom + (kSidelineTo - kSidelineFrom) * static_cast<float>(i) /
                                                    static_cast<float>(n - 1)
                              : (kSidelineFrom + kSidelineTo) * 0.5f;
        const float x = side * (kSidelineX + (i % 2 == 0 ? 0.0f : kSidelineRowGap));
        if (sideline.players[i]) sideline.players[i]->object()->SetPosition({x, 0.0f, z});
    }
}

// Without it no player moves and every play hangs: the scene records the fault.
std::shared_ptr<const plat::AnimatorController> RequiredPlayersController(plat::Engine& engine, plat::Object& match) {
    auto controller = plat::ControllerLoader::Load(
        engine.files, plat::ControllerLoader::ContentPath(engine.files, "players.controller"));
    if (controller.ok()) return controller.value();
    const std::string fault = "the players' animation controller is unusable: " + controller.error();
    engine.log.Write(fault);
    auto* faults = match.AddComponent<MatchContentFaults>();
    faults->faults.push_back(fault);
    MatchContentFaults::instance = faults;
    return nullptr;
}

BallScript* BuildBall(plat::Engine& engine) {
    auto body = BallScript::LoadBody(engine.files);
    if (!body.ok()) engine.log.Error("Ball body: " + body.error());
    auto controller = plat::ControllerLoader::Load(
        engine.files, plat::ControllerLoader::ContentPath(engine.files, "ball.controller"));
    if (!controller.ok()) engine.log.Error("Ball controller: " + controller.error());
    BallScript* ball = BallScript::Build(engine, body.ok() ? body.value() : BallScript::BodyTable{},
                                         controller.ok() ? controller.value() : nullptr);
    if (AssetManager::instance) ball->audioPool = AssetManager::instance->audioPool;
    return ball;
}

KickControlScript* BuildKickMeter(plat::Engine& engine) {
    plat::Object* o = engine.CreateObject("KickMeter");
    auto* kick = o->AddComponent<KickControlScript>();
    kick->kickMeter = engine.CreateObject("kickMeter", o);
    kick->aimBar = engine.CreateObject("aimBar", kick->kickMeter.get());
    kick->powerBar = engine.CreateObject("powerBar", kick->kickMeter.get());
    kick->kickMeter->SetActive(false);
    return kick;
}

// The substitution screen opens on the play-call panels' last pages and shows the skin tones'
// faces as portraits.
void WireSubstitutionScreen(GUIManager& gui, PlaybookManager* p1Panel, PlaybookManager* p2Panel,
                            const ContentBootstrap* content) {
    FormationSubs* subs = gui.formationSubs ? gui.formationSubs->GetComponent<FormationSubs>() : nullptr;
    if (!subs) return;
    subs->panelP1 = p1Panel;
    subs->panelP2 = p2Panel;
    if (!content) return;
    subs->playerPortraits.clear();
    for (const ArtRef& face : content->faceSkins) subs->playerPortraits.push_back(face ? face->Sprite() : nullptr);
}

// Gravity in field units a second squared; only the ball falls. Tuned against the match averages'
// pass flight: at 9.81 a pass flew 1.04 s while the nearest defender stood 4.09 units from the
// landing spot, so he needed 3.9 units a second to be there with it, inside a defender's 3.2 to
// 4.4; 28% of passes met a defender first and 6.3% were intercepted (200 matches). At 11 the
// flight is about 0.99 s (4.1 units a second needed): interceptions fall to 4.8% and completions
// rise from 55.6% to 58.1%. 11.5 cut interceptions a little more (4.6%) but completions fell back
// to 57.8%, as short passes' targets reach the spot less often; 14 and more cut completions
// further, and 5.15 (a two-yard unit's real value) made every figure worse. A pass's path does
// not depend on gravity (the launch is solved for its angle), kicks keep theirs, and the snap
// still reaches the punter well inside his hands' reach.
constexpr float kBallGravity = 11.0f;

}  // namespace

GameSceneObjects BuildGameScene(plat::Engine& engine, const GameSceneOptions& options) {
    GameSceneObjects out;
    engine.Use<plat::PhysicsWorld>();
    engine.GetSystem<plat::PhysicsWorld>()->gravity = plat::Vector3(0.0f, -kBallGravity, 0.0f);
    // Mouse, touches, keys and pads reach the screens' widgets only through the UI input.
    engine.Use<plat::UiInputModule>();
    ContentBootstrap* content = ContentBootstrap::Ensure(engine);
    // Creation callbacks run once everything is built and wired, in creation order.
    engine.BeginBatch();
    PersistentManagers::Ensure(engine);
    // The match manager fades the scene in at its creation: the fader registers first.
    ScreenFader::Build(engine);

    // The match's managers.
    auto* ids = engine.CreateObject("HashIDs")->AddComponent<HashIDs>();
    plat::Object* m = engine.CreateObject("Match");
    auto* players = m->AddComponent<PlayersManager>();
    auto* mm = m->AddComponent<MatchManager>();
    mm->driveMatch = true;
    auto* play = m->AddComponent<PlayManager>();
    auto* stats = m->AddComponent<MatchStatsManager>();
    auto* field = m->AddComponent<FieldObjectsManager>();
    m->AddComponent<FatigueManager>();
    auto* mobile = m->AddComponent<MobileControllerManager>();
    m->AddComponent<ControllerNotificationCenter>();
    m->AddComponent<ControllerManagerGame>();
    m->AddComponent<InputController>();
    m->AddComponent<MobileTutorialManager>();
    auto* log = m->AddComponent<PlayLog>();

    // The step callbacks after the match manager's, in their order.
    BallScript* ball = BuildBall(engine);
    KickControlScript* kick = BuildKickMeter(engine);
    HeatMapManager* heat = options.heatMap ? engine.CreateObject("HeatMap")->AddComponent<HeatMapManager>() : nullptr;

    // HUD, windows, camera, sound and services.
    auto* gui = engine.CreateObject("GUI")->AddComponent<GUIManager>();
    gui->BuildDefaultWidgets();
    gui->BuildMatchFlowWidgets();
    gui->seasonHandOver = [&engine] { FoldReturnedMatch(engine); };
    auto* hud = engine.CreateObject("HUD")->AddComponent<MatchUIManager>();
    hud->BuildDefaultWidgets();
    auto* hotRoutes = engine.CreateObject("HotRoutes", hud->object())->AddComponent<HotRouteScript>();
    hotRoutes->BuildDefaultWidgets();
    hud->hotRouteScript = hotRoutes;
    engine.CreateObject("Message")->AddComponent<ShowMessageScript>();
    auto* camera = engine.CreateObject("Main Camera")->AddComponent<CameraMovement>();
    plat::Object* announcerObject = engine.CreateObject("Announcer");
    auto* announcer = announcerObject->AddComponent<AnnouncerScript>();
    announcer->audioSource = announcerObject->AddComponent<plat::AudioSource>();
    plat::Object* qbObject = engine.CreateObject("QBAudio");
    auto* qbAudio = qbObject->AddComponent<QBAudioScript>();
    qbAudio->aud = qbObject->AddComponent<plat::AudioSource>();
    auto* p1Panel = engine.CreateObject("PlaysSelection")->AddComponent<PlaybookManager>();
    p1Panel->BuildDefaultWidgets();
    auto* p2Panel = engine.CreateObject("PlaysSelectionP2")->AddComponent<PlaybookManager>();
    p2Panel->BuildDefaultWidgets();
    engine.CreateObject("ADManager")->AddComponent<ADManager>()->voice = announcer;
    engine.CreateObject("GamePlayAnalyticsManager")->AddComponent<GamePlayAnalyticsManager>();

    // Field markers.
    field->tee = engine.CreateObject("Tee");
    field->tee->SetActive(false);
    field->lineOfScrimmage = engine.CreateObject("LineOfScrimmage");
    field->lineOfScrimTrans = field->lineOfScrimmage;
    field->firstDownLine = engine.CreateObject("FirstDownLine");
    field->firstDownTrans = field->firstDownLine;
    plat::Object* landing = engine.CreateObject("Kick Landing Spot");
    landing->SetActive(false);
    plat::Object* passSpot = engine.CreateObject("Pass Landing Spot");
    auto* passLanding = passSpot->AddComponent<LandingSpotScript>();
    passLanding->mat = std::make_shared<plat::Material>("Landing");
    passLanding->trans = passSpot;

    // The simulation: the 22 players and what moves with them.
    PlayerBuilder::BuildTeams(engine, *players, RequiredPlayersController(engine, *m));
    players->homeSideline = PlayerBuilder::BuildSideline(engine, "Home Sideline", kSidelineExtras);
    players->awaySideline = PlayerBuilder::BuildSideline(engine, "Away Sideline", kSidelineExtras);
    PlaceSideline(*players->homeSideline, -1.0f);
    PlaceSideline(*players->awaySideline, 1.0f);
    out.cheerleaders = BuildCheerleaderSquad(engine);
    if (content) PlayerBuilder::WireSharedArt(*players, *content);
    plat::Object* circle = engine.CreateObject("Pass Circle");
    circle->AddComponent<plat::MeshRenderer>();
    players->passCircle = circle;
    players->passCircleTrans = circle;
    players->recTarget = engine.CreateObject("RecTarget");
    plat::Object* zoneParent = engine.CreateObject("BlockZoneParent");
    plat::Object* formation = engine.CreateObject("BlockFormation", zoneParent);
    auto* zone = formation->AddComponent<BlockZoneScript>();
    for (int i = 0; i < BlockZoneScript::kSlots; ++i) {
        plat::Object* slot = engine.CreateObject("Slot " + std::to_string(i), formation);
        slot->localPosition = kBlockSlots[i];
        zone->blockPos[static_cast<size_t>(i)] = slot;
    }
    players->blockZoneParent = zoneParent;
    players->blockZone = formation;
    players->blockFormation = formation;
    players->blockScript = zone;

    // Wiring.
    mm->playManager = play;
    mm->playersManager = players;
    mm->matchUIManager = hud;
    mm->matchStatsManager = stats;
    mm->fieldObjectsManager = field;
    mm->mobileControllerManager = mobile;
    mm->kickScript = kick;
    mm->announcerScript = announcer;
    mm->qbAudioScript = qbAudio;
    mm->ballScript = ball;
    mm->landingSpot = landing;
    mm->landingSpotScript = passLanding;
    if (auto* ballAnimator = ball->object()->GetComponent<plat::Animator>()) mm->ballAnim = ballAnimator;
    mm->cameraScript = camera;
    mm->hash = ids;
    mm->playsSelection = p1Panel;
    mm->playsSelectionP2 = p2Panel;
    mm->playLog = log;
    p2Panel->player = 2;
    hud->matchManager = mm;
    hud->playManager = play;
    field->matchManager = mm;
    field->ballScript = ball;
    players->matchManager = mm;
    players->ballScript = ball;

    WireSubstitutionScreen(*gui, p1Panel, p2Panel, content);
    out.match = mm;
    out.play = play;
    out.players = players;
    out.stats = stats;
    out.field = field;
    out.playLog = log;
    out.ball = ball;
    out.kick = kick;
    if (heat) out.heatMap = heat;
    out.hud = hud;
    out.gui = gui;
    out.camera = camera;
    BuildGamePresentation(engine, out);
    engine.EndBatch();
    return out;
}

void RegisterGameScene(plat::Engine& engine, GameSceneOptions options) {
    engine.RegisterScene(kGameScene, [options](plat::Engine& e) { BuildGameScene(e, options); });
}

}  // namespace kestrune
