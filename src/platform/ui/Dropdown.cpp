/*
 * Keeps the option list, the chosen value and the state of the open list. Show and Hide report to
 * the event system, which passes the next press to OnListPointerDown. Picks by pointer and by
 * submit both close the list and then go through SetValue, so clamping, caption and listeners are
 * handled in one place.
 */
#include "platform/ui/Dropdown.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UISystem.h"

namespace kestrune::plat {

void Dropdown::ClearOptions() {
    options_.clear();
    // The event system may still refer to this dropdown, but it checks expanded() before handing
    // over a press.
    expanded_ = false;
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& t : texts) options_.push_back({t, nullptr});
}

void Dropdown::AddOptions(const std::vector<OptionData>& options) {
    options_.insert(options_.end(), options.begin(), options.end());
}

void Dropdown::Set(int v, bool notify) {
    // Never below 0, because clamp needs an upper bound no smaller than the lower one even with no
    // options.
    const int last = std::max(0, static_cast<int>(options_.size()) - 1);
    v = std::clamp(v, 0, last);
    // An unchanged value returns before the caption is refreshed, so edited options need a call to
    // RefreshShownValue.
    if (v == value_) return;
    value_ = v;
    RefreshShownValue();
    if (notify) onValueChanged.Invoke(value_);
}

void Dropdown::SetValue(int v) { Set(v, true); }
void Dropdown::SetValueWithoutNotify(int v) { Set(v, false); }

void Dropdown::RefreshShownValue() {
    const OptionData* o =
        value_ < static_cast<int>(options_.size()) ? &options_[static_cast<size_t>(value_)] : nullptr;
    if (Text* t = captionText.get()) t->text = o ? o->text : std::string();
    if (Image* i = captionImage.get()) {
        i->sprite = o ? o->image : nullptr;
        // An image without a sprite is disabled rather than left drawing an empty box.
        i->SetEnabled(i->sprite != nullptr);
    }
}

void Dropdown::Show() {
    if (!IsShown() || !IsInteractable() || options_.empty()) return;
    EventSystem& events = engine().Use<EventSystem>();
    if (Dropdown* other = events.openDropdown(); other && other != this) other->Hide();
    expanded_ = true;
    // Moves start from the current choice, so opening and submitting at once changes nothing.
    highlighted_ = value_;
    events.SetOpenDropdown(this);
}

void Dropdown::Hide() {
    if (!expanded_) return;
    expanded_ = false;
    // Clears the entry only if it is this dropdown's own, leaving another open list registered.
    if (auto* events = engine().GetSystem<EventSystem>(); events && events->openDropdown() == this)
        events->SetOpenDropdown(nullptr);
}

void Dropdown::OnDisable() {
    Hide();
    Selectable::OnDisable();
}

bool Dropdown::ItemScreenRect(int index, Rect& out) const {
    if (!expanded_ || index < 0 || index >= static_cast<int>(options_.size())) return false;
    Rect box;
    if (!UISystem::ScreenBounds(object()->GetComponent<RectTransform>(), box)) return false;
    // Rows go downwards from the bottom edge: with yMin 300 and height 40, row 0 starts at y 260
    // and row 1 at 220.
    out = {box.xMin(), box.yMin() - box.height * static_cast<float>(index + 1), box.width, box.height};
    return true;
}

int Dropdown::ItemAt(Vector2 screen) const {
    Rect r;
    // ItemScreenRect ends the loop by failing past the last option, or at once while the list is
    // closed.
    for (int i = 0; ItemScreenRect(i, r); ++i)
        if (r.Contains(screen)) return i;
    return -1;
}

void Dropdown::OnListPointerDown(Vector2 screen) {
    // Looked up before Hide, since a closed list has no rows to hit.
    const int picked = ItemAt(screen);
    Hide();
    if (picked >= 0) SetValue(picked);
}

void Dropdown::OnMove(const UiEventData& event) {
    if (!expanded_) {
        Selectable::OnMove(event);
        return;
    }
    const int n = static_cast<int>(options_.size());
    // The highlight stops at both ends without wrapping, and sideways moves are swallowed while
    // the list is open.
    if (event.moveDir == MoveDirection::Down) highlighted_ = std::min(highlighted_ + 1, n - 1);
    if (event.moveDir == MoveDirection::Up) highlighted_ = std::max(highlighted_ - 1, 0);
}

void Dropdown::OnPointerClick(const UiEventData& /*event*/) {
    if (expanded_) Hide();
    else Show();
}

void Dropdown::OnSubmit(const UiEventData& /*event*/) {
    if (!expanded_) {
        Show();
        return;
    }
    // Closed first, so listeners run by SetValue see a closed list and may open one again.
    Hide();
    SetValue(highlighted_);
}

void Dropdown::OnCancel(const UiEventData& /*event*/) { Hide(); }

}  // namespace kestrune::plat
