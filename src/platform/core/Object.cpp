/*
 * Maintains the scene tree and turns changes of activation into component callbacks. Only local
 * poses are stored; world poses are worked out through the parents on each request. SetActive and
 * SetParent call RefreshActivation when a change may reach the components, while Attach registers
 * new ones with the engine, which creates them at once or after the open batch.
 */
#include "platform/core/Object.h"

#include <algorithm>

#include "platform/core/Engine.h"

namespace kestrune::plat {

Object::~Object() = default;

bool Object::activeInHierarchy() const {
    for (const Object* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    return true;
}

void Object::SetActive(bool active) {
    if (active == activeSelf_) return;
    activeSelf_ = active;
    // A destroyed object still records the flag, but its components get no callbacks.
    if (!destroyed_) RefreshActivation();
}

void Object::RefreshActivation() {
    const bool active = activeInHierarchy();
    Engine& e = *engine_;
    // Indexes instead of iterators: a callback may add a component to this object, and the growing
    // vector would invalidate iterators.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->destroyed_) continue;
        if (active) {
            if (!c->created_) {
                // Inside a batch, creation waits in pendingCreate_ instead of running in the
                // middle of it.
                if (e.batchDepth_ > 0)
                    e.pendingCreate_.push_back(c);
                else
                    e.CreateNow(c);
            } else if (c->enabled_ && !c->live_) {
                // Set before the callback, so a nested refresh from OnEnable finds the component
                // live and does not enable it twice.
                c->live_ = true;
                e.Changed(c);
                c->OnEnable();
                e.QueueStart(c);
            }
        } else if (c->live_) {
            c->live_ = false;
            e.Changed(c);
            c->OnDisable();
            e.scheduler.StopOwnedBy(c);
        } else {
            // A component that is not live gets no OnDisable, but scheduled work it owns is
            // stopped all the same.
            e.scheduler.StopOwnedBy(c);
        }
    }
    // A child switched off itself is skipped with its subtree: nothing below it was active before
    // or becomes active now.
    for (size_t i = 0; i < children_.size(); ++i)
        if (children_[i]->activeSelf_) children_[i]->RefreshActivation();
}

Component* Object::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->object_ = this;
    components_.push_back(std::move(c));
    // A remembered GetComponent answer, "none" included, may be wrong once a component is added.
    ForgetLookups();
    if (destroyed_) {
        // Added after the object was destroyed (by a copy that removed itself at creation, say):
        // it goes with the object and never runs.
        raw->destroyed_ = true;
        raw->finished_ = finished_;
        raw->MarkDead();
        return raw;
    }
    engine_->Register(raw);
    // On an inactive object outside a batch neither branch runs; RefreshActivation creates the
    // component when the object becomes active.
    if (engine_->batchDepth_ > 0)
        engine_->pendingCreate_.push_back(raw);
    else if (activeInHierarchy())
        engine_->CreateNow(raw);
    return raw;
}

void Object::SetParent(Object* newParent, bool keepWorldPose) {
    if (newParent == parent_ || destroyed_) return;  // a destroyed object stays where it dies
    if (newParent && newParent->destroyed_) {
        // Under a destroyed parent it would outlive the parent's memory; it goes with it instead.
        engine_->Destroy(this);
        return;
    }
    for (Object* p = newParent; p; p = p->parent_)
        if (p == this) return;  // would make a cycle
    // Surviving loads is decided by the root: a child moved out keeps its root's choice, an
    // object moved under another follows its new root.
    const bool wasKept = keptAcrossLoads();
    // The world pose and activation are read before the links change, since they derive from the
    // old parents.
    Vector3 wp = position();
    Quaternion wr = rotation();
    Vector3 ws = lossyScale();
    bool wasActive = activeInHierarchy();
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    }
    parent_ = newParent;
    if (parent_) {
        parent_->children_.push_back(this);
        scene_ = parent_->scene_;
        kept_ = false;
    } else {
        kept_ = wasKept;
    }
    if (keepWorldPose) {
        SetPosition(wp);
        SetRotation(wr);
        Vector3 ps = parent_ ? parent_->lossyScale() : Vector3::one();
        auto div = [](float a, float b) { return b != 0.0f ? a / b : a; };
        // With a world scale of 6 under a parent scale of 2, the local scale becomes 3. An axis
        // where the parent's scale is 0 keeps the world value, avoiding a division by zero.
        localScale = {div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)};
    }
    if (!destroyed_ && wasActive != activeInHierarchy()) RefreshActivation();
}

Vector3 Object::ChildPosition() const { return parent_->TransformPoint(localPosition); }

Vector3 Object::ChildLocalPosition(Vector3 world) const { return parent_->InverseTransformPoint(world); }

// Scales, rotates, then moves; InverseTransformPoint undoes this in reverse. Without rotation, at
// position 10 and scale 2, local 3 becomes 16, and (16 - 10) / 2 gives 3 again.
Vector3 Object::TransformPoint(Vector3 local) const {
    return position() + rotation() * Vector3::Scale(lossyScale(), local);
}

Vector3 Object::InverseTransformPoint(Vector3 world) const {
    Vector3 d = Quaternion::Inverse(rotation()) * (world - position());
    Vector3 s = lossyScale();
    // An axis scaled to 0 has no inverse, so its coordinate becomes 0.
    auto div = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
    return {div(d.x, s.x), div(d.y, s.y), div(d.z, s.z)};
}

void Object::LookAt(Vector3 worldTarget, Vector3 up) {
    Vector3 dir = worldTarget - position();
    // A target closer than about 1e-6 gives no usable direction, and the rotation stays as it is.
    if (dir.sqrMagnitude() > 1e-12f) SetRotation(Quaternion::LookRotation(dir, up));
}

// Each step takes the first living child with the name and never goes back to try a namesake. An
// empty path returns this object.
Object* Object::Find(std::string_view path) const {
    const Object* cur = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Object* next = nullptr;
        for (Object* ch : cur->children_)
            if (!ch->destroyed_ && ch->name == part) {
                next = ch;
                break;
            }
        if (!next) return nullptr;
        cur = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Object*>(cur);
}

std::string Object::Path() const { return parent_ ? parent_->Path() + "/" + name : name; }

void Object::KeepAcrossLoads() {
    Object* root = this;
    while (root->parent_) root = root->parent_;
    // Only the root's flag counts, which is why SetParent clears it on an object that gets a
    // parent and hands the old root's choice to one that becomes a root.
    root->kept_ = true;
}

bool Object::keptAcrossLoads() const {
    const Object* root = this;
    while (root->parent_) root = root->parent_;
    return root->kept_;
}

}  // namespace kestrune::plat
