#pragma once
// The named controls of the standard pad. Face buttons: Action1 bottom, Action2 right, Action3
// left, Action4 top. Stick directions are half-axes: LeftStickUp reads the positive part of the
// left stick's y, LeftStickLeft the negative part of its x.
#include <cstdint>
#include <optional>
#include <string_view>

namespace kestrune::plat {

enum class PadControl : uint8_t {
    Action1, Action2, Action3, Action4,
    LeftBumper, RightBumper, LeftTrigger, RightTrigger,
    Start, Back,
    DPadUp, DPadDown, DPadLeft, DPadRight,
    LeftStickUp, LeftStickDown, LeftStickLeft, LeftStickRight,
    RightStickUp, RightStickDown, RightStickLeft, RightStickRight,
    Count
};

inline constexpr int kPadControlCount = static_cast<int>(PadControl::Count);

enum class Stick : uint8_t { Left, Right };

// "Action1", "LeftBumper", "DPadUp", "LeftStickUp", ... as in the enumeration.
std::string_view PadControlName(PadControl control);
std::optional<PadControl> PadControlFromName(std::string_view name);

// True for the eight stick half-axes.
bool IsStickDirection(PadControl control);

}  // namespace kestrune::plat
