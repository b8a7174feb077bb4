#include "ui/MatchPresentation.h"

#include <array>
#include <cmath>
#include <memory>

#include "data/AssetManager.h"
#include "data/PersistentData.h"
#include "data/StadiumAssetManager.h"
#include "data/StadiumManager.h"
#include "data/TeamAssetManager.h"
#include "match/FieldGeometry.h"
#include "match/BallScript.h"
#include "match/FatigueManager.h"
#include "match/FieldObjectsManager.h"
#include "match/MatchManager.h"
#include "match/MatchSetUpManager.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Texture2D.h"
#include "match/players/PlayerAI.h"
#include "match/players/PlayersManager.h"
#include "match/players/SidelineManager.h"
#include "match/players/SidelinePlayer.h"
#include "ui/CameraMovement.h"
#include "ui/StadiumSound.h"

namespace kestrune {

namespace {

using plat::Color;
using plat::Object;
using plat::PrimitiveType;
using plat::Quaternion;
using plat::Vector2;
using plat::Vector3;

constexpr Color kPosts{1.0f, 0.84f, 0.12f, 1.0f};
constexpr Color kPaint{0.96f, 0.96f, 0.94f, 0.99f};  // below 1: drawn over the grass, blended
constexpr Color kPlayerOneRing{0.25f, 0.85f, 1.0f, 0.95f};
constexpr Color kPlayerTwoRing{1.0f, 0.84f, 0.30f, 0.95f};

std::shared_ptr<plat::Material> NewMaterial(const char* name, Color colour) {
    auto m = std::make_shared<plat::Material>(name);
    m->color = colour;
    return m;
}

Object* Mesh(plat::Engine& e, Object* parent, const char* name, PrimitiveType mesh,
             std::shared_ptr<plat::Material> material, Vector3 position, Vector3 scale,
             Quaternion rotation = Quaternion::identity()) {
    Object* o = e.CreateObject(name, parent);
    o->AddComponent<plat::MeshFilter>(mesh);
    o->AddComponent<plat::MeshRenderer>(std::move(material));
    o->localPosition = position;
    o->localRotation = rotation;
    o->localScale = scale;
    return o;
}

// Field numbers: two digits side by side, white on a clear ground, from a 5 x 7 dot font.
std::shared_ptr<plat::Texture2D> NumberTexture(int number) {
    static constexpr std::array<const char*, 10> kDigits = {
        "01110100011001110101110011000101110", "00100011000010000100001000010001110",
        "01110100010000100010001000100011111", "11111000100010000010000011000101110",
        "00010001100101010010111110001000010", "11111100001111000001000011000101110",
        "00110010001000011110100011000101110", "11111000010001000100010000100001000",
        "01110100011000101110100011000101110", "01110100011000101111000010001001100"};
    constexpr int kCell = 4, kW = 5 * kCell, kH = 7 * kCell, kGap = 8;
    auto t = std::make_shared<plat::Texture2D>(2 * kW + kGap + 8, kH + 8, plat::TextureFormat::RGBA32, true);
    for (int y = 0; y < t->height(); ++y)
        for (int x = 0; x < t->width(); ++x) t->SetPixel(x, y, {255, 255, 255, 0});
    const int digits[2] = {number / 10 % 10, number % 10};
    for (int d = 0; d < 2; ++d)
        for (int row = 0; row < 7; ++row)
            for (int col = 0; col < 5; ++col) {
                if (kDigits[static_cast<size_t>(digits[d])][row * 5 + col] != '1') continue;
                for (int py = 0; py < kCell; ++py)
                    for (int px = 0; px < kCell; ++px)
                        // Texture rows run bottom first; the font's first row is the top.
                        t->SetPixel(4 + d * (kW + kGap) + col * kCell + px,
                                    4 + (6 - row) * kCell + py, {255, 255, 255, 255});
            }
    t->name = "yard number " + std::to_string(number);
    return t;
}

// A ring on a clear ground for the markers under the players' feet: opaque within `half` of
// its middle radius, fading over `edge` beyond that.
std::shared_ptr<plat::Texture2D> MakeRing(const char* name, float half, float edge) {
    constexpr int kSize = 64;
    auto t = std::make_shared<plat::Texture2D>(kSize, kSize, plat::TextureFormat::RGBA32, true);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const float dx = (x + 0.5f) / kSize * 2.0f - 1.0f, dy = (y + 0.5f) / kSize * 2.0f - 1.0f;
            const float d = std::sqrt(dx * dx + dy * dy);
            const float a = plat::Mathf::Clamp01((half + edge - std::fabs(d - 0.8f)) / edge);
            t->SetPixel(x, y, {255, 255, 255, static_cast<uint8_t>(a * 255.0f)});
        }
    t->name = name;
    return t;
}

// Soft, for the stamina colour and the field markers.
const std::shared_ptr<plat::Texture2D>& RingTexture() {
    static const std::shared_ptr<plat::Texture2D> ring = MakeRing("ring", 0.0f, 0.125f);
    return ring;
}

// Bold, so the controlled player is told at a glance even far down the field.
const std::shared_ptr<plat::Texture2D>& SelectionRingTexture() {
    static const std::shared_ptr<plat::Texture2D> ring = MakeRing("selection ring", 0.12f, 0.04f);
    return ring;
}

bool FullyOpaque(const plat::Texture2D* t) {
    if (!t) return false;
    for (int y = 0; y < t->height(); ++y)
        for (int x = 0; x < t->width(); ++x)
            if (t->GetPixel(x, y).a < 255) return false;
    return true;
}

// Solid art is drawn with the solids: blended, a whole end zone sorts as one point and covers
// the selection ring of a player standing on it whenever that point is nearer the camera. Art
// with see-through parts (the title's wordmark, a mod's picture) stays blended; the art can be
// replaced after the field is built, so it is looked at again whenever it changes.
class SolidWhenOpaque : public plat::Component {
public:
    std::shared_ptr<plat::Material> material;
    void OnLateFrame() override {
        if (!material || !material->mainTexture || material->mainTexture == seen_) return;
        seen_ = material->mainTexture;
        material->color.a = FullyOpaque(seen_.get()) ? 1.0f : 0.99f;
    }

private:
    std::shared_ptr<plat::Texture2D> seen_;
};

void Paint(const std::shared_ptr<plat::Material>& m, const ArtRef& art) {
    if (m && art && !m->mainTexture) m->mainTexture = art->Texture();
}

void BuildField(plat::Engine& e, Object* root, FieldObjectsManager* fom, int home, int stadium) {
    const TeamAssetManager* teams =
        AssetManager::instance ? AssetManager::instance->teamAssetManager.get() : nullptr;
    const StadiumAssetManager* stadiums =
        AssetManager::instance ? AssetManager::instance->stadiumAssetManager.get() : nullptr;
    auto shared = [&](std::shared_ptr<plat::Material>* slot, const char* name, Color c) {
        if (fom && *slot) return *slot;
        auto m = NewMaterial(name, c);
        if (fom) *slot = m;
        return m;
    };
    static std::shared_ptr<plat::Material> none;
    auto slot = [&](std::shared_ptr<plat::Material> FieldObjectsManager::*field) {
        return fom ? &(fom->*field) : &none;
    };

    // The field from end line to end line: the stadium's mown stripes and its yard lines.
    auto field = shared(slot(&FieldObjectsManager::field), "field", Color::white());
    if (stadiums && stadium >= 0 && stadium < static_cast<int>(stadiums->stadiumAssets.size()))
        Paint(field, stadiums->LoadFieldTexture(stadium));
    if (!field->mainTexture) field->color = {0.2f, 0.5f, 0.2f, 1.0f};
    Mesh(e, root, "Field", PrimitiveType::Plane, field, {0.0f, 0.0f, field::kGoalLine * 0.5f},
         {field::kSideline * 2.0f, 1.0f, field::kGoalLine + 2.0f * field::kEndZone});

    // Grass beyond the field, out to the stands (after the field: hidden parts cost nothing).
    Mesh(e, root, "Surround", PrimitiveType::Plane, NewMaterial("surround", {0.15f, 0.34f, 0.15f, 1}),
         {0.0f, -0.02f, field::kGoalLine * 0.5f}, {60.0f, 1.0f, 90.0f});

    // Goal lines drawn bolder than the texture's, and the numbers every ten yards.
    auto paint = NewMaterial("paint", kPaint);
    for (float z : {0.0f, field::kGoalLine})
        Mesh(e, root, "Goal Line", PrimitiveType::Plane, paint, {0.0f, 0.006f, z},
             {field::kSideline * 2.0f, 1.0f, 0.12f});
    for (int yd = 10; yd <= 90; yd += 10) {
        const int shown = yd <= 50 ? yd : 100 - yd;
        auto m = NewMaterial("yard number", kPaint);
        m->mainTexture = NumberTexture(shown);
        for (float side : {-1.0f, 1.0f})
            // Read from its own sideline: the foot of the number faces it, the top the field.
            Mesh(e, root, "Yard Number", PrimitiveType::Plane, m,
                 {side * (field::kSideline - 9.0f * field::kYard), 0.007f, yd * field::kYard},
                 {2.4f, 1.0f, 1.2f}, Quaternion::Euler(0.0f, side * 90.0f + 180.0f, 0.0f));
    }

    // End zones and the midfield logo in the home team's art.
    auto endZone = shared(slot(&FieldObjectsManager::endZoneGraphic), "end zone", {1, 1, 1, 0.99f});
    if (teams) Paint(endZone, teams->LoadEndzoneGraphic(home));
    endZone->color.a = 0.99f;
    root->AddComponent<SolidWhenOpaque>()->material = endZone;
    Mesh(e, root, "End Zone Near", PrimitiveType::Plane, endZone,
         {0.0f, 0.005f, -field::kEndZone * 0.5f}, {field::kSideline * 2.0f - 0.4f, 1.0f, field::kEndZone - 0.4f},
         Quaternion::Euler(0.0f, 180.0f, 0.0f));
    Mesh(e, root, "End Zone Far", PrimitiveType::Plane, endZone,
         {0.0f, 0.005f, field::kGoalLine + field::kEndZone * 0.5f},
         {field::kSideline * 2.0f - 0.4f, 1.0f, field::kEndZone - 0.4f});
    auto midfield = shared(slot(&FieldObjectsManager::midfieldGraphic), "midfield", {1, 1, 1, 0.99f});
    if (teams) Paint(midfield, teams->LoadMidfieldGraphic(home));
    midfield->color.a = 0.99f;
    Mesh(e, root, "Midfield Logo", PrimitiveType::Plane, midfield,
         {0.0f, 0.008f, field::kGoalLine * 0.5f}, {4.6f, 1.0f, 4.6f});
}

// Returns the stadium manager the posts were hung on (the scene's, or one made on the root).
StadiumManager* BuildPosts(plat::Engine& e, Object* root, FieldObjectsManager* fom, int stadium) {
    const StadiumAssetManager* stadiums =
        AssetManager::instance ? AssetManager::instance->stadiumAssetManager.get() : nullptr;
    Object* uprights = e.CreateObject("FG Uprights", root);
    Object* nets = e.CreateObject("FG Nets", root);
    auto yellow = NewMaterial("posts", kPosts);
    auto net = fom && fom->fieldGoalNets ? fom->fieldGoalNets : NewMaterial("nets", {1, 1, 1, 0.9f});
    if (fom) fom->fieldGoalNets = net;
    if (stadiums && stadium >= 0 && stadium < static_cast<int>(stadiums->stadiumAssets.size()))
        Paint(net, stadiums->LoadFieldGoalNets(stadium));
    net->color.a = 0.9f;
    // At the end lines: a post set back behind them, the crossbar 3 yards up, uprights 6 yards
    // apart rising 10 more.
    const float crossbar = 3.3f * field::kYard, width = 6.2f * field::kYard, rise = 9.0f * field::kYard;
    for (int end = 0; end < 2; ++end) {
        const float s = end == 0 ? -1.0f : 1.0f;
        const float z = end == 0 ? -field::kEndZone : field::kGoalLine + field::kEndZone;
        Mesh(e, uprights, "Post", PrimitiveType::Box, yellow, {0.0f, crossbar * 0.5f, z + s * 0.6f},
             {0.14f, crossbar, 0.14f});
        Mesh(e, uprights, "Arm", PrimitiveType::Box, yellow, {0.0f, crossbar, z + s * 0.3f},
             {0.1f, 0.1f, 0.6f});
        Mesh(e, uprights, "Crossbar", PrimitiveType::Box, yellow, {0.0f, crossbar, z},
             {width, 0.09f, 0.09f});
        for (float side : {-0.5f, 0.5f})
            Mesh(e, uprights, "Upright", PrimitiveType::Box, yellow,
                 {side * width, crossbar + rise * 0.5f, z}, {0.07f, rise, 0.07f});
        Mesh(e, nets, "Net", PrimitiveType::Plane, net, {0.0f, crossbar + rise * 0.55f, z + s * 1.2f},
             {width * 1.6f, 1.0f, rise * 1.1f}, Quaternion::Euler(end == 0 ? 90.0f : -90.0f, 0.0f, 0.0f));
    }
    StadiumManager* sm = StadiumManager::instance.get();
    if (!sm) {
        sm = root->AddComponent<StadiumManager>();
    }
    sm->fgUprights = uprights;
    sm->fgNets = nets;
    return sm;
}

void BuildStands(plat::Engine& e, Object* root, FieldObjectsManager* fom, int home, int stadium) {
    const TeamAssetManager* teams =
        AssetManager::instance ? AssetManager::instance->teamAssetManager.get() : nullptr;
    const StadiumAssetManager* stadiums =
        AssetManager::instance ? AssetManager::instance->stadiumAssetManager.get() : nullptr;
    const bool stadiumOk =
        stadiums && stadium >= 0 && stadium < static_cast<int>(stadiums->stadiumAssets.size());
    auto crowd = fom && fom->crowdGraphic ? fom->crowdGraphic : NewMaterial("crowd", Color::white());
    if (fom) fom->crowdGraphic = crowd;
    if (teams) Paint(crowd, teams->LoadCrowdGraphic(home));
    auto ads = fom && fom->stadiumAds ? fom->stadiumAds : NewMaterial("banners", Color::white());
    if (fom) fom->stadiumAds = ads;
    if (stadiumOk) Paint(ads, stadiums->LoadStadiumBannerAd(stadium));
    auto screen = fom && fom->jumbotron ? fom->jumbotron : NewMaterial("big screen", Color::white());
    if (fom) fom->jumbotron = screen;
    if (stadiumOk) Paint(screen, stadiums->LoadJumbotron(stadium));
    auto concrete = NewMaterial("concrete", {0.42f, 0.42f, 0.45f, 1.0f});

    // Along both sidelines: a banner wall, then the stand rising away from the field.
    const float wallX = field::kSideline + 3.0f, length = field::kGoalLine + 2.0f * field::kEndZone + 16.0f;
    const float slope = 18.0f, tilt = 32.0f;
    const float mid = field::kGoalLine * 0.5f;
    for (float side : {-1.0f, 1.0f}) {
        Mesh(e, root, "Banner Wall", PrimitiveType::Box, ads, {side * wallX, 0.5f, mid},
             {0.2f, 1.0f, length});
        const float run = std::cos(tilt * plat::Mathf::Deg2Rad) * slope;
        const float climb = std::sin(tilt * plat::Mathf::Deg2Rad) * slope;
        Object* stand = Mesh(e, root, "Stand", PrimitiveType::Plane, crowd,
                             {side * (wallX + 0.3f + run * 0.5f), 1.0f + climb * 0.5f, mid},
                             {slope, 1.0f, length}, Quaternion::Euler(0.0f, 0.0f, side * tilt));
        stand->GetComponent<plat::MeshRenderer>()->material().mainTextureScale = {3.0f, 10.0f};
        Mesh(e, root, "Stand Back", PrimitiveType::Box, concrete,
             {side * (wallX + run + 0.5f), (1.0f + climb) * 0.5f, mid}, {1.0f, 1.0f + climb, length});
    }
    // Behind both end zones, past the posts.
    const float endWidth = 2.0f * wallX + 2.0f;
    for (int end = 0; end < 2; ++end) {
        const float s = end == 0 ? -1.0f : 1.0f;
        const float wallZ = end == 0 ? -field::kEndZone - 3.5f : field::kGoalLine + field::kEndZone + 3.5f;
        const float endSlope = 14.0f;
        const float run = std::cos(tilt * plat::Mathf::Deg2Rad) * endSlope;
        const float climb = std::sin(tilt * plat::Mathf::Deg2Rad) * endSlope;
        Mesh(e, root, "Banner Wall", PrimitiveType::Box, ads, {0.0f, 0.5f, wallZ},
             {endWidth, 1.0f, 0.2f});
        Object* stand = Mesh(e, root, "End Stand", PrimitiveType::Plane, crowd,
                             {0.0f, 1.0f + climb * 0.5f, wallZ + s * (0.3f + run * 0.5f)},
                             {endWidth, 1.0f, endSlope}, Quaternion::Euler(-s * tilt, 0.0f, 0.0f));
        stand->GetComponent<plat::MeshRenderer>()->material().mainTextureScale = {6.0f, 3.0f};
        Mesh(e, root, "Stand Back", PrimitiveType::Box, concrete,
             {0.0f, (1.0f + climb) * 0.5f, wallZ + s * (run + 0.5f)}, {endWidth, 1.0f + climb, 1.0f});
    }
    // The big screen over the far end.
    Mesh(e, root, "Big Screen", PrimitiveType::Box, screen,
         {0.0f, 14.0f, field::kGoalLine + field::kEndZone + 16.0f}, {12.0f, 6.75f, 0.4f});
    Mesh(e, root, "Big Screen Post", PrimitiveType::Box, concrete,
         {0.0f, 7.0f, field::kGoalLine + field::kEndZone + 16.4f}, {1.0f, 14.0f, 0.6f});
}

void BuildWeather(plat::Engine& e, Object* root, MatchSetUpManager& setup) {
    Object* rain = e.CreateObject("RainFX", root);
    plat::ParticleSystem::MakeRain(*rain->AddComponent<plat::ParticleSystem>());
    Object* snow = e.CreateObject("SnowFX", root);
    plat::ParticleSystem::MakeSnow(*snow->AddComponent<plat::ParticleSystem>());
    rain->SetActive(false);
    snow->SetActive(false);
    setup.rainFX = rain;
    setup.snowFX = snow;
    setup.dayClearSky1 = NewMaterial("day clear sky", {0.26f, 0.48f, 0.86f, 1.0f});
    setup.dayClearSky2 = NewMaterial("day clear sky, high", {0.34f, 0.56f, 0.92f, 1.0f});
    setup.dayOvercastSky = NewMaterial("day overcast sky", {0.55f, 0.58f, 0.62f, 1.0f});
    setup.nightClearSky = NewMaterial("night clear sky", {0.02f, 0.03f, 0.09f, 1.0f});
    setup.nightOvercastSky = NewMaterial("night overcast sky", {0.08f, 0.085f, 0.1f, 1.0f});
}

// A ring on the turf drawn by `o` (which keeps its own position and showing).
void Marker(plat::Engine&, Object* o, const char* name, Color colour, float size) {
    auto* filter = o->GetComponent<plat::MeshFilter>();
    if (!filter) filter = o->AddComponent<plat::MeshFilter>();
    filter->mesh = PrimitiveType::Plane;
    auto* r = o->GetComponent<plat::MeshRenderer>();
    if (!r) r = o->AddComponent<plat::MeshRenderer>();
    auto m = NewMaterial(name, colour);
    m->mainTexture = RingTexture();
    r->SetSharedMaterial(m);
    o->localScale = {size, 1.0f, size};
}

}  // namespace

