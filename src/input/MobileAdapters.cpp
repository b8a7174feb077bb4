/*
 * Applies one-off layout changes at object start: toggling listed objects, overriding parts of a
 * rectangle and setting a canvas's reference resolution. The components work independently, and
 * empty handles or absent layout components are skipped.
 */
#include "input/MobileAdapters.h"

#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"

namespace kestrune {

void MobileDisabler::OnStart() {
    for (const plat::Ref<plat::Object>& o : objectsToDisable)
        if (o) o->SetActive(false);
    for (const plat::Ref<plat::Object>& o : objectsToEnable)
        if (o) o->SetActive(true);
}

void MobileRectOverride::OnStart() {
    // Only an interface element has a rectangle to override; adding one would move the object.
    plat::RectTransform* rect = object()->GetComponent<plat::RectTransform>();
    if (!rect) return;
    if (OverrideWidth || OverrideHeight) {
        // The current size fills in the axis without a flag: with only Width 300 set, a 200 x 50
        // element becomes 300 x 50.
        const plat::Vector2 size = rect->size();
        rect->SetSize({OverrideWidth ? Width : size.x, OverrideHeight ? Height : size.y});
    }
    if (OverridePosX || OverridePosY) {
        const plat::Vector2 at = rect->anchoredPosition();
        rect->SetAnchoredPosition({OverridePosX ? PosX : at.x, OverridePosY ? PosY : at.y});
    }
    if (OverrideScale) object()->localScale = scale;
}

void MobileUIScaler::OnStart() {
    if (auto* scaler = object()->GetComponent<plat::CanvasScaler>()) scaler->referenceResolution = {1280.0f, 720.0f};
}

}  // namespace kestrune
