/*
 * Names the pad's controls, finds them by name and tells stick directions from the rest.
 */
#include "platform/input/PadControl.h"

#include <array>

namespace kestrune::plat {

namespace {

// Indexed by the value of PadControl, so both lists must keep the same order.
constexpr std::array<std::string_view, kPadControlCount> kNames = {
    "Action1", "Action2", "Action3", "Action4",
    "LeftBumper", "RightBumper", "LeftTrigger", "RightTrigger",
    "Start", "Back",
    "DPadUp", "DPadDown", "DPadLeft", "DPadRight",
    "LeftStickUp", "LeftStickDown", "LeftStickLeft", "LeftStickRight",
    "RightStickUp", "RightStickDown", "RightStickLeft", "RightStickRight",
};

}  // namespace

// Values outside the table, such as Count, give an empty name.
std::string_view PadControlName(PadControl control) {
    const auto i = static_cast<size_t>(control);
    return i < kNames.size() ? kNames[i] : std::string_view{};
}

// The match is exact, case included: "Action1" is found, "action1" is not.
std::optional<PadControl> PadControlFromName(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<PadControl>(i);
    return std::nullopt;
}

// Relies on the eight stick directions standing together in the enumeration, from LeftStickUp to
// RightStickRight.
bool IsStickDirection(PadControl control) {
    return control >= PadControl::LeftStickUp && control <= PadControl::RightStickRight;
}

}  // namespace kestrune::plat
