#pragma once
// What a button action listens to: one keyboard key or one pad control.
#include "platform/input/Key.h"
#include "platform/input/PadControl.h"

namespace kestrune::plat {

struct InputBinding {
    enum class Source : uint8_t { Key, Pad };

    Source source = Source::Key;
    Key key = Key::None;
    PadControl control = PadControl::Action1;

    static InputBinding ForKey(Key k) { return {Source::Key, k, PadControl::Action1}; }
    static InputBinding ForPad(PadControl c) { return {Source::Pad, Key::None, c}; }

    bool operator==(const InputBinding&) const = default;
};

}  // namespace kestrune::plat
