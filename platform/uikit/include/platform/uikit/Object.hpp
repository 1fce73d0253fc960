#pragma once

#include <memory>

namespace platform {

// Base of every UI object that others refer to without owning it: views, view controllers, layers
// and the delegate protocols. It carries a lifetime token, so that a WeakRef to it empties itself
// when the object is destroyed, even for references taken inside a constructor (where a weak_ptr
// to the object under construction cannot be had yet).
//
// Protocols (delegates, data sources) derive from it virtually, so a class that is both a view
// controller and a delegate has one token.
class Object {
public:
    Object() : alive_(std::make_shared<char>(0)) {}
    Object(const Object&) : alive_(std::make_shared<char>(0)) {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() = default;

    std::weak_ptr<const void> lifetimeToken() const { return alive_; }

private:
    std::shared_ptr<const char> alive_;
};

// A non-owning reference that reads as null once its object is gone (the phone's `weak`).
template <class T> class WeakRef {
public:
    WeakRef() = default;
    WeakRef(std::nullptr_t) {}
    WeakRef(T* object) : object_(object) {
        if (object)
            token_ = static_cast<const Object*>(object)->lifetimeToken();
    }

    template <class U> WeakRef(const std::shared_ptr<U>& object) : WeakRef(object.get()) {}

    T* get() const { return token_.expired() ? nullptr : object_; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { *this = WeakRef(); }
    // Identity of the referenced object, also after it is gone.
    const T* address() const { return object_; }

private:
    T* object_ = nullptr;
    std::weak_ptr<const void> token_;
};

} // namespace platform
