/*
 * Tracks whether a control is interactable, held, selected or hovered, shows that as a tint on a
 * graphic, and moves the selection between controls. Controls are registered with the UI system
 * while enabled, and the directional search reads that list. Pointer and selection callbacks
 * refresh the tint at once, while the late frame catches changes that arrive without a callback,
 * such as a fade group above becoming non-interactable. Move actions go through Navigate, which
 * follows explicit links or searches by screen position.
 */
#include "platform/ui/Selectable.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"

namespace kestrune::plat {

void Selectable::OnEnable() {
    engine().Use<UISystem>().Register(this);
    // Instant, so a state colour that changed while the control was disabled appears without a
    // fade.
    UpdateVisual(true);
}

void Selectable::OnDisable() {
    if (auto* ui = engine().GetSystem<UISystem>()) ui->Unregister(this);
    // Cleared so that a control disabled while hovered or held does not come back highlighted or
    // pressed.
    pointerInside_ = false;
    pointerDown_ = false;
}

void Selectable::OnLateFrame() { UpdateVisual(false); }

bool Selectable::IsInteractable() const {
    return interactable && FadeGroup::InteractableAt(object());
}

void Selectable::Select() { engine().Use<EventSystem>().SetSelected(object()); }

bool Selectable::IsSelected() const {
    const auto* es = engine().GetSystem<EventSystem>();
    return es && es->selected() == object();
}

// The order of the tests is the priority: a selected control shows Pressed while held, and stays
// Selected rather than Highlighted under the pointer.
SelectionState Selectable::currentState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_) return SelectionState::Pressed;
    if (IsSelected()) return SelectionState::Selected;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::UpdateVisual(bool instant) {
    if (transition != Transition::ColorTint) return;
    Graphic* g = targetGraphic ? targetGraphic.get() : GetComponent<Graphic>();
    if (!g) return;
    Color c;
    switch (currentState()) {
        case SelectionState::Normal: c = colors.normalColor; break;
        case SelectionState::Highlighted: c = colors.highlightedColor; break;
        case SelectionState::Pressed: c = colors.pressedColor; break;
        case SelectionState::Selected: c = colors.selectedColor; break;
        case SelectionState::Disabled: c = colors.disabledColor; break;
    }
    c = c * colors.colorMultiplier;
    // A graphic that was not the last one tinted takes the colour at once, since lastTint_ does
    // not describe it. For the same graphic an unchanged colour must return early: this runs every
    // late frame, and another CrossFadeColor would restart the fade from zero elapsed time each
    // time.
    if (tintedGraphic_.get() != g) instant = true;
    else if (lastTint_ == c) return;
    // The fade ignores the time scale, so controls still respond visibly while game time is
    // stopped.
    g->CrossFadeColor(c, instant ? 0.0f : colors.fadeDuration, true, true);
    lastTint_ = c;
    tintedGraphic_ = g;
}

void Selectable::SetExplicitNavigation(Selectable* up, Selectable* down, Selectable* left,
                                       Selectable* right) {
    navigation.mode = NavigationMode::Explicit;
    navigation.selectOnUp = up;
    navigation.selectOnDown = down;
    navigation.selectOnLeft = left;
    navigation.selectOnRight = right;
}

Vector2 Selectable::ScreenCenter() const {
    Rect r;
    auto* rt = object()->GetComponent<RectTransform>();
    // Without a rectangle or screen bounds, the object's world x and y stand in for the centre.
    if (rt && UISystem::ScreenBounds(rt, r)) return r.center();
    const Vector3 p = object()->position();
    return {p.x, p.y};
}

Selectable* Selectable::FindSelectable(Vector2 dir) const {
    dir = dir.normalized();
    // Start from the edge of this control's box in that direction, so a wide neighbour beside
    // a narrow one is not preferred just for its centre.
    Rect box;
    auto* rt = object()->GetComponent<RectTransform>();
    Vector2 from = ScreenCenter();
    if (rt && UISystem::ScreenBounds(rt, box)) {
        // Dividing by the larger component stretches the direction to the edge of the box. In a
        // box 80 wide, (1, 0) starts 40 to the right of the centre, while an even diagonal starts
        // at a corner.
        const float m = std::max(std::fabs(dir.x), std::fabs(dir.y));
        from = box.center() + Vector2{box.width * dir.x / m, box.height * dir.y / m} * 0.5f;
    }
    Selectable* best = nullptr;
    float bestScore = -INFINITY;
    for (Selectable* s : engine().Use<UISystem>().selectables()) {
        // Controls with mode None are left out of the search, though an explicit link can still
        // lead to them.
        if (s == this || !s->IsShown() || !s->IsInteractable() ||
            s->navigation.mode == NavigationMode::None)
            continue;
        const Vector2 v = s->ScreenCenter() - from;
        const float dot = Vector2::Dot(dir, v);
        // Drops what lies behind or level with the starting point. It also excludes a zero
        // distance, which the division below could not take.
        if (dot <= 0.0f) continue;
        // Favour what lies straight ahead and near: the dot over the squared distance.
        const float score = dot / v.sqrMagnitude();
        // A centre 100 straight ahead scores 100 / 10000 = 0.01, and one 100 ahead and 100 aside
        // scores 100 / 20000 = 0.005. On a tie the control met first in the list stays.
        if (score > bestScore) {
            bestScore = score;
            best = s;
        }
    }
    return best;
}

