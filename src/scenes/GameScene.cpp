#include "scenes/GameScene.h"

#include "data/AssetManager.h"
#include "data/ContentBootstrap.h"
#include "data/PersistentData.h"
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

// The match object's managers, in the order their creation and step callbacks run.
struct MatchManagers {
    plat::Object* match = nullptr;
    PlayersManager* players = nullptr;
    MatchManager* mm = nullptr;
    PlayManager* play = nullptr;
    MatchStatsManager* stats = nullptr;
    FieldObjectsManager* field = nullptr;
    MobileControllerManager* mobile = nullptr;
    PlayLog* log = nullptr;
};

MatchManagers BuildMatchManagers(plat::Engine& engine, const MatchSetup& setup) {
    MatchManagers m;
    m.match = engine.CreateObject("Match");
    m.players = m.match->AddComponent<PlayersManager>();
    m.mm = m.match->AddComponent<MatchManager>(setup);
    m.mm->driveMatch = true;
    m.play = m.match->AddComponent<PlayManager>();
    m.stats = m.match->AddComponent<MatchStatsManager>();
    m.field = m.match->AddComponent<FieldObjectsManager>();
    m.match->AddComponent<FatigueManager>();
    m.mobile = m.match->AddComponent<MobileControllerManager>();
    m.match->AddComponent<ControllerNotificationCenter>();
    m.match->AddComponent<ControllerManagerGame>();
    m.match->AddComponent<InputController>();
    m.match->AddComponent<MobileTutorialManager>();
    m.log = m.match->AddComponent<PlayLog>();
    return m;
}

// HUD, windows, camera, sound and services.
struct MatchScreens {
    GUIManager* gui = nullptr;
    MatchUIManager* hud = nullptr;
    CameraMovement* camera = nullptr;
    AnnouncerScript* announcer = nullptr;
    QBAudioScript* qbAudio = nullptr;
    PlaybookManager* p1Panel = nullptr;
    PlaybookManager* p2Panel = nullptr;
};

MatchScreens BuildScreensAndSound(plat::Engine& engine) {
    MatchScreens s;
    s.gui = engine.CreateObject("GUI")->AddComponent<GUIManager>();
    s.gui->BuildDefaultWidgets();
    s.gui->BuildMatchFlowWidgets();
    s.gui->seasonHandOver = [&engine] { FoldReturnedMatch(engine); };
    s.hud = engine.CreateObject("HUD")->AddComponent<MatchUIManager>();
    s.hud->BuildDefaultWidgets();
    auto* hotRoutes = engine.CreateObject("HotRoutes", s.hud->object())->AddComponent<HotRouteScript>();
    hotRoutes->BuildDefaultWidgets();
    s.hud->hotRouteScript = hotRoutes;
    engine.CreateObject("Message")->AddComponent<ShowMessageScript>();
    s.camera = engine.CreateObject("Main Camera")->AddComponent<CameraMovement>();
    plat::Object* announcerObject = engine.CreateObject("Announcer");
    s.announcer = announcerObject->AddComponent<AnnouncerScript>();
    s.announcer->audioSource = announcerObject->AddComponent<plat::AudioSource>();
    plat::Object* qbObject = engine.CreateObject("QBAudio");
    s.qbAudio = qbObject->AddComponent<QBAudioScript>();
    s.qbAudio->aud = qbObject->AddComponent<plat::AudioSource>();
    s.p1Panel = engine.CreateObject("PlaysSelection")->AddComponent<PlaybookManager>();
    s.p1Panel->BuildDefaultWidgets();
    s.p2Panel = engine.CreateObject("PlaysSelectionP2")->AddComponent<PlaybookManager>();
    s.p2Panel->BuildDefaultWidgets();
    engine.CreateObject("ADManager")->AddComponent<ADManager>()->voice = s.announcer;
    engine.CreateObject("GamePlayAnalyticsManager")->AddComponent<GamePlayAnalyticsManager>();
    return s;
}

struct LandingSpots {
    plat::Object* kick = nullptr;
    LandingSpotScript* pass = nullptr;
};

// The tee, the two lines and the kick and pass landing spots.
LandingSpots BuildFieldMarkers(plat::Engine& engine, FieldObjectsManager& field) {
    field.tee = engine.CreateObject("Tee");
    field.tee->SetActive(false);
    field.lineOfScrimmage = engine.CreateObject("LineOfScrimmage");
    field.lineOfScrimTrans = field.lineOfScrimmage;
    field.firstDownLine = engine.CreateObject("FirstDownLine");
    field.firstDownTrans = field.firstDownLine;
    LandingSpots spots;
    spots.kick = engine.CreateObject("Kick Landing Spot");
    spots.kick->SetActive(false);
    plat::Object* passSpot = engine.CreateObject("Pass Landing Spot");
    spots.pass = passSpot->AddComponent<LandingSpotScript>();
    spots.pass->mat = std::make_shared<plat::Material>("Landing");
    spots.pass->trans = passSpot;
    return spots;
}

