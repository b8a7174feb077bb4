/*
 * Finds widgets by object path and presses or reads them for tests. Find searches the root objects
 * depth first, and Click, Tap and ReadText all start from what it returns. Click sends the down,
 * up and click events straight to the handler, while Tap works out a screen point, checks what
 * lies there and lets the event system do the press. Both report the first reason for refusal as a
 * ClickResult, so the order of their checks decides which reason a test sees.
 */
#include "platform/ui/UiTest.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UISystem.h"

namespace kestrune::plat {

namespace {

// A partial path must begin right after a slash: "startButton" matches "Canvas/startButton" but
// not "Canvas/restartButton". The strict size test keeps the index of that slash from wrapping
// below zero.
bool PathMatches(const std::string& full, std::string_view path) {
    if (full == path) return true;
    return full.size() > path.size() && full.compare(full.size() - path.size(), path.size(), path) == 0 &&
           full[full.size() - path.size() - 1] == '/';
}

Object* FindIn(Object* o, std::string_view path) {
    if (o->destroyed()) return nullptr;
    // An object is tested before its children, so an outer match wins over one nested inside it.
    if (PathMatches(o->Path(), path)) return o;
    for (Object* ch : o->children())
        if (Object* f = FindIn(ch, path)) return f;
    return nullptr;
}

bool HasWidget(const Object* o) {
    for (const auto& c : o->components())
        if (c->isActiveAndEnabled() &&
            (dynamic_cast<const Graphic*>(c.get()) || dynamic_cast<const Selectable*>(c.get())))
            return true;
    return false;
}

void ListIn(const Object* o, std::vector<std::string>& out) {
    // Stopping here drops the whole subtree, so testing each object's own flag on the way down is
    // enough below the canvas.
    if (!o->activeSelf()) return;
    if (HasWidget(o)) out.push_back(o->Path());
    for (const Object* ch : o->children()) ListIn(ch, out);
}

Text* FirstShownText(Object* o) {
    if (!o->activeInHierarchy()) return nullptr;
    for (Text* t : o->GetComponents<Text>())
        if (t->isActiveAndEnabled()) return t;
    for (Object* ch : o->children())
        if (Text* t = FirstShownText(ch)) return t;
    return nullptr;
}

}  // namespace

Object* UiTest::Find(Engine& engine, std::string_view path) {
    for (Object* root : engine.RootObjects())
        if (Object* f = FindIn(root, path)) return f;
    return nullptr;
}

ClickResult UiTest::Click(Engine& engine, std::string_view path) {
    Object* o = Find(engine, path);
    if (!o) return ClickResult::NotFound;
    if (!o->activeInHierarchy()) return ClickResult::Hidden;
    // A label inside a button clicks the button, as a tap on it would.
    Object* target = EventSystem::HandlerObject<PointerHandler>(o);
    if (!target) return ClickResult::NoControl;
    // An object with a pointer handler but no Selectable has nothing to refuse the press, so it
    // passes.
    if (auto* s = target->GetComponent<Selectable>(); s && !s->IsInteractable())
        return ClickResult::NotInteractable;
    UiEventData ev;
    ev.target = target;
    // This is the pointer's present position, not the widget's; no rectangle is worked out on this
    // route.
    ev.position = engine.Use<EventSystem>().pointerPosition();
    EventSystem::Send<PointerHandler>(target, [&](PointerHandler& h) { h.OnPointerDown(ev); });
    EventSystem::Send<PointerHandler>(target, [&](PointerHandler& h) { h.OnPointerUp(ev); });
    if (!target->activeInHierarchy()) return ClickResult::Hidden;  // the press closed it
    EventSystem::Send<PointerHandler>(target, [&](PointerHandler& h) { h.OnPointerClick(ev); });
    return ClickResult::Clicked;
}

ClickResult UiTest::Tap(Engine& engine, std::string_view path) {
    Object* o = Find(engine, path);
    if (!o) return ClickResult::NotFound;
    if (!o->activeInHierarchy()) return ClickResult::Hidden;
    Object* target = EventSystem::HandlerObject<PointerHandler>(o);
    if (!target) return ClickResult::NoControl;
    auto* rt = o->GetComponent<RectTransform>();
    Canvas* root = nullptr;
    // The walk doesn't stop at the first canvas, so root ends as the outermost one above the
    // widget.
    for (Object* p = o; p; p = p->parent())
        if (auto* c = p->GetComponent<Canvas>()) root = c;
    // Rectangles are laid out first, as the centre read below would otherwise be that of an
    // earlier layout.
    engine.Use<UISystem>().Layout();
    Vector2 at;
    if (!rt || !root || !UISystem::WorldToScreen(root, rt->WorldCenter(), at)) return ClickResult::Covered;
    EventSystem& es = engine.Use<EventSystem>();
    // The comparison is with the handler's object, so a tap on a button's label counts as reaching
    // the button.
    if (es.PointerTargetAt(at) != target) return ClickResult::Covered;
    if (auto* s = target->GetComponent<Selectable>(); s && !s->IsInteractable())
        return ClickResult::NotInteractable;
    es.Click(at);
    return ClickResult::Clicked;
}

std::optional<std::string> UiTest::ReadText(Engine& engine, std::string_view path) {
    Object* o = Find(engine, path);
    if (!o) return std::nullopt;
    // A Text on the object itself is read even while hidden; the search below it takes shown ones
    // only.
    if (Text* t = o->GetComponent<Text>()) return t->text;
    if (Text* t = FirstShownText(o)) return t->text;
    return std::nullopt;
}

std::vector<std::string> UiTest::ListShown(Engine& engine) {
    std::vector<std::string> out;
    for (Canvas* c : engine.Use<UISystem>().RootCanvasesTopFirst()) ListIn(c->object(), out);
    return out;
}

const char* UiTest::Describe(ClickResult r) {
    switch (r) {
        case ClickResult::Clicked: return "clicked";
        case ClickResult::NotFound: return "not found";
        case ClickResult::Hidden: return "hidden";
        case ClickResult::NotInteractable: return "not interactable";
        case ClickResult::NoControl: return "no control";
        case ClickResult::Covered: return "covered";
    }
    // Reached only by a value outside the enum, so callers still get a printable string.
    return "?";
}

}  // namespace kestrune::plat
