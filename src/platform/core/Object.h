#pragma once
// A scene node: transform, active flag, name, tag, layer and components.
#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Quaternion.h"

namespace kestrune::plat {

class Engine;

class Object : public Trackable {
public:
    ~Object() override;

    std::string name;
    std::string tag;
    int layer = 0;

    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale{1.0f, 1.0f, 1.0f};

    Engine& engine() const { return *engine_; }

    // Transform.
    Object* parent() const { return parent_; }
    const std::vector<Object*>& children() const { return children_; }
    // Room for n children, for an object things are parented to during play (a hand the ball
    // moves to): re-parenting then allocates nothing.
    void ReserveChildren(size_t n) { children_.reserve(n); }
    // Re-parents; by default the world pose is kept.
    void SetParent(Object* newParent, bool keepWorldPose = true);
    // A root's pose is its local one, read inline: most objects the game moves have no parent.
    Vector3 position() const { return parent_ ? ChildPosition() : localPosition; }
    void SetPosition(Vector3 world) { localPosition = parent_ ? ChildLocalPosition(world) : world; }
    Quaternion rotation() const { return parent_ ? parent_->rotation() * localRotation : localRotation; }
    void SetRotation(Quaternion world) {
        localRotation = parent_ ? Quaternion::Inverse(parent_->rotation()) * world : world;
    }
    Vector3 lossyScale() const { return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale) : localScale; }
    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const {
        return Quaternion::Inverse(rotation()) * world;
    }
    void LookAt(Vector3 worldTarget, Vector3 up = Vector3::up());
    // A child by name, or a path of names below this object ("panel/startButton").
    Object* Find(std::string_view path) const;
    // Names from the root down to this object, separated by "/".
    std::string Path() const;

    // Activation.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    // Components.
    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Changes whenever a component is added or destroyed: an answer of GetComponent kept with
    // it holds while it stays the same.
    uint32_t componentsVersion() const { return componentsVersion_; }

    // Survives single scene loads (applies to the root of the hierarchy).
    void KeepAcrossLoads();
    bool keptAcrossLoads() const;
    int scene() const { return scene_; }
    bool destroyed() const { return destroyed_; }

private:
    friend class Engine;
    explicit Object(Engine& engine, std::string n) : name(std::move(n)), engine_(&engine) {}
    Component* Attach(std::unique_ptr<Component> c);
    Vector3 ChildPosition() const;
    Vector3 ChildLocalPosition(Vector3 world) const;
    // GetComponent remembers its last few answers per type, until a component of this object
    // is added or destroyed: game code asks the same object for the same types every step.
    struct Lookup {
        const std::type_info* type = nullptr;
        void* found = nullptr;
    };
    void ForgetLookups() const {
        for (Lookup& l : lookups_) l.type = nullptr;
        ++componentsVersion_;
    }
    // Brings OnCreate/OnEnable/OnDisable in line with the current activation, down the tree.
    void RefreshActivation();

    Engine* engine_;
    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool destroyed_ = false;
    bool finished_ = false;  // its destruction callbacks have run; freed at the next compaction
    bool kept_ = false;
    int scene_ = 0;
    mutable Lookup lookups_[4];
    mutable uint8_t nextLookup_ = 0;
    mutable uint32_t componentsVersion_ = 1;
};

template <class T, class... Args>
T* Object::AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    static_cast<Component*>(raw)->callbacks_ = Component::OverriddenCallbacks<T>();
    Attach(std::move(c));
    return raw;
}

template <class T>
T* Object::GetComponent() const {
    const std::type_info* type = &typeid(T);
    for (const Lookup& l : lookups_)
        if (l.type == type) return static_cast<T*>(l.found);
    T* found = nullptr;
    for (const auto& c : components_)
        if (!c->destroyed_)
            if (auto* t = dynamic_cast<T*>(c.get())) {
                found = t;
                break;
            }
    lookups_[nextLookup_] = {type, static_cast<void*>(found)};
    nextLookup_ = static_cast<uint8_t>((nextLookup_ + 1) % 4);
    return found;
}

template <class T>
std::vector<T*> Object::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (!c->destroyed_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

template <class T>
T* Object::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Object* ch : children_)
        if (T* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> Object::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy()) return out;
    for (T* t : GetComponents<T>()) out.push_back(t);
    for (Object* ch : children_)
        for (T* t : ch->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
    return out;
}

template <class T>
T* Object::GetComponentInParent() const {
    for (const Object* o = this; o; o = o->parent_)
        if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return object_ ? object_->GetComponent<T>() : nullptr;
}

}  // namespace kestrune::plat
