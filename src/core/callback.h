#pragma once
// A callback with an identity, so that the value a subscriber registered can later remove it.
// Two callbacks are equal when they have the same target object and the same function:
// copies of one callback are equal, and every binding of one method to one object is equal.
// A callback may have an owner, an engine object: once the owner is destroyed the callback is
// expired and calling it does nothing, so lists can drop it without the owner leaving by hand.
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/object.h"

namespace pelorin {

template <class... Args>
class Callback {
public:
    using Function = std::function<void(Args...)>;

    Callback() = default;

    // A fresh identity: equal only to copies of this value.
    template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, Callback> && std::is_invocable_v<F&, Args...>)
        Callback(
            F&& function)  // NOLINT: implicit, so a lambda can be passed where a callback is wanted
        : fn_(std::make_shared<const Function>(std::forward<F>(function))) {
        key_ = fn_.get();
    }

    // `target->*Method`, equal to every other binding of that method to that object. A target that
    // is an engine object owns the binding.
    template <auto Method, class T>
    static Callback Bind(T* target) {
        Callback c;
        c.target_ = MostDerived(target);
        c.key_ = &MethodKey<Method>::tag;
        c.fn_ = std::make_shared<const Function>(
            [target](Args... args) { (target->*Method)(std::forward<Args>(args)...); });
        if constexpr (std::is_base_of_v<Object, T>) c = c.OwnedBy(target);
        return c;
    }

    // This callback, equal to it, expiring with `owner` as well as with any owner it already has
    // (a method bound to one component and registered by another must outlive neither).
    Callback OwnedBy(const Object* owner) const {
        Callback c = *this;
        if (!owner) return c;
        std::weak_ptr<const void> life = owner->LifeToken();
        for (const auto& known : owners_)
            if (!known.owner_before(life) && !life.owner_before(known)) return c;
        c.owners_.push_back(std::move(life));
        return c;
    }

    explicit operator bool() const { return fn_ != nullptr; }
    const void* Target() const { return target_; }
    // An owner has been destroyed.
    bool Expired() const {
        for (const auto& owner : owners_)
            if (owner.expired()) return true;
        return false;
    }

    void operator()(Args... args) const {
        if (fn_ && !Expired()) (*fn_)(std::forward<Args>(args)...);
    }

    friend bool operator==(const Callback& a, const Callback& b) {
        return a.target_ == b.target_ && a.key_ == b.key_;
    }

private:
    template <auto Method>
    struct MethodKey {
        static inline const char tag = 0;
    };
    template <class T>
    static const void* MostDerived(T* p) {
        if constexpr (std::is_polymorphic_v<T>)
            return dynamic_cast<const void*>(p);
        else
            return static_cast<const void*>(p);
    }

    const void* target_ = nullptr;
    const void* key_ = nullptr;
    std::shared_ptr<const Function> fn_;
    std::vector<std::weak_ptr<const void>> owners_;
};

}  // namespace pelorin
