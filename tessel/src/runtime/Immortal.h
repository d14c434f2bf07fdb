#pragma once

#include "runtime/HandleTable.h"

#include <new>
#include <utility>

namespace tessel {

// Storage for a single object that is never destroyed: threads may still hold
// handles on it while the process exits, so it must outlive static
// destruction. It keeps one reference of its own, so releasing handles never
// frees it, and one handle value for good.
template <class T>
class Immortal {
public:
    template <class... Args>
    explicit Immortal(Args&&... args)
    {
        object_ = new (storage_) T(std::forward<Args>(args)...);
        object_->retain();
        HandleTable::pin(*object_);
    }
    T& get() { return *object_; }

private:
    alignas(T) unsigned char storage_[sizeof(T)];
    T* object_;
};

} // namespace tessel
