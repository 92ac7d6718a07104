#pragma once
// Weak handle to an engine object. Reads empty once the object has been destroyed (at the end of
// the frame in which destruction was requested), so game code never follows a dangling pointer.
#include <memory>
#include <type_traits>

namespace pelorin {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) { Assign(object); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) {
        Assign(other.Get());
    }

    T* Get() const {
        if (!ptr_ || life_.expired() || ptr_->IsDestroyed()) return nullptr;
        return ptr_;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    // True when the handle was given an object, whether or not that object still lives.
    bool IsAssigned() const { return ptr_ != nullptr; }
    void Reset() { ptr_ = nullptr; life_.reset(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    template <class>
    friend class Ref;
    void Assign(T* object) {
        ptr_ = object;
        if (object) life_ = object->LifeToken();
    }
    T* ptr_ = nullptr;
    std::weak_ptr<const void> life_;
};

}  // namespace pelorin
