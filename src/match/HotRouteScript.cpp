/*
 * Lets a human give one receiver a new route before the snap. ToggleRecSelect gathers up to five
 * eligible players into validRec, sorts them by x and shows a button for each, and OnFrame keeps
 * the buttons over the men and reads the digit keys. ShowRoutesOnRec then stores the choice in
 * activeRec and opens the route list, from which SelectHotRoute closes everything, signals and
 * hands over a path. One index means the same man in validRec and selectRecBtns, and
 * selectingHTRec gates the per-frame work.
 */
#include "match/HotRouteScript.h"

#include <cmath>

#include "match/MatchManager.h"
#include "match/PlayManager.h"
#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "players/HashIDs.h"
#include "players/PlayerAI.h"
#include "players/PlayersManager.h"
#include "ui/MatchUIManager.h"
#include "ui/QBAudioScript.h"

namespace kestrune {

namespace {

// At the reference width of 1280 the canvas edge lies 640 units from the centre, so a button
// parked here is out of view while still active.
constexpr float kOffScreen = -1000.0f;
constexpr plat::Key kDigits[] = {plat::Key::Digit1, plat::Key::Digit2, plat::Key::Digit3, plat::Key::Digit4,
                                 plat::Key::Digit5, plat::Key::Digit6, plat::Key::Digit7};

bool Shown(const plat::Ref<plat::Object>& o) { return o && o->activeInHierarchy(); }
void SetShown(const plat::Ref<plat::Object>& o, bool on) {
    if (o) o->SetActive(on);
}

bool Eligible(const std::string& position) { return position == "WR" || position == "RB" || position == "TE"; }

plat::Vector3 At(const PlayerAI& p) { return p.trans ? p.trans->position() : p.object()->position(); }

// Null only without a players manager. With no match manager the user's list is taken, as it is
// when the user has the ball.
const std::array<plat::Ref<PlayerAI>, PlayersManager::kSlots>* OffenceList() {
    PlayersManager* pm = PlayersManager::instance.get();
    MatchManager* mm = MatchManager::instance.get();
    if (!pm) return nullptr;
    return mm && !mm->IsUserOnOffense() ? &pm->curCompScriptRef : &pm->curUserScriptRef;
}

}  // namespace

namespace {

// The match HUD's look: dark translucent panels, white text, buttons that light up on hover.
const plat::Color kPanel{0.0f, 0.0f, 0.0f, 0.65f};
const plat::Color kButton{0.16f, 0.26f, 0.46f, 0.95f};
const plat::Color kReceiver{0.96f, 0.74f, 0.12f, 0.95f};

plat::RectTransform* Lay(plat::Object* o, plat::Vector2 anchor, plat::Vector2 pivot, plat::Vector2 at,
                         plat::Vector2 size) {
    plat::RectTransform* r = plat::RectTransform::Of(o);
    r->anchorMin = r->anchorMax = anchor;
    r->pivot = pivot;
    r->sizeDelta = size;
    r->SetAnchoredPosition(at);
    return r;
}

plat::Text* Label(plat::Engine& e, plat::Object* parent, const char* name, const std::string& text, int size,
                  plat::TextAnchor align, plat::Color color = plat::Color::white()) {
    plat::Object* o = e.CreateObject(name, parent);
    plat::RectTransform* r = plat::RectTransform::Of(o);
    r->anchorMin = {0.0f, 0.0f};
    r->anchorMax = {1.0f, 1.0f};
    r->sizeDelta = {-12.0f, 0.0f};
    auto* t = o->AddComponent<plat::Text>();
    t->text = text;
    t->fontSize = size;
    t->alignment = align;
    t->color = color;
    return t;
}

// A button: its own object carries the picture that lights up and the click.
plat::Button* MakeButton(plat::Engine& e, plat::Object* parent, const std::string& name, plat::Color color) {
    plat::Object* o = e.CreateObject(name, parent);
    auto* image = o->AddComponent<plat::Image>();
    image->color = color;
    auto* button = o->AddComponent<plat::Button>();
    button->targetGraphic = image;
    button->colors.normalColor = {0.85f, 0.85f, 0.85f, 1.0f};
    button->colors.highlightedColor = plat::Color::white();
    button->colors.selectedColor = plat::Color::white();
    button->colors.pressedColor = {0.6f, 0.6f, 0.6f, 1.0f};
    return button;
}

}  // namespace

// The hot-route controls for a 1280 x 720 canvas: the button in the lower left corner, a round
// button over each receiver (labelled with its key) and the route list, which opens over the
// chosen receiver. The whole layer is a canvas of its own unless it sits in one already.
void HotRouteScript::BuildDefaultWidgets() {
    plat::Engine& e = engine();
    plat::Object* root = object();
    if (!root->GetComponentInParent<plat::Canvas>()) {
        auto* canvas = root->AddComponent<plat::Canvas>();
        canvas->sortingOrder = 5;
        auto* scaler = root->AddComponent<plat::CanvasScaler>();
        scaler->uiScaleMode = plat::ScaleMode::ScaleWithScreenSize;
        scaler->referenceResolution = {1280.0f, 720.0f};
        scaler->matchWidthOrHeight = 0.5f;
    } else {
        plat::RectTransform* r = plat::RectTransform::Of(root);
        r->anchorMin = {0.0f, 0.0f};
        r->anchorMax = {1.0f, 1.0f};
        r->sizeDelta = {0.0f, 0.0f};
    }
    const plat::Ref<HotRouteScript> self(this);
    if (!hotRouteBtn) {
        plat::Button* b = MakeButton(e, root, "Hot Route Button", kButton);
        Lay(b->object(), {0.0f, 0.0f}, {0.0f, 0.0f}, {24.0f, 24.0f}, {180.0f, 48.0f});
        Label(e, b->object(), "Label", "HOT ROUTE", 20, plat::TextAnchor::MiddleCenter);
        b->onClick.AddListener([self] {
            if (self) self->ToggleRecSelect();
        });
        hotRouteBtn = b->object();
    }
    for (int k = 0; k < kReceivers; ++k) {
        // A button that is already set is kept and gets no listener here, so a second call adds
        // neither buttons nor double clicks.
        if (selectRecBtns[k]) continue;
        plat::Button* b = MakeButton(e, root, "Receiver Select " + std::to_string(k + 1), kReceiver);
        Lay(b->object(), {0.5f, 0.5f}, {0.5f, 0.5f}, {kOffScreen, 0.0f}, {44.0f, 44.0f});
        Label(e, b->object(), "Label", std::to_string(k + 1), 22, plat::TextAnchor::MiddleCenter, plat::Color::black());
        b->onClick.AddListener([self, k] {
            if (self) self->ShowRoutesOnRec(k);
        });
        selectRecBtns[k] = b->object();
    }
    constexpr float kRow = 32.0f, kPad = 6.0f;
    if (!hotRoutesHolder) {
        // Seven rows of 32 plus two pads of 6 make a height of 236, so a pivot of -0.15 puts the
        // bottom edge 35.4 units above the point the list is placed on.
        plat::Object* list = e.CreateObject("Route List", root);
        // Its pivot sits a little below the list, so the list opens just above the receiver.
        Lay(list, {0.5f, 0.5f}, {0.5f, -0.15f}, {0.0f, 0.0f}, {170.0f, kRoutes * kRow + 2.0f * kPad});
        list->AddComponent<plat::Image>()->color = kPanel;
        hotRoutesHolder = list;
    }
    for (int r = 0; r < kRoutes; ++r) {
        if (hotRouteTextBoxes[r]) continue;
        plat::Button* b = MakeButton(e, hotRoutesHolder.get(), "Route " + std::to_string(r + 1), kButton);
        Lay(b->object(), {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -kPad - r * kRow}, {158.0f, kRow - 4.0f});
        Label(e, b->object(), "Key", std::to_string(r + 1), 16, plat::TextAnchor::MiddleLeft, {0.8f, 0.8f, 0.8f, 1.0f});
        // OnStart fills hotRouteNames and rewrites these labels, so rows built before it still get
        // their names.
        plat::Text* name = Label(e, b->object(), "Route Label", hotRouteNames[r], 18, plat::TextAnchor::MiddleCenter);
        b->onClick.AddListener([self, r] {
            if (self) self->SelectHotRoute(r);
        });
        if (!hotRouteTextBoxes[r]) hotRouteTextBoxes[r] = name;
        if (r == kRoutes - 1 && !blockBtn) blockBtn = b->object();
    }
    HideHotRouteBtn();
    for (const auto& b : selectRecBtns) SetShown(b, false);
    HideHotRoutes();
}

void HotRouteScript::OnStart() {
    // The order is shared: hotRouteNames, kSwapped, kMirror and the tests for index 6 count on it,
    // so a route moved here has to move there too. Entries 0 and 2, and entries 3 and 5, differ
    // only in the sign of the fifth number.
    hotRoutes = {{{0, 0, 5, 1, -20, 5, 1},
                  {0, 0, 15, 1, 3, 5, 0},
                  {0, 0, 5, 1, 20, 5, 1},
                  {0, 0, 10, 1, -25, 40, 1},
                  {0, 0, 99, 1},
                  {0, 0, 10, 1, 25, 40, 1},
                  {1, 1, -4, 0}}};
    hotRouteNames = {"OUT", "HITCH", "IN", "CORNER", "FLY", "POST", "BLOCK"};
    for (int r = 0; r < kRoutes; ++r)
        if (hotRouteTextBoxes[r]) hotRouteTextBoxes[r]->text = hotRouteNames[r];
    for (auto& v : validRec) v.reset();
    HideHotRouteBtn();
    for (const auto& b : selectRecBtns) SetShown(b, false);
    HideHotRoutes();
}

void HotRouteScript::ShowHotRouteBtn() { SetShown(hotRouteBtn, true); }
void HotRouteScript::HideHotRouteBtn() { SetShown(hotRouteBtn, false); }
void HotRouteScript::HideHotRoutes() { SetShown(hotRoutesHolder, false); }

// The buttons are moved out of view but not deactivated, so Shown can still be true for them;
// clearing selectingHTRec is what stops OnFrame from reading their keys and moving them back.
// validRec and activeRec are left alone, because SelectHotRoute calls this first and needs both
// afterwards.
void HotRouteScript::HideRecSelectBtns() {
    for (const auto& b : selectRecBtns)
        if (b) b->localPosition.x = kOffScreen;
    selectingHTRec = false;
    HideHotRoutes();
}

void HotRouteScript::AllowSnap() {
    if (MatchManager::instance) MatchManager::instance->allowSnap = true;
}

void HotRouteScript::DisallowSnap() {
    if (MatchManager::instance) MatchManager::instance->allowSnap = false;
}

void HotRouteScript::ShowAudibleAndSnap(bool show) {
    MatchUIManager* ui = MatchUIManager::instance.get();
    if (!ui) return;
    if (ui->audibleSelection) {
        if (show) ui->audibleSelection->ShowAudibleBtn();
        else ui->audibleSelection->HideAudibleBtn();
    }
    if (show) ui->ShowSnapButton();
    else ui->HideSnapButton();
}

// Counts up to the first empty slot, so validRec must be filled from index 0 without gaps, as
// ToggleRecSelect does and the swaps in SortReceivers preserve.
int HotRouteScript::receiverCount() const {
    int n = 0;
    while (n < kReceivers && validRec[n]) ++n;
    return n;
}

// Sorted once, when selection opens: sorting again each frame would make two receivers level
// with each other trade places every frame (the later of equals wins), so a key or an open
// route list could reach the other man.
void HotRouteScript::SortReceivers() {
    // A selection sort by ascending x, so key 1 belongs to the man with the smallest x. With x
    // values 4, -12 and 4 the first pass swaps the first two, and the second swaps the equal pair
    // because of the <= test.
    const int n = receiverCount();
    for (int i = 0; i + 1 < n; ++i) {
        int least = i;
        for (int j = i + 1; j < n; ++j)
            if (At(*validRec[j]).x <= At(*validRec[least]).x) least = j;
        std::swap(validRec[i], validRec[least]);
    }
}

void HotRouteScript::ToggleRecSelect() {
    if (selectingHTRec) {
        HideRecSelectBtns();
        ShowAudibleAndSnap(true);
        return;
    }
    ShowAudibleAndSnap(false);
    // A fresh list at every opening, never more than five.
    for (auto& v : validRec) v.reset();
    int n = 0;
    // Takes players in slot order until the five places are full. Without a list n stays 0, and
    // the choice opens with no button shown.
    if (const auto* offence = OffenceList())
        for (const plat::Ref<PlayerAI>& p : *offence)
            if (p && n < kReceivers && Eligible(p->position)) validRec[n++] = p;
    selectingHTRec = true;
    SortReceivers();
    for (int k = 0; k < kReceivers; ++k) SetShown(selectRecBtns[k], k < n);
}

void HotRouteScript::OnFrame() {
    if (!selectingHTRec) return;
    const int n = receiverCount();
    const plat::Screen& screen = engine().Use<plat::Screen>();
    // A scene that wires no camera places the buttons through the main one.
    if (!cam) cam = plat::Camera::main();
    if (cam) {
        // Screen pixels from the centre, in the units of the canvas the buttons are laid out on.
        plat::Canvas* canvas = object()->GetComponentInParent<plat::Canvas>();
        // Converts pixels to canvas units: on a screen 1920 pixels wide with a scale of 1.5, a
        // screen x of 1260 gives (1260 - 960) / 1.5 = 200.
        const float scale = canvas ? canvas->rootCanvas()->scale() : 1.0f;
        for (int k = 0; k < n; ++k) {
            if (!selectRecBtns[k]) continue;
            const plat::Vector3 s = cam->WorldToScreenPoint(At(*validRec[k]));
            selectRecBtns[k]->localPosition = {(s.x - screen.width() * 0.5f) / scale,
                                               (s.y - screen.height() * 0.5f) / scale, 0.0f};
        }
    }
    const plat::InputSystem* input = engine().GetSystem<plat::InputSystem>();
    if (!input) return;
    const plat::Keyboard& keys = input->keyboard();
    // Route keys are read before receiver keys, so the press that opens the list cannot also pick
    // from it. In the reverse order a single press of 2 would choose the second man and then
    // HITCH.
    if (Shown(hotRoutesHolder)) {
        for (int r = 0; r < kRoutes; ++r) {
            if (!keys.GetKeyDown(kDigits[r])) continue;
            // Key 7 is the block route, refused while its row is hidden for a WR so that the
            // keyboard offers no more than the list does.
            if (r == 6 && !Shown(blockBtn)) continue;
            SelectHotRoute(r);
            break;
        }
    }
    if (!selectingHTRec) return;
    for (int k = 0; k < kReceivers; ++k)
        if (keys.GetKeyDown(kDigits[k]) && Shown(selectRecBtns[k])) {
            ShowRoutesOnRec(k);
            break;
        }
}

void HotRouteScript::ShowRoutesOnRec(int i) {
    if (i < 0 || i >= kReceivers || !validRec[i]) return;
    const PlayerAI& rec = *validRec[i];
    if (hotRoutesHolder && selectRecBtns[i]) hotRoutesHolder->localPosition = selectRecBtns[i]->localPosition;
    SetShown(blockBtn, rec.position != "WR");
    // The rows whose labels depend on the receiver's side. For a man at x = 8 row 0 reads IN and
    // row 2 reads OUT; at x = 0 or below they read OUT and IN.
    static constexpr int kSwapped[] = {0, 2, 3, 5};
    const bool right = At(rec).x > 0.0f;
    const char* names[] = {right ? "IN" : "OUT", right ? "OUT" : "IN", right ? "POST" : "CORNER",
                           right ? "CORNER" : "POST"};
    for (int k = 0; k < 4; ++k)
        if (hotRouteTextBoxes[kSwapped[k]]) hotRouteTextBoxes[kSwapped[k]]->text = names[k];
    SetShown(hotRoutesHolder, true);
    // Hiding these also turns off their keys, so while the list is open a digit can only mean a
    // route.
    for (const auto& b : selectRecBtns) SetShown(b, false);
    activeRec = i;
}

// Closes the choice and allows the snap before checking anything, so a bad index or an empty slot
// still returns the match to its state before the choice opened.
void HotRouteScript::SelectHotRoute(int i) {
    HideRecSelectBtns();
    ShowAudibleAndSnap(true);
    AllowSnap();
    if (i < 0 || i >= kRoutes || activeRec < 0 || activeRec >= kReceivers || !validRec[activeRec]) return;
    PlayerAI& rec = *validRec[activeRec];
    const auto* offence = OffenceList();
    PlayerAI* qb = offence ? (*offence)[5].get() : nullptr;
    MatchManager* mm = MatchManager::instance.get();
    if (qb) {
        if (mm && mm->soundOn && mm->qbAudioScript) mm->qbAudioScript->playAudibleClip();
        const float dx = At(rec).x - At(*qb).x;
        plat::Random& random = engine().Gameplay();
        int signal;
        // The signal depends on where the receiver stands from the player in slot 5. Beyond 2.5
        // units it is drawn from the range for that side: dx = 3 uses Range(4, 7) and dx = -3 uses
        // Range(1, 4).
        if (std::fabs(dx) > 2.5f) signal = dx > 0.0f ? random.Range(4, 7) : random.Range(1, 4);
        else if (dx < 0.5f) signal = 7;
        else signal = random.Range(0, 2) == 0 ? 1 : 4;
        if (qb->anim) {
            const int audible = HashIDs::self ? HashIDs::self->audibleInt : plat::Animator::StringToHash("Audible");
            qb->anim->SetInteger(audible, signal);
            if (PlayersManager::instance) PlayersManager::instance->ResetAudible(qb->anim.get());
        }
    }
    const PlayManager* play = PlayManager::instance.get();
    // The sound and the signal have already run by now, so on other play types the call is still
    // made but the receiver keeps his path.
    if (!play || play->playType != PlayType::Pass) return;
    // The labels of a receiver on the right were swapped; the path code mirrors his route.
    if (At(rec).x > 0.0f) {
        // Turns the chosen row into the table entry its label named. On the right, row 0 reads IN
        // and maps to entry 2, the IN route; rows 1, 4 and 6 map to themselves.
        static constexpr int kMirror[] = {2, 1, 0, 5, 4, 3, 6};
        i = kMirror[i];
    }
    // Works on a copy so the reduction does not pile up in the table with each call. Every third
    // number from index 3 drops by one: OUT becomes 0, 0, 5, 0, -20, 5, 0.
    std::vector<int16_t> copy = hotRoutes[i];
    for (size_t k = 3; k < copy.size(); k += 3) copy[k] = static_cast<int16_t>(copy[k] - 1);
    if (rec.position == "TE") {
        // A blocking TE gets a path of his own, set after the loop so that its last number stays
        // 0; other players get 1, 1, -4, -1. The mirror leaves 6 alone, so this test holds on both
        // sides.
        if (i == 6) {
            copy = {3, 2, -4, 0};
            rec.SetTEPassBlock();
        } else {
            rec.SetTERunRoute();
        }
    }
    rec.SetRecPath(copy);
}

}  // namespace kestrune
