#pragma once
// One player icon of the substitution screen: a round button with the starter's jersey number on
// a circle tinted by his fatigue. Placed by FormationSubs, which it tells when it becomes the
// highlighted icon (pad focus) or is chosen (click or submit).
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Color.h"
#include "platform/ui/SelectHandler.h"

namespace kestrune {

namespace plat {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace plat

class FormationSubs;

class FormationPlayer : public plat::Component, public plat::SelectHandler {
public:
    static inline plat::Ref<FormationSubs> formSubs;

    plat::Ref<plat::RectTransform> trans;
    plat::Ref<plat::Button> selectable;
    plat::Ref<plat::Text> playerNumber;
    plat::Ref<plat::Image> circleCenter;
    int iconIndex = 0;
    int playerIndex = 0;

    void SetNumber(int n);
    void SetFatigueColor(plat::Color c);
    static void SetReferenceToParent(FormationSubs* f, plat::Text* p);

    // Pad focus highlights the starter; a click highlights him, a second one opens the bench.
    void OnSelect(const plat::UiEventData& event) override;
    void Choose();
};

}  // namespace kestrune
