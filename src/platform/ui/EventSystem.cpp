/*
 * Routes input to widgets by finding a target object and sending an event to its live handler
 * components. Pointer calls raycast through the UI system and climb to the nearest handler, while
 * navigation, submit and cancel go straight to the selected object. Hover, press, selection and
 * open dropdown are held as Refs and read again on each call. PointerDown and PointerUp begin with
 * PointerMove, so hover is up to date before a press or release is handled.
 */
#include "platform/ui/EventSystem.h"

#include "platform/core/Engine.h"
#include "platform/ui/CancelHandler.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/ScrollHandler.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/SubmitHandler.h"
#include "platform/ui/UISystem.h"

namespace kestrune::plat {

// Needs a current engine, as the pointer is used unchecked.
EventSystem& EventSystem::current() { return Engine::Current()->Use<EventSystem>(); }

Selectable* EventSystem::selectedSelectable() const {
    Object* o = selected_.get();
    return o ? o->GetComponent<Selectable>() : nullptr;
}

void EventSystem::SetSelected(Selectable* selectable) {
    SetSelected(selectable ? selectable->object() : nullptr);
}

void EventSystem::SetSelected(Object* object) {
    if (object == selected_.get()) return;
    if (changingSelection_) {
        // A select or deselect handler asked for another change; refusing it keeps the events
        // in order.
        Log("Selection change refused while the selection is changing");
        return;
    }
    changingSelection_ = true;
    Object* old = selected_.get();
    // Stored before any event goes out, so a deselect handler that asks for selected() already
    // gets the new object.
    selected_ = object;
    UiEventData ev;
    if (old) {
        ev.target = old;
        Send<SelectHandler>(old, [&](SelectHandler& h) { h.OnDeselect(ev); });
    }
    if (object) {
        ev.target = object;
        Send<SelectHandler>(object, [&](SelectHandler& h) { h.OnSelect(ev); });
    }
    // Reached only after both events, so a handler's own request to select a different object is
    // refused rather than queued.
    changingSelection_ = false;
}

bool EventSystem::Navigate(MoveDirection direction) {
    Object* sel = selected_.get();
    // A hidden object stays selected but takes no action until it is active again.
    if (!sel || !sel->activeInHierarchy() || direction == MoveDirection::None) return false;
    UiEventData ev;
    ev.target = sel;
    ev.moveDir = direction;
    return Send<Selectable>(sel, [&](Selectable& s) { s.OnMove(ev); });
}

bool EventSystem::Submit() {
    Object* sel = selected_.get();
    if (!sel || !sel->activeInHierarchy()) return false;
    UiEventData ev;
    ev.target = sel;
    return Send<SubmitHandler>(sel, [&](SubmitHandler& h) { h.OnSubmit(ev); });
}

bool EventSystem::Cancel() {
    Object* sel = selected_.get();
    if (!sel || !sel->activeInHierarchy()) return false;
    UiEventData ev;
    ev.target = sel;
    return Send<CancelHandler>(sel, [&](CancelHandler& h) { h.OnCancel(ev); });
}

void EventSystem::SetOpenDropdown(Dropdown* dropdown) { openDropdown_ = dropdown; }

// The raycast hit may be a plain graphic such as a label, so the search climbs from it to the
// first object that handles pointer events.
Object* EventSystem::PointerTargetAt(Vector2 position) {
    UISystem::Hit hit = engine_->Use<UISystem>().Raycast(position);
    return hit ? HandlerObject<PointerHandler>(hit.object) : nullptr;
}

void EventSystem::SetPointer(Vector2 position, bool pressed) {
    // Moving first updates pointer_, so the PointerMove inside PointerDown or PointerUp sees a
    // zero delta and sends no second drag. Only a change of the pressed state leads to a press or
    // release, so holding the button repeats nothing.
    PointerMove(position);
    if (pressed && !down_) PointerDown(position);
    if (!pressed && down_) PointerUp(position);
}

void EventSystem::PointerMove(Vector2 position) {
    // Measured from the last known position: going from (100, 50) to (110, 50) gives (10, 0).
    const Vector2 delta = position - pointer_;
    pointer_ = position;
    UiEventData ev;
    ev.position = position;
    ev.delta = delta;
    Object* now = PointerTargetAt(position);
    Object* before = hovered_.get();
    if (now != before) {
        // Updated before the events, so exit and enter handlers that ask for hovered() get the new
        // object. Exit is sent before enter.
        hovered_ = now;
        if (before) {
            ev.target = before;
            Send<PointerHandler>(before, [&](PointerHandler& h) { h.OnPointerExit(ev); });
        }
        if (now) {
            ev.target = now;
            Send<PointerHandler>(now, [&](PointerHandler& h) { h.OnPointerEnter(ev); });
        }
    }
    // Drags follow the object that took the press, even after the pointer has left it, which lets
    // a handle be dragged beyond its own edges.
    if (down_ && (delta.x != 0.0f || delta.y != 0.0f))
        if (Object* p = pressed_.get()) {
            ev.target = p;
            Send<PointerHandler>(p, [&](PointerHandler& h) { h.OnDrag(ev); });
        }
}

void EventSystem::PointerDown(Vector2 position) {
    PointerMove(position);
    down_ = true;
    // Checking expanded() and IsShown() skips a dropdown that was cleared or hidden while still
    // registered. With pressed_ null, the release after this press sends neither an up nor a click
    // to the widget underneath.
    if (Dropdown* open = openDropdown_.get(); open && open->expanded() && open->IsShown()) {
        // The open list covers the screen for this press: it picks a row or just closes.
        pressed_ = nullptr;
        open->OnListPointerDown(position);
        return;
    }
    // Drops an entry whose list is no longer open or shown, so it cannot take a later press.
    openDropdown_.reset();
    UISystem::Hit hit = engine_->Use<UISystem>().Raycast(position);
    Object* target = hit ? HandlerObject<PointerHandler>(hit.object) : nullptr;
    // Pressing anything but the selected control lets go of the selection; a control that
    // wants focus takes it in its own OnPointerDown.
    Object* selectTarget = hit ? HandlerObject<SelectHandler>(hit.object) : nullptr;
    // Pressing empty space gives a null selectTarget, so that clears the selection too. Pressing a
    // child of the selected control keeps it, provided no nearer object handles selection.
    if (selectTarget != selected_.get()) ClearSelection();
    pressed_ = target;
    if (!target) return;
    UiEventData ev;
    ev.target = target;
    ev.position = position;
    Send<PointerHandler>(target, [&](PointerHandler& h) { h.OnPointerDown(ev); });
}

void EventSystem::PointerUp(Vector2 position) {
    // Runs while down_ is still true, so movement since the last call reaches the pressed object
    // as a final drag before its release.
    PointerMove(position);
    down_ = false;
    Object* target = pressed_.get();
    // Cleared before the handlers run, so they find no press in progress.
    pressed_ = nullptr;
    if (!target) return;
    UiEventData ev;
    ev.target = target;
    ev.position = position;
    // The up event comes before the click, and the target is looked up again afterwards, so an up
    // handler that hides the object also prevents the click.
    Send<PointerHandler>(target, [&](PointerHandler& h) { h.OnPointerUp(ev); });
    // A click needs the release over the object that took the press, still shown.
    if (PointerTargetAt(position) == target && target->activeInHierarchy())
        Send<PointerHandler>(target, [&](PointerHandler& h) { h.OnPointerClick(ev); });
}

bool EventSystem::Click(Vector2 position) {
    const bool wasDown = down_;
    // Ends a press already in progress, so its object gets its release before the new press
    // starts.
    if (wasDown) PointerUp(position);
    // Looked up before the press, because the handlers may hide or move the widget.
    Object* target = PointerTargetAt(position);
    PointerDown(position);
    PointerUp(position);
    return target != nullptr;
}

bool EventSystem::Scroll(Vector2 position, Vector2 delta) {
    UISystem::Hit hit = engine_->Use<UISystem>().Raycast(position);
    // Climbs for a scroll handler rather than a pointer handler, so the wheel over a button can
    // reach a scrolling area that contains it.
    Object* target = hit ? HandlerObject<ScrollHandler>(hit.object) : nullptr;
    if (!target) return false;
    UiEventData ev;
    ev.target = target;
    ev.position = position;
    ev.delta = delta;
    return Send<ScrollHandler>(target, [&](ScrollHandler& h) { h.OnScroll(ev); });
}

}  // namespace kestrune::plat
