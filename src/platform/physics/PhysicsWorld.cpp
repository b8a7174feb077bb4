#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Collision.h"
#include "platform/core/Object.h"
#include <cstring>

#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace kestrune::plat {

namespace {

// Pairs closer than this count as touching, so bodies pushed exactly apart stay in contact.
constexpr float kContactOffset = 0.01f;
// Pairs within this gap after integration are checked by the push-apart iterations.
constexpr float kCandidateMargin = 0.05f;
constexpr int kIterations = 4;

// First t >= 0 at which o + d·t meets the sphere (c, r); -1 when it misses or starts inside.
float RaySphere(Vector3 o, Vector3 d, Vector3 c, float r) {
    const Vector3 m = o - c;
    const float cc = Vector3::Dot(m, m) - r * r;
    if (cc <= 0.0f) return -1.0f;
    const float b = Vector3::Dot(m, d);
    if (b >= 0.0f) return -1.0f;
    const float a = Vector3::Dot(d, d);
    const float disc = b * b - a * cc;
    if (disc < 0.0f || a <= 0.0f) return -1.0f;
    return (-b - std::sqrt(disc)) / a;
}

// The same against the vertical capsule around the segment c ± (0, hs, 0) with radius r.
float RayCapsule(Vector3 o, Vector3 d, Vector3 c, float hs, float r) {
    if (hs <= 0.0f) return RaySphere(o, d, c, r);
    const float lo = c.y - hs, hi = c.y + hs;
    const Vector3 q{c.x, std::clamp(o.y, lo, hi), c.z};
    if ((o - q).sqrMagnitude() <= r * r) return -1.0f;
    // The side of the cylinder; entering it within the segment's height is the first contact.
    const float mx = o.x - c.x, mz = o.z - c.z;
    const float a = d.x * d.x + d.z * d.z;
    const float cc = mx * mx + mz * mz - r * r;
    if (a > 0.0f && cc > 0.0f) {
        const float b = mx * d.x + mz * d.z;
        if (b >= 0.0f) return -1.0f;  // outside the cylinder and leaving it
        const float disc = b * b - a * cc;
        if (disc < 0.0f) return -1.0f;
        const float t = (-b - std::sqrt(disc)) / a;
        const float y = o.y + d.y * t;
        if (y >= lo && y <= hi) return t;
    } else if (cc > 0.0f) {
        return -1.0f;  // parallel to the axis outside the cylinder
    }
    // Otherwise the ray can only enter through a cap.
    const float t0 = RaySphere(o, d, {c.x, lo, c.z}, r);
    const float t1 = RaySphere(o, d, {c.x, hi, c.z}, r);
    if (t0 < 0.0f) return t1;
    if (t1 < 0.0f) return t0;
    return std::min(t0, t1);
}

// Closest points of two vertical segments; where their heights overlap, at the overlap's middle.
void ClosestPoints(Vector3 ca, float ha, Vector3 cb, float hb, Vector3& pa, Vector3& pb) {
    const float a0 = ca.y - ha, a1 = ca.y + ha, b0 = cb.y - hb, b1 = cb.y + hb;
    float ya, yb;
    if (a1 < b0) {
        ya = a1;
        yb = b0;
    } else if (b1 < a0) {
        ya = a0;
        yb = b1;
    } else {
        ya = yb = 0.5f * (std::max(a0, b0) + std::min(a1, b1));
    }
    pa = {ca.x, ya, ca.z};
    pb = {cb.x, yb, cb.z};
}

struct Gap {
    Vector3 normal;  // from a to b
    Vector3 onA;     // the closest point on a's segment
    float distance;  // between the segments
};

Gap Between(Vector3 ca, float ha, Vector3 cb, float hb) {
    Gap g;
    Vector3 pb;
    ClosestPoints(ca, ha, cb, hb, g.onA, pb);
    const Vector3 diff = pb - g.onA;
    g.distance = diff.magnitude();
    // Coincident centres: any fixed direction keeps the result repeatable.
    g.normal = g.distance > 1e-6f ? diff / g.distance : Vector3::right();
    return g;
}

bool Overlaps1D(float a, float b, float reach) {
    const float d = a - b;
    return d <= reach && d >= -reach;
}

// Bit for bit: a value written again unchanged still matches, anything else recomputes.
template <class V>
bool Same(const V& a, const V& b) {
    return std::memcmp(&a, &b, sizeof(V)) == 0;
}

// The two shapes are these two classes; their sizes inline, without the virtual call.
inline void ShapeSize(const Collider* c, Vector3 scale, float& r, float& hs) {
    if (c->shape() == Collider::Shape::Capsule)
        static_cast<const CapsuleCollider*>(c)->SizeAt(scale, r, hs);
    else
        static_cast<const SphereCollider*>(c)->SizeAt(scale, r, hs);
}

// A root collider's world centre, worked out as Collider::WorldCenter does (the same bits).
Vector3 RootCenter(const Object& o, Vector3 offset) {
    return o.localPosition + o.localRotation * Vector3::Scale(o.localScale, offset);
}

void Send(Collider* self, const Collision& collision) {
    Object* o = self->object();
    const auto& comps = o->components();
    const size_t n = comps.size();  // components added by a callback wait for the next contact
    for (size_t i = 0; i < n && i < comps.size(); ++i) {
        Component* k = comps[i].get();
        if (k->alive() && k->isActiveAndEnabled()) k->OnContactBegin(collision);
    }
}

}  // namespace