void BuildBlockZone(plat::Engine& engine, PlayersManager& players) {
    plat::Object* zoneParent = engine.CreateObject("BlockZoneParent");
    plat::Object* formation = engine.CreateObject("BlockFormation", zoneParent);
    auto* zone = formation->AddComponent<BlockZoneScript>();
    for (int i = 0; i < BlockZoneScript::kSlots; ++i) {
        plat::Object* slot = engine.CreateObject("Slot " + std::to_string(i), formation);
        slot->localPosition = kBlockSlots[i];
        zone->blockPos[static_cast<size_t>(i)] = slot;
    }
    players.blockZoneParent = zoneParent;
    players.blockZone = formation;
    players.blockFormation = formation;
    players.blockScript = zone;
}

// The simulation: the 22 players and what moves with them.
void BuildSimulation(plat::Engine& engine, const MatchManagers& m, const ContentBootstrap* content,
                     GameSceneObjects& out) {
    PlayersManager& players = *m.players;
    PlayerBuilder::BuildTeams(engine, players, RequiredPlayersController(engine, *m.match));
    players.homeSideline = PlayerBuilder::BuildSideline(engine, "Home Sideline", kSidelineExtras);
    players.awaySideline = PlayerBuilder::BuildSideline(engine, "Away Sideline", kSidelineExtras);
    PlaceSideline(*players.homeSideline, -1.0f);
    PlaceSideline(*players.awaySideline, 1.0f);
    out.cheerleaders = BuildCheerleaderSquad(engine);
    if (content) PlayerBuilder::WireSharedArt(players, *content);
    plat::Object* circle = engine.CreateObject("Pass Circle");
    circle->AddComponent<plat::MeshRenderer>();
    players.passCircle = circle;
    players.passCircleTrans = circle;
    players.recTarget = engine.CreateObject("RecTarget");
    BuildBlockZone(engine, players);
}

void WireMatch(const MatchManagers& m, const MatchScreens& s, HashIDs* ids, BallScript* ball,
               KickControlScript* kick, LandingSpots spots) {
    MatchManager* mm = m.mm;
    mm->playManager = m.play;
    mm->playersManager = m.players;
    mm->matchUIManager = s.hud;
    mm->matchStatsManager = m.stats;
    mm->fieldObjectsManager = m.field;
    mm->mobileControllerManager = m.mobile;
    mm->kickScript = kick;
    mm->announcerScript = s.announcer;
    mm->qbAudioScript = s.qbAudio;
    mm->ballScript = ball;
    mm->landingSpot = spots.kick;
    mm->landingSpotScript = spots.pass;
    if (auto* ballAnimator = ball->object()->GetComponent<plat::Animator>()) mm->ballAnim = ballAnimator;
    mm->cameraScript = s.camera;
    mm->hash = ids;
    mm->playsSelection = s.p1Panel;
    mm->playsSelectionP2 = s.p2Panel;
    mm->playLog = m.log;
    s.p2Panel->player = 2;
    s.hud->matchManager = mm;
    s.hud->playManager = m.play;
    s.hud->playersManager = m.players;
    m.field->matchManager = mm;
    m.field->ballScript = ball;
    m.players->matchManager = mm;
    m.players->ballScript = ball;
}

void FillSceneObjects(GameSceneObjects& out, const MatchManagers& m, const MatchScreens& s, BallScript* ball,
                      KickControlScript* kick, HeatMapManager* heat) {
    out.match = m.mm;
    out.play = m.play;
    out.players = m.players;
    out.stats = m.stats;
    out.field = m.field;
    out.playLog = m.log;
    out.ball = ball;
    out.kick = kick;
    if (heat) out.heatMap = heat;
    out.hud = s.hud;
    out.gui = s.gui;
    out.camera = s.camera;
}

// The set-up given to the scene, else the record's (a record made in this load still holds a
// new record's values).
MatchSetup SetupToPlay(const GameSceneOptions& options) {
    if (options.setup) return *options.setup;
    if (const PersistentData* record = PersistentData::pd.get()) return MatchSetup::FromRecord(*record);
    return MatchSetup::FromRecord(PersistentData{});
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

    auto* ids = engine.CreateObject("HashIDs")->AddComponent<HashIDs>();
    const MatchManagers m = BuildMatchManagers(engine, SetupToPlay(options));
    // The step callbacks after the match manager's, in their order.
    BallScript* ball = BuildBall(engine);
    KickControlScript* kick = BuildKickMeter(engine);
    HeatMapManager* heat = options.heatMap ? engine.CreateObject("HeatMap")->AddComponent<HeatMapManager>() : nullptr;
    const MatchScreens screens = BuildScreensAndSound(engine);
    const LandingSpots spots = BuildFieldMarkers(engine, *m.field);
    BuildSimulation(engine, m, content, out);
    WireMatch(m, screens, ids, ball, kick, spots);
    WireSubstitutionScreen(*screens.gui, screens.p1Panel, screens.p2Panel, content);
    FillSceneObjects(out, m, screens, ball, kick, heat);
    BuildGamePresentation(engine, out);
    engine.EndBatch();
    return out;
}

void RegisterGameScene(plat::Engine& engine, GameSceneOptions options) {
    engine.RegisterScene(kGameScene, [options](plat::Engine& e) {
        BuildGameScene(e, options);
        // A set-up given here is this load's: later loads (the menus', the season's) play the record's.
        if (options.setup) RegisterGameScene(e, {.heatMap = options.heatMap});
    });
}

}  // namespace kestrune