Selectable* Selectable::Navigate(MoveDirection dir) const {
    const NavigationMode mode = navigation.mode;
    if (mode == NavigationMode::None) return nullptr;
    const bool horizontal = dir == MoveDirection::Left || dir == MoveDirection::Right;
    if (mode == NavigationMode::Explicit) {
        Selectable* s = nullptr;
        switch (dir) {
            case MoveDirection::Up: s = navigation.selectOnUp.get(); break;
            case MoveDirection::Down: s = navigation.selectOnDown.get(); break;
            case MoveDirection::Left: s = navigation.selectOnLeft.get(); break;
            case MoveDirection::Right: s = navigation.selectOnRight.get(); break;
            case MoveDirection::None: break;
        }
        // A linked control that is hidden or not interactable counts as no neighbour, with no
        // fallback to the positional search.
        return s && s->IsShown() && s->IsInteractable() ? s : nullptr;
    }
    // A single-axis mode refuses moves along the other axis. Sliding controls rely on such an
    // empty result, through AxisStep, to use the move for their value.
    if (mode == NavigationMode::Horizontal && !horizontal) return nullptr;
    if (mode == NavigationMode::Vertical && horizontal) return nullptr;
    switch (dir) {
        case MoveDirection::Up: return FindSelectable({0.0f, 1.0f});
        case MoveDirection::Down: return FindSelectable({0.0f, -1.0f});
        case MoveDirection::Left: return FindSelectable({-1.0f, 0.0f});
        case MoveDirection::Right: return FindSelectable({1.0f, 0.0f});
        case MoveDirection::None: break;
    }
    return nullptr;
}

Selectable* Selectable::FindSelectableOnLeft() const { return Navigate(MoveDirection::Left); }
Selectable* Selectable::FindSelectableOnRight() const { return Navigate(MoveDirection::Right); }
Selectable* Selectable::FindSelectableOnUp() const { return Navigate(MoveDirection::Up); }
Selectable* Selectable::FindSelectableOnDown() const { return Navigate(MoveDirection::Down); }

void Selectable::OnMove(const UiEventData& event) {
    if (!IsShown()) return;
    // With no neighbour that way, the selection stays where it is.
    if (Selectable* next = Navigate(event.moveDir)) next->Select();
}

void Selectable::OnSelect(const UiEventData& /*event*/) { UpdateVisual(false); }
void Selectable::OnDeselect(const UiEventData& /*event*/) { UpdateVisual(false); }

void Selectable::OnPointerEnter(const UiEventData& /*event*/) {
    pointerInside_ = true;
    UpdateVisual(false);
}

void Selectable::OnPointerExit(const UiEventData& /*event*/) {
    pointerInside_ = false;
    UpdateVisual(false);
}

void Selectable::OnPointerDown(const UiEventData& /*event*/) {
    if (!IsInteractable()) return;
    // Mode None lets a control be pressed without taking the selection from another one.
    if (navigation.mode != NavigationMode::None) Select();
    pointerDown_ = true;
    UpdateVisual(false);
}

void Selectable::OnPointerUp(const UiEventData& /*event*/) {
    // Cleared without asking whether the control is interactable, so one that was switched off
    // while held does not stay pressed.
    pointerDown_ = false;
    UpdateVisual(false);
}

// Gives a step only for a move along the control's own axis with no neighbour that way, so
// navigation takes precedence over changing the value. The sign follows the value and not the
// screen: Left on a reversed horizontal control gives +1, because sign is -1 and is negated.
int Selectable::AxisStep(MoveDirection direction, bool horizontal, bool reversed) const {
    const int sign = reversed ? -1 : 1;
    switch (direction) {
        case MoveDirection::Left: return horizontal && !FindSelectableOnLeft() ? -sign : 0;
        case MoveDirection::Right: return horizontal && !FindSelectableOnRight() ? sign : 0;
        case MoveDirection::Down: return !horizontal && !FindSelectableOnDown() ? -sign : 0;
        case MoveDirection::Up: return !horizontal && !FindSelectableOnUp() ? sign : 0;
        case MoveDirection::None: return 0;
    }
    return 0;
}

}  // namespace kestrune::plat