PhysicsWorld::~PhysicsWorld() {
    for (Collider* c : slotOwner_)
        if (c) {
            c->world_ = nullptr;
            c->body_ = nullptr;
            c->registered_ = false;
            c->slot_ = -1;
        }
    for (Rigidbody* b : bodies_) {
        b->world_ = nullptr;
        b->registered_ = false;
        b->colliders_.clear();
    }
}

// Registration. None of this runs inside the step's own loops; it may run in contact callbacks.

void PhysicsWorld::GrowSlots(int capacity) {
    std::vector<uint8_t> ignore(static_cast<size_t>(capacity) * capacity, 0);
    std::vector<uint32_t> touched(static_cast<size_t>(capacity) * capacity, 0);
    for (int a = 0; a < capacity_; ++a)
        for (int b = 0; b < capacity_; ++b) {
            ignore[static_cast<size_t>(a) * capacity + b] =
                ignore_[static_cast<size_t>(a) * capacity_ + b];
            touched[static_cast<size_t>(a) * capacity + b] =
                touched_[static_cast<size_t>(a) * capacity_ + b];
        }
    ignore_.swap(ignore);
    touched_.swap(touched);
    capacity_ = capacity;
}

void PhysicsWorld::AcquireSlot(Collider* c) {
    if (c->world_ == this && c->slot_ >= 0) return;
    c->world_ = this;
    if (c->id_ == 0) c->id_ = NewId();
    int slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<int>(slotOwner_.size());
        if (slot >= capacity_) GrowSlots(std::max(64, capacity_ * 2));
        slotOwner_.push_back(nullptr);
    }
    slotOwner_[slot] = c;
    c->slot_ = slot;
}

void PhysicsWorld::ReleaseSlot(Collider* c) {
    if (c->world_ == this && c->slot_ >= 0) {
        const int s = c->slot_;
        for (int k = 0; k < capacity_; ++k) {
            ignore_[PairIndex(s, k)] = 0;
            touched_[PairIndex(s, k)] = 0;
        }
        slotOwner_[s] = nullptr;
        freeSlots_.push_back(s);
        c->slot_ = -1;
    }
    if (c->world_ == this) c->world_ = nullptr;
}

void PhysicsWorld::Link(Collider* c, Rigidbody* b) {
    c->body_ = b;
    b->colliders_.push_back(c);
}

void PhysicsWorld::Unlink(Collider* c) {
    if (!c->body_) return;
    auto& list = c->body_->colliders_;
    list.erase(std::remove(list.begin(), list.end(), c), list.end());
    c->body_ = nullptr;
}

void PhysicsWorld::SortColliders() {
    ++layout_;
    std::sort(colliders_.begin(), colliders_.end(), [](const Collider* a, const Collider* b) {
        const uint32_t ka = a->bodyId(), kb = b->bodyId();
        return ka != kb ? ka < kb : a->id() < b->id();
    });
}