void MatchPresentation::RegisterLightingScenes(plat::Engine& engine) {
    if (!engine.HasScene("Day Lighting"))
        engine.RegisterScene("Day Lighting", [](plat::Engine& e) {
            Object* sun = e.CreateObject("Sun");
            sun->localRotation = Quaternion::Euler(48.0f, 35.0f, 0.0f);
            auto* light = sun->AddComponent<plat::Light>();
            light->color = {1.0f, 0.96f, 0.88f, 1.0f};
            light->intensity = 0.85f;
            plat::RenderSettings& s = e.Use<plat::RenderSystem>().SettingsOf("Day Lighting");
            s.skyColor = {0.3f, 0.52f, 0.88f, 1.0f};
            s.ambientLight = {0.46f, 0.47f, 0.5f, 1.0f};
            s.fogMode = plat::FogMode::Linear;
            s.fogColor = {0.72f, 0.76f, 0.82f, 1.0f};
            s.fogStartDistance = 30.0f;
            s.fogEndDistance = 170.0f;
        });
    if (!engine.HasScene("Night Lighting"))
        engine.RegisterScene("Night Lighting", [](plat::Engine& e) {
            // The floodlights: one strong, cool, steep light over the field.
            Object* lights = e.CreateObject("Floodlights");
            lights->localRotation = Quaternion::Euler(62.0f, -25.0f, 0.0f);
            auto* light = lights->AddComponent<plat::Light>();
            light->color = {0.92f, 0.95f, 1.0f, 1.0f};
            light->intensity = 0.5f;
            plat::RenderSettings& s = e.Use<plat::RenderSystem>().SettingsOf("Night Lighting");
            s.skyColor = {0.03f, 0.04f, 0.08f, 1.0f};
            s.ambientLight = {0.17f, 0.17f, 0.21f, 1.0f};
            s.fogMode = plat::FogMode::Linear;
            s.fogColor = {0.2f, 0.21f, 0.24f, 1.0f};
            s.fogStartDistance = 6.0f;
            s.fogEndDistance = 65.0f;
        });
}

