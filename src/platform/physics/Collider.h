#pragma once
// Base of the shapes bodies collide with. Every shape is a vertical segment swept by a radius:
// a sphere has no segment, an upright capsule a segment of its height less both caps.
//
// Sizes are in the object's local units and scale with its world scale; `center` is a local
// offset from the object's origin. A collider moves with the Rigidbody on its own object, or is
// static when there is none. It takes part (contacts, push-apart, ray casts) only while it is
// enabled on a root object: a parented collider, such as the ball in a hand, is carried by its
// parent and ignored until it is a root again.
//
// Contacts: when two colliders start touching, OnContactBegin runs on every enabled component of
// both objects, the object whose body has the lower id first; once per touching start, again
// only after the pair has separated (or was ignored) for at least one step.
#include <cstdint>

#include "platform/core/Component.h"

namespace kestrune::plat {

class PhysicsWorld;
class Rigidbody;

class Collider : public Component {
public:
    // Sphere: a SphereCollider; Capsule: a CapsuleCollider (the physics relies on it).
    enum class Shape : uint8_t { Sphere, Capsule };

    ~Collider() override;

    Vector3 center;           // local offset of the shape's centre from the object's origin
    float bounciness = 0.0f;  // restitution 0..1 (a pair uses the average; the ground uses this)
    float friction = 0.6f;    // sliding friction against the ground
    // The component that answers for this collider in contacts (the player's AI, say), set by
    // game code when it builds the object, so a contact callback reaches it without a search:
    //   capsule->owner = this;                     // in the player's OnCreate
    //   if (auto* ai = collision.collider->Owner<PlayerAI>()) ...
    Ref<Component> owner;

    // The owner when it is a T, else the object's own T component (null when neither).
    template <class T>
    T* Owner() const {
        if (Component* c = owner.get())
            if (T* t = dynamic_cast<T*>(c)) return t;
        return object() ? object()->template GetComponent<T>() : nullptr;
    }

    Shape shape() const { return shape_; }
    // The body that moves this collider, or null for a static collider.
    Rigidbody* attachedRigidbody() const { return body_; }
    // Unique within the engine's physics, from the first activation on; 0 before.
    uint32_t id() const { return id_; }
    // The contact order key: the attached body's id, or this collider's own when static.
    uint32_t bodyId() const;

    // The shape in world space, from the object's current transform.
    Vector3 WorldCenter() const;
    float WorldRadius() const;
    // Half length of the vertical segment between the centres of the two caps (0: a sphere).
    float WorldHalfSegment() const;

    void OnCreate() final;
    void OnEnable() final;
    void OnDisable() final;
    void OnDestroy() final;

protected:
    explicit Collider(Shape shape) : shape_(shape) {}
    // Radius and vertical half segment for the given world scale.
    virtual void ScaledSize(Vector3 scale, float& radius, float& halfSegment) const = 0;

private:
    friend class PhysicsWorld;
    friend class Rigidbody;

    Shape shape_;
    PhysicsWorld* world_ = nullptr;
    Rigidbody* body_ = nullptr;
    uint32_t id_ = 0;
    int slot_ = -1;            // row of the pair tables; kept from creation to destruction
    bool registered_ = false;  // in the world's list of colliders (enabled)

    // Per-step state, written by the world.
    bool active_ = false;
    Rigidbody* mover_ = nullptr;  // the body when it is dynamic
    Vector3 c0_, c1_;             // world centre at the start (sphere sweeps only) and the end
    Vector3 offset_;              // world offset of the centre from the body's position
    float r_ = 0.0f, hs_ = 0.0f;  // world radius and half segment
    // What r_, hs_ and local_ were worked out from; they hold while these keep their bits.
    struct Sized {
        bool valid = false;
        Vector3 scale, center;
        float first = 0.0f, second = 0.0f;  // radius, and a capsule's height
    };
    Sized sized_;
    Vector3 local_;  // the centre's offset at the world scale, before the object's turn
    bool uprightOffset_ = false, noOffset_ = false;
    uint32_t swept_ = 0;          // the step that kept it in the sweep order

    // The world shape ray casts use, worked out by the first ray cast that needs it and kept
    // while the object's pose and the collider's offset stay as they were then (the step leaves
    // it alone: most steps see no ray cast).
    struct RayShape {
        bool valid = false;
        Vector3 position, scale, offset, center;
        Quaternion rotation;
    };
    RayShape ray_;
};

}  // namespace kestrune::plat