void PhysicsWorld::AddCollider(Collider* c) {
    if (c->registered_) return;
    AcquireSlot(c);
    c->registered_ = true;
    colliders_.push_back(c);
    for (Rigidbody* b : bodies_)
        if (b->object() == c->object()) {
            Link(c, b);
            break;
        }
    SortColliders();
}

void PhysicsWorld::RemoveCollider(Collider* c) {
    if (!c->registered_) return;
    Unlink(c);
    colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), c), colliders_.end());
    ++layout_;
    c->registered_ = false;
    c->active_ = false;
    // Leaving ends its contacts: enabled again, it starts new ones.
    if (c->slot_ >= 0)
        for (int k = 0; k < capacity_; ++k) touched_[PairIndex(c->slot_, k)] = 0;
}

void PhysicsWorld::AddBody(Rigidbody* b) {
    if (b->registered_) return;
    b->world_ = this;
    b->registered_ = true;
    auto at =
        std::lower_bound(bodies_.begin(), bodies_.end(), b,
                         [](const Rigidbody* x, const Rigidbody* y) { return x->id() < y->id(); });
    bodies_.insert(at, b);
    for (Collider* c : colliders_)
        if (!c->body_ && c->object() == b->object()) Link(c, b);
    SortColliders();
}

void PhysicsWorld::RemoveBody(Rigidbody* b) {
    if (!b->registered_) return;
    while (!b->colliders_.empty()) Unlink(b->colliders_.back());
    bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), b), bodies_.end());
    b->registered_ = false;
    b->active_ = false;
    SortColliders();
}

// Pair flags.

bool PhysicsWorld::Ignored(const Collider* a, const Collider* b) const {
    return a->slot_ >= 0 && b->slot_ >= 0 && a->world_ == this && b->world_ == this &&
           ignore_[PairIndex(a->slot_, b->slot_)] != 0;
}

void PhysicsWorld::IgnoreCollision(Collider* a, Collider* b, bool ignore) {
    if (!a || !b || a == b) return;
    if ((a->world_ && a->world_ != this) || (b->world_ && b->world_ != this)) return;
    AcquireSlot(a);
    AcquireSlot(b);
    const size_t k = PairIndex(a->slot_, b->slot_);
    ignore_[k] = ignore ? 1 : 0;
    if (ignore) touched_[k] = 0;
}

bool PhysicsWorld::IsIgnored(const Collider* a, const Collider* b) const {
    return a && b && Ignored(a, b);
}

bool PhysicsWorld::Participates(const Collider* c) const {
    return c->registered_ && c->alive() && c->object()->parent() == nullptr &&
           (!c->body_ || c->body_->detectCollisions);
}

// The step.

void PhysicsWorld::EnsureScratch() {
    const size_t n = colliders_.size();
    const size_t pairs = n * (n > 0 ? n - 1 : 0) / 2;
    if (candidates_.capacity() < pairs) candidates_.reserve(pairs);
    if (contacts_.capacity() < pairs + n) contacts_.reserve(pairs + n);
    if (sweepHits_.capacity() < n) sweepHits_.reserve(n);
    if (active_.capacity() < n) active_.reserve(n);
    if (grounded_.capacity() < n) grounded_.reserve(n);
    if (spheres_.capacity() < n) spheres_.reserve(n);
    if (sweep_.capacity() < n) sweep_.reserve(n);
}

void PhysicsWorld::Step(float dt) {
    if (!(dt > 0.0f)) return;
    ++stamp_;
    EnsureScratch();
    Integrate(dt);
    PrepareShapes();
    SweepSpheres();
    Ground(true);
    FindCandidates();
    Separate();
    Ground(false);
    Detect();
    Finish(dt);
    Dispatch();
}

namespace {

// The free position axes of each combination of the three position freeze bits (x 1, y 2, z 4).
constexpr Vector3 kFreeAxes[8] = {{1, 1, 1}, {0, 1, 1}, {1, 0, 1}, {0, 0, 1},
                                  {1, 1, 0}, {0, 1, 0}, {1, 0, 0}, {0, 0, 0}};
static_assert(Rigidbody::FreezePosition == 7);

}  // namespace

