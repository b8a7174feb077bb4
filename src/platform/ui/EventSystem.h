#pragma once
// The selected control and the routing of navigation and pointer input to widgets. Input code
// feeds it with plain calls: Navigate, Submit and Cancel for the move, submit and cancel
// actions; SetPointer once a frame (or PointerDown / PointerUp / PointerMove) for the mouse or a
// finger; Scroll for the wheel. Events reach live components only, so hidden controls never
// receive submit, clicks or moves.
#include <array>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/System.h"
#include "platform/math/Vector2.h"
#include "platform/ui/UiEventData.h"

namespace kestrune::plat {

class Dropdown;
class Selectable;

class EventSystem : public System {
public:
    int Order() const override { return 300; }
    // The event system of the current engine (added on first use).
    static EventSystem& current();

    // Selection. Selecting another object sends OnDeselect to the old one and OnSelect to the
    // new one (to their live SelectHandler components); selecting the selected object again
    // does nothing. Code may select a hidden control; it takes no events until it is shown.
    Object* selected() const { return selected_.get(); }
    Selectable* selectedSelectable() const;
    void SetSelected(Object* object);
    void SetSelected(Selectable* selectable);
    void ClearSelection() { SetSelected(static_cast<Object*>(nullptr)); }

    // Actions on the selected control; false when no shown control took them.
    bool Navigate(MoveDirection direction);
    bool Submit();
    bool Cancel();

    // Pointer. Position in screen pixels from the lower-left corner.
    void SetPointer(Vector2 position, bool pressed);
    void PointerMove(Vector2 position);
    void PointerDown(Vector2 position);
    void PointerUp(Vector2 position);
    // Down and up at one point; true when a click reached a pointer handler.
    bool Click(Vector2 position);
    // The wheel over the widget at `position`; true when a scroll handler took it.
    bool Scroll(Vector2 position, Vector2 delta);
    Vector2 pointerPosition() const { return pointer_; }
    bool pointerPressed() const { return down_; }
    Object* hovered() const { return hovered_.get(); }
    Object* pressed() const { return pressed_.get(); }

    // The dropdown whose list is open, or null; it takes the next pointer press before any
    // widget does. Dropdowns report here as their list opens and closes.
    Dropdown* openDropdown() const { return openDropdown_.get(); }
    void SetOpenDropdown(Dropdown* dropdown);

    // The object that pointer events at `position` go to (nearest pointer handler at or above
    // the top-most raycast target), or null.
    Object* PointerTargetAt(Vector2 position);

    // The nearest object from `from` upwards with a live component implementing T.
    template <class T>
    static Object* HandlerObject(Object* from);
    // Calls fn on every live component of `object` implementing T; false when there was none.
    template <class T, class F>
    static bool Send(Object* object, F&& fn);

private:
    Ref<Object> selected_;
    Ref<Object> hovered_;
    Ref<Object> pressed_;
    Ref<Dropdown> openDropdown_;
    Vector2 pointer_;
    bool down_ = false;
    bool changingSelection_ = false;
};

template <class T>
Object* EventSystem::HandlerObject(Object* from) {
    for (Object* o = from; o; o = o->parent())
        for (const auto& c : o->components())
            if (c->isActiveAndEnabled() && dynamic_cast<T*>(c.get())) return o;
    return nullptr;
}

template <class T, class F>
bool EventSystem::Send(Object* object, F&& fn) {
    if (!object) return false;
    // Collect first: a handler may add components or destroy its neighbours. A few fit on the
    // stack, so an event to a widget allocates nothing.
    std::array<Ref<Component>, 8> few;
    std::vector<Ref<Component>> more;
    size_t n = 0;
    for (const auto& c : object->components()) {
        if (!c->isActiveAndEnabled() || !dynamic_cast<T*>(c.get())) continue;
        if (n < few.size()) few[n] = c.get();
        else more.emplace_back(c.get());
        ++n;
    }
    bool any = false;
    for (size_t k = 0; k < n; ++k) {
        Component* c = (k < few.size() ? few[k] : more[k - few.size()]).get();
        if (!c || !c->isActiveAndEnabled()) continue;
        fn(*dynamic_cast<T*>(c));
        any = true;
    }
    return any;
}

}  // namespace kestrune::plat
