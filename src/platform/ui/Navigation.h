#pragma once
// Where the move actions take the selection from a control: nowhere, to the nearest control
// along one axis or any direction (found by position), or to neighbours set explicitly.
#include "platform/core/Ref.h"

namespace kestrune::plat {

class Selectable;

enum class NavigationMode { None, Horizontal, Vertical, Automatic, Explicit };

struct Navigation {
    NavigationMode mode = NavigationMode::Automatic;
    Ref<Selectable> selectOnUp;
    Ref<Selectable> selectOnDown;
    Ref<Selectable> selectOnLeft;
    Ref<Selectable> selectOnRight;
};

}  // namespace kestrune::plat
