// The on-field HUD's screen and its per-step placements. Names as tests find them:
//   onFieldCanvas/{snapButton, audibleSelection/audibleBtn, hotRouteButton, ins1}
//   nameHolder/playerTxt, nameHolderP2/playerTxtP2 (world space, over the players)
//   receiverButton0..4 (world space, over the receivers)
#include <string>

#include "data/PersistentData.h"
#include "ui/HotRouteScript.h"
#include "match/MatchManager.h"
#include "match/PlayManager.h"
#include "platform/core/Engine.h"
#include "platform/math/Quaternion.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "match/players/PlayerAI.h"
#include "match/players/PlayersManager.h"
#include "ui/CameraMovement.h"
#include "ui/GUIManager.h"
#include "ui/MatchStyle.h"
#include "ui/MatchUIManager.h"
#include "platform/core/NumberText.h"
#include "ui/PlaybookManager.h"
#include "platform/core/Guard.h"
#include "ui/Onlookers.h"

namespace kestrune {

namespace {

constexpr int kCanvasOrder = 5;  // over the field, under the windows and the play-call panel
// Widget sizes are in the units of the screen canvas. The audible button's position is worked out
// from both sizes, so changing either one moves it.
constexpr plat::Vector2 kSnapSize{176.0f, 60.0f};
constexpr plat::Vector2 kAudibleSize{150.0f, 50.0f};
constexpr float kMargin = 24.0f;

// World-space widgets: canvas units per field unit, and where a tag's text stands over the
// feet: just clear of the helmet (its top is about 1.1 up), small enough to cover nobody.
constexpr float kWorldScale = 0.01f;
// In canvas units: 128 * 0.01 puts the text 1.28 field units above the holder, which PlaceTag sets
// at the player's position.
constexpr float kTagHeight = 128.0f;
constexpr plat::Vector2 kTagSize{320.0f, 24.0f};
constexpr int kTagFont = 20;
constexpr plat::Vector2 kReceiverSize{60.0f, 60.0f};
constexpr size_t kKicker = 6;

constexpr plat::Color kTagOne{1.0f, 1.0f, 1.0f, 1.0f};
constexpr plat::Color kTagTwo{1.0f, 0.84f, 0.30f, 1.0f};

plat::Object* Rect(plat::Object* parent, const std::string& name, plat::Vector2 size) {
    plat::Object* o = parent->engine().CreateObject(name, parent);
    plat::RectTransform::Of(o)->sizeDelta = size;
    return o;
}

// Pinned to a corner of the screen canvas, `offset` from it toward the middle.
void Pin(plat::Object* o, plat::Vector2 corner, plat::Vector2 offset) {
    // Anchor and pivot share the corner, so the offset is the gap between the widget's corner and
    // the canvas's. For the snap button, corner (1, 0) with offset (-24, 24) leaves 24 units free
    // at the right and at the bottom.
    auto* rt = plat::RectTransform::Of(o);
    rt->anchorMin = rt->anchorMax = rt->pivot = corner;
    rt->SetAnchoredPosition(offset);
}

// Turns an existing rectangle into a labelled button. The label copies the rectangle's sizeDelta,
// so the size has to be set before this is called.
plat::Button* Control(plat::Object* o, const std::string& label, int fontSize, plat::Color face) {
    auto* image = o->AddComponent<plat::Image>();
    image->color = plat::Color::white();
    auto* b = o->AddComponent<plat::Button>();
    b->targetGraphic = image;
    b->colors.normalColor = face;
    // Each channel is raised by 0.12 and the result made opaque: the snap button's face (0.10,
    // 0.42, 0.18) becomes (0.22, 0.54, 0.30).
    b->colors.highlightedColor = {face.r + 0.12f, face.g + 0.12f, face.b + 0.12f, 1.0f};
    b->colors.pressedColor = {0.86f, 0.66f, 0.10f, 1.0f};
    // Same as the normal colour, so a button does not look different just because it was the last
    // one selected.
    b->colors.selectedColor = face;
    auto* text = Rect(o, "label", plat::RectTransform::Of(o)->sizeDelta)->AddComponent<plat::Text>(label);
    text->fontSize = fontSize;
    text->alignment = plat::TextAnchor::MiddleCenter;
    // The label lies over the whole button; it takes no raycasts, so clicks on the words go to the
    // button.
    text->raycastTarget = false;
    return b;
}

plat::Canvas* WorldCanvas(plat::Object* o, plat::Vector2 size) {
    plat::RectTransform::Of(o)->sizeDelta = size;
    o->localScale = {kWorldScale, kWorldScale, kWorldScale};
    auto* canvas = o->AddComponent<plat::Canvas>();
    canvas->renderMode = plat::RenderMode::WorldSpace;
    return canvas;
}

}  // namespace

// Each widget is built only when its reference is still empty, so widgets assigned beforehand are
// kept and a second call adds no duplicates. The screen canvas comes first because the snap,
// audible and other screen widgets are created as its children.
void MatchUIManager::BuildDefaultWidgets() {
    plat::Engine& e = engine();
    plat::Object* self = object();

    // Screen canvas: the snap button at the lower right, the audible button beside it.
    if (!onFieldCanvas) {
        plat::Object* c = e.CreateObject("onFieldCanvas", self);
        plat::RectTransform::Of(c);
        style::MakeCanvas(c, kCanvasOrder);
        onFieldCanvas = c->GetComponent<plat::Canvas>();
    }
    plat::Object* screen = onFieldCanvas->object();
    if (!snapButton) {
        snapButton = Rect(screen, "snapButton", kSnapSize);
        Pin(snapButton.get(), {1.0f, 0.0f}, {-kMargin, kMargin});
        Control(snapButton.get(), "SNAP", 26, {0.10f, 0.42f, 0.18f, 0.95f})->onClick.AddListener([this] {
            PressSnapButton();
        });
        snapButton->SetActive(false);
    }
    if (!audibleSelection) {
        plat::Object* a = Rect(screen, "audibleSelection", kAudibleSize);
        audibleSelection = a->AddComponent<AudibleScript>();
        // The button is a child of the object that carries AudibleScript, so hiding the button
        // leaves the script's own object active.
        plat::Object* btn = Rect(a, "audibleBtn", kAudibleSize);
        // Works out to x = -24 - 176 - 16 = -216, a gap of 16 to the left of the snap button, and
        // y = 24 + (60 - 50) * 0.5 = 29, which puts both button centres 54 above the bottom edge.
        Pin(a, {1.0f, 0.0f}, {-kMargin - kSnapSize.x - 16.0f, kMargin + (kSnapSize.y - kAudibleSize.y) * 0.5f});
        Control(btn, "AUDIBLE", 20, {0.14f, 0.17f, 0.24f, 0.92f})->onClick.AddListener([this] {
            if (audibleSelection) audibleSelection->ShowAudibles();
        });
        audibleSelection->audibleBtn = btn;
        btn->SetActive(false);
    }
    if (!hotRouteButton) {
        // A zero-sized object with no image or button on it, so code that switches hotRouteButton
        // on and off has something to act on.
        hotRouteButton = Rect(screen, "hotRouteButton", {0.0f, 0.0f});
        hotRouteButton->SetActive(false);
    }
    if (!ins1) {
        ins1 = Rect(screen, "ins1", {0.0f, 0.0f});
        ins1->SetActive(false);
    }

    // Name tags: world-space canvases the match moves to the players; the text floats above.
    auto tag = [&](plat::Ref<plat::Object>& holder, plat::Ref<plat::Object>& textTrans, plat::Ref<plat::Text>& text,
                   const char* holderName, const char* textName, plat::Color colour, size_t k) {
        // The holder decides for the whole tag: when one is already assigned, its text, text
        // transform and canvas entry are left as they are.
        if (holder) return;
        holder = e.CreateObject(holderName, self);
        // Recorded in tagCanvases so that AimWorldCanvases can find the canvas and give it the
        // camera.
        tagCanvases[k] = WorldCanvas(holder.get(), kTagSize);
        plat::Object* t = Rect(holder.get(), textName, kTagSize);
        // The text is lifted inside the holder, so PlaceTag can move the holder to the player and
        // tilt the text on its own.
        t->localPosition = {0.0f, kTagHeight, 0.0f};
        text = t->AddComponent<plat::Text>();
        text->fontSize = kTagFont;
        text->alignment = plat::TextAnchor::MiddleCenter;
        text->color = colour;
        text->raycastTarget = false;
        textTrans = t;
    };
    tag(nameHolder, playerTxtTrans, playerTxt, "nameHolder", "playerTxt", kTagOne, 0);
    tag(nameHolderP2, playerTxtP2Trans, playerTxtP2, "nameHolderP2", "playerTxtP2", kTagTwo, 1);

    // Receiver buttons: the snap places each over its receiver; a click throws to him.
    for (size_t i = 0; i < receiverButtons.size(); ++i) {
        if (receiverButtons[i]) continue;
        plat::Object* b = e.CreateObject(TextAndNumber("receiverButton", i), self);
        WorldCanvas(b, kReceiverSize);
        receiverButtons[i] = b->AddComponent<ReceiverButton>();
        receiverButtons[i]->trans = b;
        plat::Object* face = Rect(b, "button", kReceiverSize);
        // Labels count from 1 while receivers count from 0: the button marked 1 throws to index 0.
        // The handler reads the button from the array at click time and ignores the click when no
        // receiver is assigned to it.
        Control(face, std::to_string(i + 1), 36, {0.10f, 0.30f, 0.62f, 0.90f})->onClick.AddListener([this, i] {
            const ReceiverButton* button = receiverButtons[i].get();
            PlayersManager* players = playersManager.get();
            if (button && button->assignedRec && players) players->ThrowBallTo(static_cast<int>(i));
        });
        b->SetActive(false);
    }
}

// Either player's open panel is enough to block the snap. GUI windows are checked even when there
// is no match manager.
bool MatchUIManager::WindowBlocksSnap() const {
    // The snap key's window gate: a play-call panel, the pause window or a statistics window.
    const MatchManager* mm = matchManager.get();
    if (mm && ((mm->playsSelection && mm->playsSelection->open()) ||
               (mm->playsSelectionP2 && mm->playsSelectionP2->open())))
        return true;
    const GUIManager* gui = GUIManager::self.get();
    return gui && (GUIManager::Shown(gui->gameStatsWindow) || GUIManager::Shown(gui->pauseWindow) ||
                   GUIManager::Shown(gui->playerStatsWindow));
}

bool MatchUIManager::SnapButtonGateOpen() const {
    const MatchManager* mm = matchManager.get();
    const PlayManager* pm = playManager ? playManager.get() : (mm ? mm->playManager.get() : nullptr);
    // Everything below reads through both managers, so a missing one has to close the gate first.
    KESTRUNE_GUARD_OR(mm && pm, false);
    // The counter passes from 1 upward; at 0 the snap is still refused.
    if (pm->playActive || !mm->allowSnap || visibleTimer < 1) return false;
    const QuickMatchType kind = MatchManager::MatchKind();
    // In these two modes the button never snaps, whatever the rest of the state.
    if (kind == QuickMatchType::AIVsAI || kind == QuickMatchType::CoachMode) return false;
    if (WindowBlocksSnap()) return false;
    // The button is the runs' and passes' snap; kicks go by the kick meter.
    if (pm->playType != PlayType::Run && pm->playType != PlayType::Pass) return false;
    if (hotRouteScript && hotRouteScript->selectingHTRec) return false;
    const GUIManager* gui = GUIManager::self.get();
    // With no GUI there can be no substitution screen in the way, so the gate counts as open.
    return !(gui && GUIManager::Shown(gui->formationSubs));
}

void MatchUIManager::PressSnapButton() {
    if (!SnapButtonGateOpen()) return;
    // Not checked again, because the gate just passed only with a match manager present.
    MatchManager* mm = matchManager.get();
    PlayersManager* players = playersManager ? playersManager.get() : mm->playersManager.get();
    // With two people playing, the defending one's controlled player index is stored before the
    // snap. When player one is on offense that is player two's index, otherwise player one's.
    if (players && MatchManager::MatchKind() == QuickMatchType::PlayerVsPlayer) {
        if (mm->IsUserOnOffense()) players->savedDefPlayerP2 = players->userPlayerIndexP2;
        else players->savedDefPlayer = players->userPlayerIndex;
    }
    mm->SnapBallWithButton();
}

void MatchUIManager::PlaceTag(int tag, const PlayerAI* player) const {
    // A null player leaves the tag where it last stood; it is not hidden.
    if (!player) return;
    plat::Object* holder = (tag == 0 ? nameHolder : nameHolderP2).get();
    plat::Object* text = (tag == 0 ? playerTxtTrans : playerTxtP2Trans).get();
    // The player's own trans is preferred as the body, with the component's object as the
    // fallback.
    const plat::Object* body = player->trans ? player->trans.get() : player->object();
    if (!holder || !body) return;
    const MatchManager* mm = matchManager.get();
    const CameraMovement* cam = mm ? CameraMovement::Of(mm->cameraScript) : nullptr;
    // Without a camera script both angles are zero, so the tag is still placed, just not turned.
    const float yaw = cam ? cam->GetYRotation() : 0.0f;
    const float pitch = cam ? cam->GetXRotation() : 0.0f;
    // Yaw goes on the holder and pitch on the text alone. If the holder were pitched too, the
    // text's raised position would swing away from straight above the player as the camera tilts.
    holder->SetRotation(plat::Quaternion::Euler(0.0f, yaw, 0.0f));
    if (text) text->localRotation = plat::Quaternion::Euler(pitch, 0.0f, 0.0f);
    holder->SetPosition(body->position());
}

// Tag 0 follows player one's side and tag 1 the other side. The managers come from this object
// first and from the match second; nothing is placed unless all three are found.
void MatchUIManager::SetKickerName(bool userOnOffense) {
    const MatchManager* mm = matchManager.get();
    const PlayManager* pm = playManager ? playManager.get() : (mm ? mm->playManager.get() : nullptr);
    const PlayersManager* players = playersManager ? playersManager.get() : (mm ? mm->playersManager.get() : nullptr);
    KESTRUNE_GUARD(mm && pm && players);
    // Kicker tags hold only until ballThrown is set; from then on a field goal or kickoff is
    // tagged like any other play.
    if ((pm->playType == PlayType::FG || pm->playType == PlayType::Kickoff) && !players->ballThrown) {
        if (userOnOffense) {
            PlaceTag(0, players->curUserScriptRef[kKicker].get());
        } else {
            PlaceTag(1, players->curCompScriptRef[kKicker].get());
            if (players->userPlayer) PlaceTag(0, players->userPlayerScript.get());
        }
        // Leaves before the carrier check, so tag 1 cannot move off the opposing kicker to a ball
        // holder.
        return;
    }
    if (players->userPlayer) PlaceTag(0, players->userPlayerScript.get());
    if (MatchManager::MatchKind() == QuickMatchType::PlayerVsPlayer && players->userPlayerP2)
        PlaceTag(1, players->userPlayerScriptP2.get());
    // Last, so over player two's controlled player the carrier wins.
    const bool carrierIsOpponent = userOnOffense == mm->turnover;
    // The carrier is an opponent when userOnOffense and turnover are equal. User on offense
    // without a turnover gives true == false, so his own side has the ball; on offense after a
    // turnover, or on defense without one, the opponent has it.
    if (players->ballHolder && carrierIsOpponent) PlaceTag(1, players->ballHolderScript.get());
}

bool MatchUIManager::TagsShown() const {
    return FramesShown(engine());
}

// Outside two-player matches tag 1 is not touched and stays where it was last put.
void MatchUIManager::SetPlayerName() {
    const PlayersManager* players = playersManager.get();
    KESTRUNE_GUARD(players);
    if (players->userPlayer) PlaceTag(0, players->userPlayerScript.get());
    if (MatchManager::MatchKind() == QuickMatchType::PlayerVsPlayer && players->userPlayerP2)
        PlaceTag(1, players->userPlayerScriptP2.get());
}

}  // namespace kestrune