void PhysicsWorld::Integrate(float dt) {
    // invMass is at most 1e7: only a step this long can take invMass × dt past the floats.
    if (!(dt <= 1e30f))
        for (Rigidbody* b : bodies_) b->pushed_ = true;
    for (Rigidbody* b : bodies_) {
        Object* o = b->object();
        b->active_ = b->alive() && o->parent() == nullptr;
        b->turned_ = false;
        b->dynamic_ = b->active_ && !b->isKinematic;
        if (!b->dynamic_) {
            b->invMass_ = 0.0f;
            b->free_ = Vector3::zero();
            b->v0_ = Vector3::zero();
            b->p0_ = b->p1_ = o->localPosition;
            b->force_ = b->impulse_ = b->deltaV_ = Vector3::zero();
            b->pushed_ = false;
            continue;
        }
        const unsigned k = b->constraints;
        b->invMass_ = 1.0f / std::max(b->mass, 1e-7f);
        b->free_ = kFreeAxes[k & Rigidbody::FreezePosition];
        Vector3 v = b->velocity;
        // With nothing added, the sum below only adds zeros (which still turns -0 into +0),
        // unless a NaN mass or a step too long for invMass × dt makes them NaN.
        if (b->pushed_ || std::isnan(b->invMass_)) {
            v = v + b->deltaV_ + b->impulse_ * b->invMass_ + b->force_ * (b->invMass_ * dt);
            b->force_ = b->impulse_ = b->deltaV_ = Vector3::zero();
            b->pushed_ = false;
        } else {
            v = v + Vector3::zero();
        }
        if (b->useGravity) v += gravity * dt;
        v = Vector3::Scale(v, b->free_);
        b->velocity = v;
        b->v0_ = v;
        b->p0_ = o->localPosition;
        b->p1_ = b->p0_ + v * dt;
        if ((k & Rigidbody::FreezeRotation) == Rigidbody::FreezeRotation)
            b->angularVelocity = Vector3::zero();  // no speed, no turn
        else
            Turn(b, dt);
    }
}

void PhysicsWorld::Turn(Rigidbody* b, float dt) {
    const unsigned k = b->constraints;
    Vector3 w = b->angularVelocity;
    if (k & Rigidbody::FreezeRotationX) w.x = 0.0f;
    if (k & Rigidbody::FreezeRotationY) w.y = 0.0f;
    if (k & Rigidbody::FreezeRotationZ) w.z = 0.0f;
    b->angularVelocity = w;
    const float speed = w.magnitude();
    if (speed > 0.0f) {
        b->q1_ = (Quaternion::AngleAxis(speed * dt, w / speed) * b->object()->localRotation)
                     .normalized();
        b->turned_ = true;
    }
}

// The few colliders the ground and the sphere sweep act on, so their loops skip the rest.
void PhysicsWorld::NoteMover(Collider* c, uint32_t i) {
    c->mover_ = c->body_;
    if (c->mover_->free_.y != 0.0f) grounded_.push_back(i);
    if (c->shape() == Collider::Shape::Sphere) spheres_.push_back(i);
}

// Sizes and the scaled centre offset follow from the scale and the collider's own fields alone;
// kept while those keep their bits, which they do step after step.
inline void PhysicsWorld::SizeShape(Collider* c, Vector3 scale) {
    float first = 0.0f, second = 0.0f;
    if (c->shape() == Collider::Shape::Capsule) {
        first = static_cast<const CapsuleCollider*>(c)->radius;
        second = static_cast<const CapsuleCollider*>(c)->height;
    } else {
        first = static_cast<const SphereCollider*>(c)->radius;
    }
    Collider::Sized& was = c->sized_;
    if (was.valid && Same(was.scale, scale) && Same(was.center, c->center) &&
        Same(was.first, first) && Same(was.second, second))
        return;
    was = {true, scale, c->center, first, second};
    ShapeSize(c, scale, c->r_, c->hs_);
    const Vector3 local = Vector3::Scale(scale, c->center);
    c->local_ = local;
    c->uprightOffset_ = local.x == 0.0f && local.z == 0.0f;
    c->noOffset_ = c->uprightOffset_ && local.y == 0.0f;
}

