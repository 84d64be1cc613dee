#pragma once

#include <concepts>
#include <memory>

namespace engine {

/// A handle that keeps its object in memory.
template <class T>
using Ref = std::shared_ptr<T>;

/// Expires when the owner that it was taken from is destroyed.
using Lifetime = std::weak_ptr<const void>;

/// Whatever registers listeners, timers or tweens. None of them runs after its owner is destroyed, which is what makes
/// capturing `this` safe. Mix-ins inherit it virtually, so that an object is one owner however it is put together.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner() = default;

    Lifetime lifetime() const {
        if (!token_) token_ = std::make_shared<char>();
        return token_;
    }

private:
    mutable std::shared_ptr<const void> token_;
};

/// A pointer to an owner that turns null when the owner is destroyed. It can be taken in a constructor too.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    template <std::derived_from<T> U>
    Weak(U* object) : object_(object), lifetime_(object ? object->lifetime() : Lifetime{}) {}
    template <std::derived_from<T> U>
    Weak(U& object) : Weak(&object) {}
    template <std::derived_from<T> U>
    Weak(const Ref<U>& object) : Weak(object.get()) {}
    template <std::derived_from<T> U>
    Weak(const Weak<U>& other) : Weak(other.get()) {}

    T* get() const { return lifetime_.expired() ? nullptr : object_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* object_ = nullptr;
    Lifetime lifetime_;
};

template <class T>
Weak(T*) -> Weak<T>;
template <class T>
Weak(const Ref<T>&) -> Weak<T>;

}  // namespace engine
