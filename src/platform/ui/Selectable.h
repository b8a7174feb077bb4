#pragma once
// Base of the controls (Button, Toggle, Slider, Scrollbar, Dropdown): whether it can be used,
// its selection state and the tint that state gives its target graphic, and where navigation
// goes from it. A control takes the pointer, submit and navigation only while it is shown
// (active in the hierarchy and enabled) and interactable (its flag set, no fade group above it
// closed).
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"
#include "platform/ui/ColorBlock.h"
#include "platform/ui/Navigation.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/SelectHandler.h"

namespace kestrune::plat {

class Graphic;
class RectTransform;

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };
enum class Transition { None, ColorTint };

class Selectable : public Component, public SelectHandler, public PointerHandler {
public:
    bool interactable = true;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    Navigation navigation;
    // The graphic the state tints; the object's own graphic when unset.
    Ref<Graphic> targetGraphic;

    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

    bool IsShown() const { return isActiveAndEnabled(); }
    bool IsInteractable() const;
    // Makes this the selected control.
    void Select();
    bool IsSelected() const;
    SelectionState currentState() const;

    void SetExplicitNavigation(Selectable* up, Selectable* down, Selectable* left, Selectable* right);
    // The control a move in that direction reaches: the explicit neighbour, or the best placed
    // shown, interactable control (automatic, or the mode's axis); null when none.
    Selectable* FindSelectableOnLeft() const;
    Selectable* FindSelectableOnRight() const;
    Selectable* FindSelectableOnUp() const;
    Selectable* FindSelectableOnDown() const;
    // Screen-space centre of the control's rectangle.
    Vector2 ScreenCenter() const;

    // A move action while selected: goes to the neighbour in that direction (controls with a
    // value override it to change the value).
    virtual void OnMove(const UiEventData& event);

    void OnSelect(const UiEventData& event) override;
    void OnDeselect(const UiEventData& event) override;
    void OnPointerEnter(const UiEventData& event) override;
    void OnPointerExit(const UiEventData& event) override;
    void OnPointerDown(const UiEventData& event) override;
    void OnPointerUp(const UiEventData& event) override;

    // Puts the tint of the current state on the target graphic (the UI does it every frame).
    void UpdateVisual(bool instant = false);

protected:
    // For controls holding a value along one axis (slider, scroll bar): a move along that axis
    // with no neighbour that way steps the value. Gives +1 or -1 for the step, 0 to navigate.
    int AxisStep(MoveDirection direction, bool horizontal, bool reversed) const;
    Selectable* Navigate(MoveDirection dir) const;
    Selectable* FindSelectable(Vector2 dir) const;

    bool pointerInside_ = false;
    bool pointerDown_ = false;

private:
    Color lastTint_;
    Ref<Graphic> tintedGraphic_;
};

}  // namespace kestrune::plat
