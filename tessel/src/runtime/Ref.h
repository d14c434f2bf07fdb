#pragma once

#include "runtime/Object.h"

#include <type_traits>
#include <utility>

namespace tessel {

// Owning pointer on an Object's intrusive reference count.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    explicit Ref(T* object) : object_(object) { if (object_) object_->retain(); }
    Ref(const Ref& other) : Ref(other.object_) {}
    Ref(Ref&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.get()) {}
    ~Ref() { if (object_) object_->release(); }

    Ref& operator=(Ref other) noexcept { std::swap(object_, other.object_); return *this; }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }

    // Hands the reference to a caller (a handle); the Ref becomes empty.
    T* detach() { return std::exchange(object_, nullptr); }
    // Takes over a reference that was counted elsewhere.
    static Ref adopt(T* object) { Ref ref; ref.object_ = object; return ref; }

private:
    T* object_ = nullptr;
};

template <class T, class... Args>
Ref<T> make(Args&&... args)
{
    T* object = new T(std::forward<Args>(args)...);
    object->countFirstReference();
    return Ref<T>::adopt(object);
}

// Asks early for the objects a destructor is about to release: they lie out
// of the cache when a collection is let go, and asked together they arrive
// together instead of one after the other.
template <class... Refs>
void prefetchObjects(const Refs&... refs)
{
    (__builtin_prefetch(refs.get(), 1), ...);
}

template <class T>
Ref<T> refTo(T* object)
{
    return Ref<T>(object);
}

} // namespace tessel