void PhysicsWorld::PrepareShapes() {
    sweepJoins_ = false;
    active_.clear();
    grounded_.clear();
    spheres_.clear();
    for (uint32_t i = 0; i < colliders_.size(); ++i) {
        Collider* c = colliders_[i];
        Object* o = c->object();
        Rigidbody* b = c->body_;
        c->mover_ = nullptr;
        const bool active =
            c->alive() && o->parent() == nullptr && (!b || (b->active_ && b->detectCollisions));
        if (active != c->active_) sweepJoins_ = true;
        c->active_ = active;
        if (!active) continue;
        active_.push_back(i);
        SizeShape(c, o->localScale);
        const Quaternion& turn = b && b->turned_ ? b->q1_ : o->localRotation;
        if (c->noOffset_)
            c->offset_ = Vector3::zero();
        else if (c->uprightOffset_ && turn.x == 0.0f && turn.z == 0.0f)
            c->offset_ = c->local_;  // a yaw leaves a vertical offset as it is (the same bits)
        else
            c->offset_ = turn * c->local_;
        // The start points only the sphere sweep reads wait for it (StartPoints).
        if (b) {
            c->c1_ = b->p1_ + c->offset_;
            if (b->dynamic_) NoteMover(c, i);
        } else {
            c->c1_ = o->localPosition + c->offset_;
        }
    }
}

// Where each shape was at the start of the step: the body's start plus the same offset, a static
// collider where it stays.
void PhysicsWorld::StartPoints() {
    for (uint32_t i : active_) {
        Collider* c = colliders_[i];
        c->c0_ = c->body_ ? c->body_->p0_ + c->offset_ : c->c1_;
    }
}

namespace {

// A pair can touch when something in it moves and it is not one body's own colliders.
inline bool CanTouch(const Collider* a, const Collider* b) {
    if (!a->attachedRigidbody() && !b->attachedRigidbody()) return false;
    return a->attachedRigidbody() != b->attachedRigidbody();
}

}  // namespace

void PhysicsWorld::MoveBody(Rigidbody* b, Vector3 delta) {
    if (!b) return;
    delta = Vector3::Scale(delta, b->free_);
    b->p1_ += delta;
    for (Collider* c : b->colliders_) c->c1_ += delta;
}

PhysicsWorld::PairResponse PhysicsWorld::ResponseOf(const Collider* a, const Collider* b, Vector3 n) {
    PairResponse r;
    r.ma = a->mover_;
    r.mb = b->mover_;
    r.na = r.ma ? Vector3::Scale(n, r.ma->free_) : Vector3::zero();
    r.nb = r.mb ? Vector3::Scale(n, r.mb->free_) : Vector3::zero();
    const float wa = r.ma ? r.ma->invMass_ * Vector3::Dot(r.na, r.na) : 0.0f;
    const float wb = r.mb ? r.mb->invMass_ * Vector3::Dot(r.nb, r.nb) : 0.0f;
    r.w = wa + wb;
    return r;
}

void PhysicsWorld::Respond(const Collider* a, const Collider* b, Vector3 n) {
    const auto [ma, mb, na, nb, w] = ResponseOf(a, b, n);
    if (w <= 0.0f) return;
    const Vector3 va = ma ? ma->velocity : Vector3::zero();
    const Vector3 vb = mb ? mb->velocity : Vector3::zero();
    const float vn = Vector3::Dot(vb - va, n);
    if (vn >= 0.0f) return;  // already separating
    float e = Mathf::Clamp01(0.5f * (a->bounciness + b->bounciness));
    if (-vn < bounceThreshold) e = 0.0f;
    const float j = -(1.0f + e) * vn / w;
    if (ma) ma->velocity -= na * (j * ma->invMass_);
    if (mb) mb->velocity += nb * (j * mb->invMass_);
}

void PhysicsWorld::PushApart(const Collider* a, const Collider* b, Vector3 n, float depth) {
    const auto [ma, mb, na, nb, w] = ResponseOf(a, b, n);
    if (w <= 0.0f) return;  // nothing can move along the normal
    // Each side moves in inverse proportion to its mass; together they close the overlap.
    if (ma) MoveBody(ma, na * (-depth * ma->invMass_ / w));
    if (mb) MoveBody(mb, nb * (depth * mb->invMass_ / w));
}

