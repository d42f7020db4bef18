#pragma once
// Weak handles to scene objects and components. A Ref tests false once its target is destroyed
// (at the end of the frame it was destroyed in) or its scene unloaded; it never dangles.
#include <memory>

namespace engine {

// Base of everything a Ref can point at: owns the token that Refs watch.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() = default;

    // Expires when the object is deleted; every Ref to it tests false from then on.
    std::weak_ptr<const void> lifetimeToken() const { return token_; }

private:
    std::shared_ptr<const void> token_ = std::make_shared<char>(0);
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: "no target" reads naturally as nullptr
    Ref(T* target) : target_(target) {  // NOLINT: taking a live pointer is the normal way in
        if (target) token_ = target->lifetimeToken();
    }
    template <class U>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}  // NOLINT: upcast

    explicit operator bool() const { return target_ && !token_.expired(); }
    T* get() const { return *this ? target_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    T* target_ = nullptr;
    std::weak_ptr<const void> token_;
};

}  // namespace engine