void MatchPresentation::DressPlayer(Object* root, bool playerTwoSide) {
    if (!root) return;
    Object* model = nullptr;
    for (Object* c : root->children()) {
        if (c->name == "Model") model = c;
        if (c->name == "StaminaRing") {
            // A ring on the turf, not a square, in the stamina colour.
            c->localScale = {0.75f, 1.0f, 0.75f};
            if (auto* r = c->GetComponent<plat::MeshRenderer>()) {
                r->material().mainTexture = RingTexture();
                r->material().color.a = 0.0f;  // hidden until the stamina colour is set
            }
        }
        if (c->name == "Circle") {
            // The controlled player's ring: wider and bolder than the stamina ring inside it, one
            // colour per person (player two steers the other side).
            c->localScale = {1.25f, 1.0f, 1.25f};
            if (auto* r = c->GetComponent<plat::MeshRenderer>()) {
                r->material().mainTexture = SelectionRingTexture();
                r->material().color = playerTwoSide ? kPlayerTwoRing : kPlayerOneRing;
            }
        }
    }
    DressFigure(model);
}

void MatchPresentation::DressFigure(Object* model) {
    if (!model) return;
    for (Object* part : model->children()) {
        auto* r = part->GetComponent<plat::MeshRenderer>();
        if (!r) continue;
        // The jointed figure carries body, head and helmet with face guard itself; the separate
        // body, face, neck and helmet shapes (a helmet ball of a metre across, over the head)
        // would only cover it. The uniform is the figure.
        if (part->name == "Body" || part->name == "Face" || part->name == "Neck" ||
            part->name == "Helmet")
            r->SetEnabled(false);
        if (part->name == "Number") {
            // On the back, between the shoulders, facing backwards.
            part->localPosition = {0.0f, 0.76f, -0.135f};
            part->localRotation = Quaternion::Euler(-90.0f, 0.0f, 0.0f);
            part->localScale = {0.17f, 1.0f, 0.17f};
            r->material().blend = true;
        }
    }
}