void PhysicsWorld::SweepSpheres() {
    sweepHits_.clear();
    if (spheres_.empty()) return;
    StartPoints();
    for (uint32_t si : spheres_) {
        Collider* s = colliders_[si];
        const Vector3 ds = s->c1_ - s->c0_;
        float best = 2.0f;
        uint32_t hit = 0;
        for (uint32_t oi : active_) {
            if (oi == si) continue;
            Collider* o = colliders_[oi];
            if (!CanTouch(s, o)) continue;
            // Relative to the other collider, which stays at its start.
            const Vector3 d = ds - (o->c1_ - o->c0_);
            const float reach = s->r_ + o->r_;
            const float x0 = s->c0_.x - o->c0_.x, z0 = s->c0_.z - o->c0_.z;
            if (std::min(x0, x0 + d.x) > reach || std::max(x0, x0 + d.x) < -reach) continue;
            if (std::min(z0, z0 + d.z) > reach || std::max(z0, z0 + d.z) < -reach) continue;
            if (Ignored(s, o)) continue;
            if (d.sqrMagnitude() < 1e-12f) continue;
            const float t = RayCapsule(s->c0_, d, o->c0_, o->hs_, reach);
            if (t >= 0.0f && t <= 1.0f && t < best) {
                best = t;
                hit = oi;
            }
        }
        if (best > 1.0f) continue;
        // Stop the sphere where it met the other, carried on with the other's own move; the
        // rest of its path this step is dropped.
        Collider* o = colliders_[hit];
        const Vector3 sAt = s->c0_ + ds * best;
        const Vector3 oAt = o->c0_ + (o->c1_ - o->c0_) * best;
        MoveBody(s->mover_, o->c1_ + (sAt - oAt) - s->c1_);
        const Gap g = Between(o->c1_, o->hs_, s->c1_, s->hs_);
        Respond(o, s, g.normal);
        sweepHits_.push_back({std::min(si, hit), std::max(si, hit), false});
    }
}

void PhysicsWorld::Ground(bool respond) {
    for (uint32_t i : grounded_) {
        Collider* c = colliders_[i];
        Rigidbody* b = c->mover_;
        const float bottom = c->c1_.y - c->hs_ - c->r_;
        if (bottom >= 0.0f) continue;
        MoveBody(b, {0.0f, -bottom, 0.0f});
        if (!respond || b->velocity.y >= 0.0f) continue;
        const float in = -b->velocity.y;
        const float out = in > bounceThreshold ? in * Mathf::Clamp01(c->bounciness) : 0.0f;
        b->velocity.y = out;
        // Sliding friction takes at most friction × the normal impulse off the ground speed.
        const float speed =
            std::sqrt(b->velocity.x * b->velocity.x + b->velocity.z * b->velocity.z);
        if (speed > 0.0f) {
            const float slow = std::min(speed, std::max(0.0f, c->friction) * (in + out));
            const float k = (speed - slow) / speed;
            b->velocity.x *= k;
            b->velocity.z *= k;
        }
    }
}

// The sweep holds the colliders taking part with a finite x (any other x meets nothing: no
// overlap test holds for it), sorted by (x, index), which orders them all strictly, so any sort
// gives the same list. Players move little in a step: last step's order is nearly right and an
// insertion sort finishes it in one pass.
void PhysicsWorld::OrderSweep() {
    if (!RefreshSweep() && RebuildSweep()) return;
    for (size_t k = 1; k < sweep_.size(); ++k) {
        const Swept s = sweep_[k];
        size_t at = k;
        for (; at > 0 && SweptBefore(s, sweep_[at - 1]); --at) sweep_[at] = sweep_[at - 1];
        sweep_[at] = s;
    }
}

// The same colliders as last step, all still at a finite x: only their x changes.
bool PhysicsWorld::RefreshSweep() {
    if (sweepLayout_ != layout_ || sweepJoins_ || sweep_.size() != active_.size()) return false;
    for (Swept& s : sweep_) {
        const float x = colliders_[s.i]->c1_.x;
        if (!std::isfinite(x)) return false;
        s.x = x;
    }
    return true;
}

