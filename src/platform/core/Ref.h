#pragma once
// Generation-checked weak handles. Every object and component carries a life token that is
// cleared the moment it is destroyed (or its scene unloads), so a handle kept anywhere reads as
// empty at once, even while the deferred destruction has not run yet.
#include <cstddef>
#include <memory>
#include <type_traits>

namespace kestrune::plat {

struct LifeToken {
    bool alive = true;
};

class Trackable {
public:
    Trackable() : token_(std::make_shared<LifeToken>()) {}
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;
    virtual ~Trackable() { token_->alive = false; }

    const std::shared_ptr<LifeToken>& lifeToken() const { return token_; }
    bool alive() const { return token_->alive; }

    // Called by the engine the moment the object or component is destroyed.
    void MarkDead() { token_->alive = false; }

private:
    std::shared_ptr<LifeToken> token_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : ptr_(p), token_(p ? p->lifeToken() : nullptr) {}
    // A handle to an interface of an object (a hook a lower layer declares and a component of a
    // higher one implements): it empties with the object.
    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Ref(U* p) : ptr_(p), token_(p ? p->lifeToken() : nullptr) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& o) : ptr_(o.get()), token_(o.get() ? o.get()->lifeToken() : nullptr) {}

    T* get() const { return token_ && token_->alive ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() {
        ptr_ = nullptr;
        token_.reset();
    }

    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const T* p) const { return get() == p; }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<LifeToken> token_;
};

}  // namespace kestrune::plat
