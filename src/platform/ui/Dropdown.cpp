#include "platform/ui/Dropdown.h"

#include <algorithm>

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace kestrune::plat {

void Dropdown::ClearOptions() {
    options_.clear();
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
    const int last = std::max(0, static_cast<int>(options_.size()) - 1);
    v = std::clamp(v, 0, last);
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
        i->SetEnabled(i->sprite != nullptr);
    }
}

void Dropdown::Show() {
    if (!IsShown() || !IsInteractable() || options_.empty()) return;
    expanded_ = true;
    highlighted_ = value_;
}

void Dropdown::Hide() { expanded_ = false; }

void Dropdown::OnDisable() {
    expanded_ = false;
    Selectable::OnDisable();
}

void Dropdown::OnMove(const UiEventData& event) {
    if (!expanded_) {
        Selectable::OnMove(event);
        return;
    }
    const int n = static_cast<int>(options_.size());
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
    Hide();
    SetValue(highlighted_);
}

void Dropdown::OnCancel(const UiEventData& /*event*/) { Hide(); }

}  // namespace kestrune::plat