// Last step's members that still belong at their new x, then those that joined; sorted here
// (true) when many joined.
bool PhysicsWorld::RebuildSweep() {
    if (sweepLayout_ != layout_) {
        sweep_.clear();
        sweepLayout_ = layout_;
    }
    size_t kept = 0;
    for (const Swept& s : sweep_) {
        Collider* c = colliders_[s.i];
        if (!c->active_ || !std::isfinite(c->c1_.x)) continue;
        c->swept_ = stamp_;
        sweep_[kept++] = {c->c1_.x, s.i};
    }
    sweep_.resize(kept);
    for (uint32_t i : active_) {
        Collider* c = colliders_[i];
        if (c->swept_ != stamp_ && std::isfinite(c->c1_.x)) sweep_.push_back({c->c1_.x, i});
    }
    constexpr size_t kFewJoined = 8;
    if (sweep_.size() - kept <= kFewJoined) return false;
    std::sort(sweep_.begin(), sweep_.end(), SweptBefore);
    return true;
}

// Sweep and prune along x: by centre x, each collider meets only those ahead of it within its
// radius plus the largest, then the exact tests below decide. The pairs come out in the order
// of the full pairwise loop (collider index, then partner), which the separation depends on.
void PhysicsWorld::FindCandidates() {
    candidates_.clear();
    OrderSweep();
    float widest = 0.0f;
    for (const Swept& s : sweep_) widest = std::max(widest, colliders_[s.i]->r_);
    const size_t n = sweep_.size();
    for (size_t x = 0; x < n; ++x) {
        const Collider* first = colliders_[sweep_[x].i];
        // No partner further ahead can be within reach (a sum of radii and the margin).
        const float ahead = first->r_ + widest + kCandidateMargin;
        for (size_t y = x + 1; y < n && sweep_[y].x - sweep_[x].x <= ahead; ++y) {
            const uint32_t i = std::min(sweep_[x].i, sweep_[y].i);
            const uint32_t j = std::max(sweep_[x].i, sweep_[y].i);
            const Collider* a = colliders_[i];
            const Collider* b = colliders_[j];
            if (!a->mover_ && !b->mover_) continue;
            const float reach = a->r_ + b->r_ + kCandidateMargin;
            if (!Overlaps1D(a->c1_.x, b->c1_.x, reach) || !Overlaps1D(a->c1_.z, b->c1_.z, reach))
                continue;
            if (!Overlaps1D(a->c1_.y, b->c1_.y, reach + a->hs_ + b->hs_)) continue;
            if (!CanTouch(a, b) || Ignored(a, b)) continue;
            candidates_.push_back({i, j, false});
        }
    }
    std::sort(candidates_.begin(), candidates_.end(),
              [](const Pair& l, const Pair& r) { return l.i < r.i || (l.i == r.i && l.j < r.j); });
}

void PhysicsWorld::Separate() {
    for (int it = 0; it < kIterations; ++it) {
        bool moved = false;
        for (Pair& p : candidates_) {
            const Collider* a = colliders_[p.i];
            const Collider* b = colliders_[p.j];
            const Gap g = Between(a->c1_, a->hs_, b->c1_, b->hs_);
            const float depth = a->r_ + b->r_ - g.distance;
            if (depth <= 0.0f) continue;
            if (!p.responded) {
                Respond(a, b, g.normal);
                p.responded = true;
            }
            PushApart(a, b, g.normal, depth);
            moved = true;
        }
        if (!moved) break;
    }
}

void PhysicsWorld::Touch(uint32_t i, uint32_t j) {
    Collider* a = colliders_[i];
    Collider* b = colliders_[j];
    uint32_t& last = touched_[PairIndex(a->slot_, b->slot_)];
    const uint32_t before = last;
    last = stamp_;
    if (before == stamp_ || before == stamp_ - 1) return;  // counted already, or still touching
    const Gap g = Between(a->c1_, a->hs_, b->c1_, b->hs_);
    contacts_.push_back({i, j, a, b, g.onA + g.normal * a->r_});
}

void PhysicsWorld::Detect() {
    contacts_.clear();
    for (const Pair& p : sweepHits_) Touch(p.i, p.j);
    for (const Pair& p : candidates_) {
        const Collider* a = colliders_[p.i];
        const Collider* b = colliders_[p.j];
        const Gap g = Between(a->c1_, a->hs_, b->c1_, b->hs_);
        if (g.distance <= a->r_ + b->r_ + kContactOffset) Touch(p.i, p.j);
    }
}

