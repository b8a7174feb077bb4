#pragma once
// The layout rectangle of a widget object. The rectangle is placed in its parent's rectangle by
// anchors (fractions of the parent's size), a pivot (the point of the rectangle that its
// position names, in fractions of its own size), a size delta (the size beyond the anchors'
// span) and an anchored position (the pivot's offset from the anchors' reference point). The
// object's local position is kept in step: writing the local position moves the anchored
// position with it, and a parent that changes size moves the child as its anchors say. Local
// scale and rotation stay the object's own; a negative x scale mirrors the rectangle about its
// pivot.
#include "platform/core/Component.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/render/Rect.h"

namespace kestrune::plat {

class Canvas;

class RectTransform : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100.0f, 100.0f};

    // The object's RectTransform, added when it has none.
    static RectTransform* Of(Object* object);
    // A rectangle whose local position has not been written since it was added starts at
    // anchored position 0; a written local position is kept as it stands.

    Vector2 anchoredPosition();
    void SetAnchoredPosition(Vector2 position);
    // Actual size: the anchors' span of the parent plus the size delta.
    Vector2 size() const;
    // Sets the size delta so the actual size becomes `size`.
    void SetSize(Vector2 size);
    // The rectangle in the object's local space, relative to the pivot.
    Rect rect() const;

    // Corners in world space (lower left, upper left, upper right, lower right), after bringing
    // this rectangle and its parents up to date.
    void GetWorldCorners(Vector3 out[4]);
    Vector3 WorldCenter();

    // Brings the local position in line with the anchors (the UI system does this every frame).
    void Sync();
    // Sync of every parent rectangle first, then this one.
    void SyncChain();
    // The same, given the parent's rectangle (the layout pass walks down the tree with it).
    void SyncWithin(const Rect& parentRect);
    Rect RectWithin(const Rect& parentRect) const;

private:
    // The parent's rectangle (relative to its pivot); empty without a parent rectangle.
    Rect ParentRect() const;
    Vector2 AnchorReference() const;
    Vector2 AnchorReferenceWithin(const Rect& parentRect) const;
    Vector2 SizeWithin(const Rect& parentRect) const;
    // The object's canvas, if any (the layout pass asks for every rectangle every frame).
    Canvas* OwnCanvas() const;

    Vector2 anchored_;
    Vector2 written_;   // the local x, y this rectangle last wrote or adopted
    Vector2 lastRef_;   // the anchor reference it was placed against
    Vector2 baseline_;  // the local x, y when added (new objects start at their parent's origin)
    bool synced_ = false;
    mutable Canvas* canvas_ = nullptr;
    mutable uint32_t canvasVersion_ = 0;  // the object's components version canvas_ was found at
};

}  // namespace kestrune::plat