MatchSetUpManager* MatchPresentation::Build(plat::Engine& e, Parts parts) {
    MatchManager* mm = parts.match;
    PlayersManager* pm = parts.players;
    FieldObjectsManager* fom = parts.field;
    const PersistentData* pd = PersistentData::pd.get();
    int home = 0;
    if (mm) home = mm->userIsHomeTeam ? mm->userTeamIndex : mm->compTeamIndex;
    const int stadium = pd ? pd->stadiumIndex : 0;

    RegisterLightingScenes(e);
    Object* root = e.CreateObject("Stadium");
    BuildField(e, root, fom, home, stadium);
    StadiumManager* sm = BuildPosts(e, root, fom, stadium);
    BuildStands(e, root, fom, home, stadium);
    if (!sm->audioSrc) StadiumSound::Build(e, root, *sm);

    // The lighting class loads its scene at creation: everything it switches is wired first.
    e.BeginBatch();
    Object* lighting = e.CreateObject("MatchSetUp");
    auto* setup = lighting->AddComponent<MatchSetUpManager>();
    BuildWeather(e, root, *setup);
    e.EndBatch();
    if (mm) mm->matchSetUpManager = setup;

    // Where a pass will come down.
    if (mm && mm->landingSpot) Marker(e, mm->landingSpot.get(), "landing spot", {0.3f, 0.8f, 1.0f, 0.85f}, 0.8f);
    if (mm && mm->ballScript) {
        Object* ball = mm->ballScript->Transform();
        if (!ball->GetComponent<plat::MeshRenderer>()) {
            // Long along its flight (+z), brown leather.
            Mesh(e, ball, "Ball Mesh", PrimitiveType::Sphere,
                 NewMaterial("ball", {0.46f, 0.22f, 0.08f, 1.0f}), {}, {0.09f, 0.09f, 0.15f});
        }
    }
    if (pm) {
        if (pm->passCircle) Marker(e, pm->passCircle.get(), "pass circle", {1.0f, 0.86f, 0.2f, 0.85f}, 1.0f);
        for (const auto& p : pm->curUserPlayers) DressPlayer(p.get(), false);
        for (const auto& p : pm->curCompPlayers) DressPlayer(p.get(), true);
        for (const SidelineManager* side : {pm->homeSideline.get(), pm->awaySideline.get()})
            if (side)
                for (const auto& extra : side->players)
                    if (extra) DressFigure(extra->object());
    }
    // The stamina colours are wired before the fatigue manager registers itself (the scene
    // is built in one batch), so it is found on the match object as well.
    FatigueManager* fatigue = FatigueManager::self.get();
    if (!fatigue && mm) fatigue = mm->object()->GetComponent<FatigueManager>();
    if (fatigue) {
        // The stamina bands' colours, as rings.
        constexpr float kFresh[4] = {100.0f, 80.0f, 60.0f, 0.0f};
        for (size_t i = 0; i < fatigue->fatigueColors.size(); ++i) {
            if (fatigue->fatigueColors[i]) continue;
            Color c = FatigueManager::GetFatigueColor(kFresh[i]);
            c.a = 0.8f;
            auto m = NewMaterial("stamina", c);
            m->mainTexture = RingTexture();
            fatigue->fatigueColors[i] = m;
        }
    }
    if (mm && mm->cameraScript) {
        Object* cam = CameraMovement::Of(mm->cameraScript)->object();
        auto* lens = cam->GetComponent<plat::Camera>();
        if (!lens) lens = cam->AddComponent<plat::Camera>();
        lens->fieldOfView = 50.0f;
        lens->nearClipPlane = 0.1f;
        lens->farClipPlane = 400.0f;
        cam->tag = plat::Camera::kMainTag;
    }
    return setup;
}

}  // namespace kestrune