void PhysicsWorld::Finish(float dt) {
    for (Rigidbody* b : bodies_) {
        if (!b->dynamic_) continue;
        b->velocity *= std::max(0.0f, 1.0f - b->drag * dt);
        b->angularVelocity *= std::max(0.0f, 1.0f - b->angularDrag * dt);
        Object* o = b->object();
        o->localPosition = b->p1_;
        if (b->turned_) o->localRotation = b->q1_;
    }
}

void PhysicsWorld::CaptureRayShape(Collider* c) {
    const Object* o = c->object();
    Collider::RayShape& r = c->ray_;
    r.valid = true;
    r.position = o->localPosition;
    r.rotation = o->localRotation;
    r.scale = o->localScale;
    r.offset = c->center;
    r.center = RootCenter(*o, c->center);
}

bool PhysicsWorld::RayShapeHolds(const Collider* c) {
    const Collider::RayShape& r = c->ray_;
    const Object* o = c->object();
    return r.valid && Same(r.position, o->localPosition) && Same(r.rotation, o->localRotation) &&
           Same(r.scale, o->localScale) && Same(r.offset, c->center);
}

void PhysicsWorld::Dispatch() {
    if (contacts_.empty()) return;
    std::sort(contacts_.begin(), contacts_.end(), [](const Contact& x, const Contact& y) {
        return x.i != y.i ? x.i < y.i : x.j < y.j;
    });
    // Callbacks may ignore pairs, parent, disable or destroy colliders, or add new ones; the
    // contacts hold pointers, which stay valid until the end of the frame.
    for (size_t k = 0; k < contacts_.size(); ++k) {
        const Contact c = contacts_[k];
        if (!Participates(c.a) || !Participates(c.b) || Ignored(c.a, c.b)) continue;
        const Rigidbody* ba = c.a->attachedRigidbody();
        const Rigidbody* bb = c.b->attachedRigidbody();
        const Vector3 va = ba ? ba->v0_ : Vector3::zero();
        const Vector3 vb = bb ? bb->v0_ : Vector3::zero();
        Send(c.a, Collision{c.b, c.b->object(), c.point, vb - va});
        if (c.b->alive() && c.a->alive())
            Send(c.b, Collision{c.a, c.a->object(), c.point, va - vb});
    }
    contacts_.clear();
}

// Ray casts.

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance,
                           int layerMask) const {
    const Vector3 dir = direction.normalized();
    if (dir.sqrMagnitude() == 0.0f || !(maxDistance > 0.0f)) return false;
    bool found = false;
    float best = maxDistance;
    RaycastHit out;
    if (LayerMask::Contains(layerMask, groundLayer) && origin.y > 0.0f && dir.y < 0.0f) {
        const float t = -origin.y / dir.y;
        if (t <= best) {
            best = t;
            found = true;
            out = {origin + dir * t, Vector3::up(), t, nullptr};
            out.point.y = 0.0f;
        }
    }
    for (Collider* c : colliders_) {
        const Object* o = c->object();
        if (!LayerMask::Contains(layerMask, o->layer) || o->parent() || !c->alive()) continue;
        float r = 0.0f, hs = 0.0f;
        ShapeSize(c, o->localScale, r, hs);
        // A root object's pose is its local one; the step's centre holds while it is unchanged.
        if (!RayShapeHolds(c)) CaptureRayShape(c);
        const Vector3 center = c->ray_.center;
        // Bounds first: the ball of radius r + hs around the centre holds the whole shape (with
        // a little slack, so rounding never rejects what the exact test would hit).
        const Vector3 m = center - origin;
        const float along = Vector3::Dot(m, dir);
        const float reach = (r + hs) * 1.001f + 1e-4f;
        if (along < -reach || along - reach > best) continue;
        if (m.sqrMagnitude() - along * along > reach * reach) continue;
        const float t = RayCapsule(origin, dir, center, hs, r);
        if (t < 0.0f || t > best || (found && t == best)) continue;
        best = t;
        found = true;
        const Vector3 p = origin + dir * t;
        const Vector3 axis{center.x, std::clamp(p.y, center.y - hs, center.y + hs), center.z};
        out = {p, (p - axis).normalized(), t, c};
    }
    if (found) hit = out;
    return found;
}

}  // namespace kestrune::plat
