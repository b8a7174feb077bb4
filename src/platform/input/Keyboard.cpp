/*
 * Keeps the keyboard's state in two layers. SetKey writes the live layer as keys change; Commit
 * turns it into the frame's snapshot of held keys and fresh presses, which the getters read, so
 * answers stay the same between commits. Reading by name goes through Lookup to the same getters.
 */
#include "platform/input/Keyboard.h"

#include <string>

#include "platform/core/Log.h"

namespace kestrune::plat {

namespace {

size_t Bit(Key key) { return static_cast<size_t>(key); }

}  // namespace

Keyboard::Keyboard(std::string name) : InputDevice(DeviceKind::Keyboard, std::move(name)) {}

bool Keyboard::GetKey(Key key) const { return key != Key::None && key < Key::Count && down_[Bit(key)]; }

bool Keyboard::GetKeyDown(Key key) const {
    return key != Key::None && key < Key::Count && downEdge_[Bit(key)];
}

// Nothing is stored for releases: a key is up when the last snapshot held it and this one does
// not.
bool Keyboard::GetKeyUp(Key key) const {
    if (key == Key::None || key >= Key::Count) return false;
    const size_t b = Bit(key);
    return !down_[b] && prevDown_[b];
}

Key Keyboard::Lookup(std::string_view name) const {
    const Key key = KeyFromName(name);
    if (key == Key::None) {
        // Names are remembered as spelled, so the same unknown name in another case is logged
        // again.
        if (unknownNames_.find(name) == unknownNames_.end()) {
            unknownNames_.emplace(name);
            Log("Keyboard: no key is called \"" + std::string(name) + "\"");
        }
    }
    return key;
}

bool Keyboard::GetKey(std::string_view name) const { return GetKey(Lookup(name)); }
bool Keyboard::GetKeyDown(std::string_view name) const { return GetKeyDown(Lookup(name)); }
bool Keyboard::GetKeyUp(std::string_view name) const { return GetKeyUp(Lookup(name)); }

Vector2 Keyboard::Direction() const {
    // Opposite keys cancel to 0, and two keys of one direction still count 1. Right with up gives
    // (1, 1), which the clamp shortens to about (0.71, 0.71).
    auto held = [this](Key a, Key b) { return GetKey(a) || GetKey(b) ? 1.0f : 0.0f; };
    const float x = held(Key::RightArrow, Key::D) - held(Key::LeftArrow, Key::A);
    const float y = held(Key::UpArrow, Key::W) - held(Key::DownArrow, Key::S);
    return Vector2::ClampMagnitude({x, y}, 1.0f);
}

void Keyboard::SetKey(Key key, bool down) {
    if (key == Key::None || key >= Key::Count) return;
    const size_t b = Bit(key);
    // Only a change from up to down makes an edge, so repeated downs for a held key add none.
    if (down && !live_[b]) liveDownEdge_[b] = true;
    live_[b] = down;
}

void Keyboard::ClearState() {
    live_.reset();
    liveDownEdge_.reset();
    down_.reset();
    prevDown_.reset();
    downEdge_.reset();
}

bool Keyboard::Commit() {
    prevDown_ = down_;
    // A tap that went down and up since the last frame reads held for this frame and released
    // on the next: code that asks whether a key is held sees it once.
    down_ = live_ | liveDownEdge_;
    // A key released and pressed again between commits is held in both snapshots; liveDownEdge_
    // alone still reports that press.
    downEdge_ = liveDownEdge_ | (down_ & ~prevDown_);
    liveDownEdge_.reset();
    return downEdge_.any();
}

}  // namespace kestrune::plat
