/*
 * Carries a hot-route choice from opening the selection to a new path for one receiver.
 * ToggleRecSelect collects the offence's eligible players into validRec, sorts them and raises
 * selectingHTRec; while that flag is set, OnFrame keeps the numbered buttons over the players and
 * reads the digit keys. Clicks and keys lead to the same two methods: ShowRoutesOnRec stores the
 * receiver in activeRec and opens the list, and SelectHotRoute closes everything, has the
 * quarterback signal and hands over the path. Button k, key k+1 and validRec[k] must mean the same
 * man throughout, so the order stays fixed until the next opening.
 */
#include "ui/HotRouteScript.h"

#include <cmath>

#include "input/ContollerButtonManager.h"
#include "match/MatchManager.h"
#include "match/PlayManager.h"
#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "match/players/HashIDs.h"
#include "match/players/PlayerAI.h"
#include "match/players/PlayersManager.h"
#include "ui/MatchStyle.h"
#include "ui/MatchUIManager.h"
#include "match/MatchSounds.h"
#include "platform/core/Guard.h"

namespace kestrune {

namespace {

constexpr float kOffScreen = -1000.0f;
// One table serves both choices: receivers use the first five entries, routes all seven. The index
// is the button or route index, so Digit1 is 0.
constexpr plat::Key kDigits[] = {plat::Key::Digit1, plat::Key::Digit2, plat::Key::Digit3, plat::Key::Digit4,
                                 plat::Key::Digit5, plat::Key::Digit6, plat::Key::Digit7};

// An empty Ref counts as hidden, so callers can test widgets that were not wired.
bool Shown(const plat::Ref<plat::Object>& o) { return o && o->activeInHierarchy(); }
void SetShown(const plat::Ref<plat::Object>& o, bool on) {
    if (o) o->SetActive(on);
}

bool Eligible(const std::string& position) { return position == "WR" || position == "RB" || position == "TE"; }

plat::Vector3 At(const PlayerAI& p) { return p.trans ? p.trans->position() : p.object()->position(); }

// The side whose routes are being changed: the comp list when the user is on defence, otherwise
// the user list. Without a MatchManager it falls back to the user list; without a PlayersManager
// it gives null, which callers must test.
const std::array<plat::Ref<PlayerAI>, PlayersManager::kSlots>* OffenceList() {
    PlayersManager* pm = PlayersManager::instance.get();
    MatchManager* mm = MatchManager::instance.get();
    KESTRUNE_GUARD_OR(pm, nullptr);
    return mm && !mm->IsUserOnOffense() ? &pm->curCompScriptRef : &pm->curUserScriptRef;
}

// A click leaves no selection behind: Space and the arrows are match keys, and with a button
// selected the UI would press it again or move from it.
void LetGoOfSelection(plat::Engine& e) {
    if (auto* events = e.GetSystem<plat::EventSystem>()) events->ClearSelection();
}

}  // namespace

// The hot-route controls on the 1280 x 720 reference canvas: the button in the lower left
// corner, a round gold button over each receiver (labelled with its key) and the route list,
// which opens just above the chosen receiver. The layer is a canvas of its own unless it sits in
// one already.
void HotRouteScript::BuildDefaultWidgets() {
    plat::Object* root = object();
    if (!root->GetComponentInParent<plat::Canvas>()) {
        style::MakeCanvas(root, 5);
    } else {
        // Inside an existing canvas the layer is stretched over its parent: anchors at opposite
        // corners with a zero sizeDelta.
        plat::RectTransform* r = plat::RectTransform::Of(root);
        r->anchorMin = {0.0f, 0.0f};
        r->anchorMax = {1.0f, 1.0f};
        r->sizeDelta = {0.0f, 0.0f};
    }
    // The listeners capture this Ref and test it before use, rather than holding a bare this.
    const plat::Ref<HotRouteScript> self(this);
    if (!hotRouteBtn) {
        constexpr plat::Vector2 kSize{180.0f, style::kButtonHeight};
        // Positions count from the canvas centre, so the corner is minus half the size, plus a
        // margin of 24 and half the button: on a 1280 wide canvas x = -640 + 24 + 90 = -526.
        const plat::Vector2 at{-style::kCanvasWidth * 0.5f + 24.0f + kSize.x * 0.5f,
                               -style::kCanvasHeight * 0.5f + 24.0f + kSize.y * 0.5f};
        plat::Button* b = style::MakeButton(root, "Hot Route Button", "HOT ROUTE", at, kSize);
        // The pad's button for it, shown in gamepad mode only.
        style::Label(b->object(), "Pad Hint", "LB", {kSize.x * 0.5f - 20.0f, 0.0f}, {32.0f, kSize.y}, style::kSmallFont,
                     plat::TextAnchor::MiddleCenter, style::kAccent)
            ->object()
            ->AddComponent<ContollerButtonManager>();
        b->onClick.AddListener([self] {
            if (!self) return;
            LetGoOfSelection(self->engine());
            self->ToggleRecSelect();
        });
        hotRouteBtn = b->object();
    }
    for (int k = 0; k < kReceivers; ++k) {
        // Widgets that are already wired are kept; only empty places get a default one.
        if (selectRecBtns[k]) continue;
        plat::Button* b = style::MakeButton(root, "Receiver Select " + std::to_string(k + 1), std::to_string(k + 1),
                                            {kOffScreen, 0.0f}, {44.0f, 44.0f}, 22);
        b->colors.normalColor = style::kAccent;
        b->colors.highlightedColor = plat::Color::white();
        if (plat::Text* key = b->object()->GetComponentInChildren<plat::Text>()) key->color = plat::Color::black();
        b->onClick.AddListener([self, k] {
            if (!self) return;
            LetGoOfSelection(self->engine());
            self->ShowRoutesOnRec(k);
        });
        selectRecBtns[k] = b->object();
    }
    constexpr float kRow = 32.0f, kPad = 6.0f, kWidth = 170.0f;
    // Seven rows of 32 and a pad of 6 at both ends give 236.
    const float height = kRoutes * kRow + 2.0f * kPad;
    if (!hotRoutesHolder) {
        plat::Object* list = style::Panel(root, "Route List", {0.0f, 0.0f}, {kWidth, height});
        // The pivot sits a little below the list, so the list opens just above the receiver.
        plat::RectTransform::Of(list)->pivot = {0.5f, -0.15f};
        hotRoutesHolder = list;
    }
    for (int r = 0; r < kRoutes; ++r) {
        if (hotRouteTextBoxes[r]) continue;
        // Row centres run from the top down: row 0 sits at 118 - 6 - 16 = 96, row 6 at 118 - 6 -
        // 208 = -96.
        const plat::Vector2 at{0.0f, height * 0.5f - kPad - (r + 0.5f) * kRow};
        plat::Button* b = style::MakeButton(hotRoutesHolder.get(), "Route " + std::to_string(r + 1), "", at,
                                            {kWidth - 12.0f, kRow - 4.0f});
        style::Label(b->object(), "Key", std::to_string(r + 1), {-kWidth * 0.5f + 18.0f, 0.0f}, {20.0f, kRow},
                     style::kSmallFont, plat::TextAnchor::MiddleCenter, style::kTextDim);
        b->onClick.AddListener([self, r] {
            if (!self) return;
            LetGoOfSelection(self->engine());
            self->SelectHotRoute(r);
        });
        // Label i shows route name i from the start on.
        hotRouteTextBoxes[r] = b->object()->GetComponentInChildren<plat::Text>();
        // The last row is the block route. blockBtn is set here only if that row was built here;
        // if its text box was already wired, blockBtn must be wired too, since key 7 is ignored
        // while blockBtn is empty.
        if (r == kRoutes - 1 && !blockBtn) blockBtn = b->object();
    }
    HideHotRouteBtn();
    for (const auto& b : selectRecBtns) SetShown(b, false);
    HideHotRoutes();
}

void HotRouteScript::OnStart() {
    // The index ties everything together: hotRoutes[i], hotRouteNames[i], text box i and key i+1
    // are one route. kSwapped, kMirror and the tests for route 6 depend on this order, so a
    // reordered table means changing them as well.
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

void HotRouteScript::HideRecSelectBtns() {
    // The buttons are moved aside, not deactivated. That is enough because OnFrame reads no keys
    // once selectingHTRec is false, and it writes their whole position again at the next opening.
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
    KESTRUNE_GUARD(ui);
    if (ui->audibleSelection) {
        if (show) ui->audibleSelection->ShowAudibleBtn();
        else ui->audibleSelection->HideAudibleBtn();
    }
    if (show) ui->ShowSnapButton();
    else ui->HideSnapButton();
}

int HotRouteScript::receiverCount() const {
    // Counts up to the first empty place, so validRec must be filled from the front without gaps.
    int n = 0;
    while (n < kReceivers && validRec[n]) ++n;
    return n;
}

// Sorted once, when selection opens: sorting again each frame would make two receivers level
// with each other trade places every frame (the later of equals wins), so a key or an open
// route list could reach the other man.
void HotRouteScript::SortReceivers() {
    const int n = receiverCount();
    // Selection sort by x, leftmost first. With fewer than two receivers the loop does not run.
    for (int i = 0; i + 1 < n; ++i) {
        int least = i;
        for (int j = i + 1; j < n; ++j)
            if (At(*validRec[j]).x <= At(*validRec[least]).x) least = j;
        std::swap(validRec[i], validRec[least]);
    }
}

void HotRouteScript::ToggleRecSelect() {
    // A second call while selection is open cancels it and brings the audible and snap buttons
    // back; no route changes.
    if (selectingHTRec) {
        HideRecSelectBtns();
        ShowAudibleAndSnap(true);
        return;
    }
    ShowAudibleAndSnap(false);
    // A fresh list at every opening, never more than five.
    for (auto& v : validRec) v.reset();
    int n = 0;
    // Takes the first five eligible players in list order; empty slots are skipped, and with no
    // list n stays 0.
    if (const auto* offence = OffenceList())
        for (const plat::Ref<PlayerAI>& p : *offence)
            if (p && n < kReceivers && Eligible(p->position)) validRec[n++] = p;
    selectingHTRec = true;
    // Sorting comes before the buttons are shown, so button 1 belongs to the leftmost man. With
    // three receivers, buttons 1 to 3 appear and 4 and 5 stay hidden.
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
        // Dividing by the root canvas scale turns pixels into canvas units: on a 1920 wide screen
        // at scale 1.5, a player at pixel 1260 gets x = (1260 - 960) / 1.5 = 200.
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
    // Routes are tested before receivers. The other way round, the key press that opens the list
    // for receiver 2 would also choose route 2 in the same frame.
    if (Shown(hotRoutesHolder)) {
        for (int r = 0; r < kRoutes; ++r) {
            if (!keys.GetKeyDown(kDigits[r])) continue;
            // Key 7 works only while the block row is visible, which ShowRoutesOnRec decides by
            // the receiver's position.
            if (r == 6 && !Shown(blockBtn)) continue;
            SelectHotRoute(r);
            break;
        }
    }
    // SelectHotRoute clears the flag, so a key that has just chosen a route is not tested against
    // the receivers too.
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
    // The position is copied once, so the list stays where it opened even if the receiver moves
    // on.
    if (hotRoutesHolder && selectRecBtns[i]) hotRoutesHolder->localPosition = selectRecBtns[i]->localPosition;
    SetShown(blockBtn, rec.position != "WR");
    static constexpr int kSwapped[] = {0, 2, 3, 5};
    // OUT and IN, and CORNER and POST, trade labels for a man right of x = 0; HITCH, FLY and BLOCK
    // keep theirs. Both cases write all four labels, so nothing is left over from the previous
    // receiver.
    const bool right = At(rec).x > 0.0f;
    const char* names[] = {right ? "IN" : "OUT", right ? "OUT" : "IN", right ? "POST" : "CORNER",
                           right ? "CORNER" : "POST"};
    for (int k = 0; k < 4; ++k)
        if (hotRouteTextBoxes[kSwapped[k]]) hotRouteTextBoxes[kSwapped[k]]->text = names[k];
    SetShown(hotRoutesHolder, true);
    for (const auto& b : selectRecBtns) SetShown(b, false);
    activeRec = i;
}

void HotRouteScript::SelectHotRoute(int i) {
    // Closing the selection, restoring the buttons and allowing the snap come before the index
    // checks, so they happen even when no route can be given.
    HideRecSelectBtns();
    ShowAudibleAndSnap(true);
    AllowSnap();
    if (i < 0 || i >= kRoutes || activeRec < 0 || activeRec >= kReceivers || !validRec[activeRec]) return;
    PlayerAI& rec = *validRec[activeRec];
    const auto* offence = OffenceList();
    // Slot 5 of the offence list is taken as the quarterback. If it is empty the signal is
    // skipped, but the route is still set.
    PlayerAI* qb = offence ? (*offence)[5].get() : nullptr;
    MatchManager* mm = MatchManager::instance.get();
    if (qb) {
        if (mm && mm->soundOn && mm->qbAudioScript) mm->qbAudioScript->playAudibleClip();
        // Positive when the receiver stands to the quarterback's right. Beyond 2.5 units the side
        // alone picks the range the signal is drawn from.
        const float dx = At(rec).x - At(*qb).x;
        plat::Random& random = engine().Gameplay();
        int signal;
        if (std::fabs(dx) > 2.5f) signal = dx > 0.0f ? random.Range(4, 7) : random.Range(1, 4);
        else if (dx < 0.5f) signal = 7;
        else signal = random.Range(0, 2) == 0 ? 1 : 4;
        if (qb->anim) {
            const plat::AnimatorParameterHandle audible = HashIDs::Or(HashIDs::self.get(), &HashIDs::audibleInt, "Audible");
            qb->anim->SetInteger(audible, signal);
            if (PlayersManager::instance) PlayersManager::instance->ResetAudible(qb->anim.get());
        }
    }
    const PlayManager* play = PlayManager::instance.get();
    KESTRUNE_GUARD(play);
    if (play->playType != PlayType::Pass) return;
    // The labels of a receiver on the right were swapped; the path code mirrors his route.
    if (At(rec).x > 0.0f) {
        static constexpr int kMirror[] = {2, 1, 0, 5, 4, 3, 6};
        // Undoes the label swap: a man on the right who picks box 0, labelled IN, gets index 2,
        // the IN entry of the table. BLOCK maps to itself, so the test for 6 below still holds.
        i = kMirror[i];
    }
    // Works on a copy, because the table is reused for later choices and the next step changes
    // values.
    std::vector<int16_t> copy = hotRoutes[i];
    // Lowers every third value from index 3 on by one: {0, 0, 5, 1, -20, 5, 1} becomes {0, 0, 5,
    // 0, -20, 5, 0}.
    for (size_t k = 3; k < copy.size(); k += 3) copy[k] = static_cast<int16_t>(copy[k] - 1);
    if (rec.position == "TE") {
        if (i == 6) {
            // Replaces the whole path after the lowering step, so these values go to SetRecPath
            // exactly as written. Other positions keep the lowered table entry for BLOCK.
            copy = {3, 2, -4, 0};
            rec.SetTEPassBlock();
        } else {
            rec.SetTERunRoute();
        }
    }
    rec.SetRecPath(copy);
}

}  // namespace kestrune
