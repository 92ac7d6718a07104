#pragma once
// An ordered, immutable list of callbacks. Adding or removing yields a new list, so an invocation
// runs the list as it stood when it began, whatever its callbacks register or remove meanwhile.
// The empty list is held as no list at all. A callback whose owner has been destroyed is never
// called and is left out of the next list made from this one.
#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include "core/callback.h"

namespace pelorin {

template <class... Args>
class MulticastCallback {
public:
    using Element = Callback<Args...>;

    MulticastCallback() = default;

    bool IsEmpty() const { return list_ == nullptr; }
    explicit operator bool() const { return list_ != nullptr; }
    std::size_t Count() const { return list_ ? list_->size() : 0; }
    std::span<const Element> Elements() const {
        return list_ ? std::span<const Element>(*list_) : std::span<const Element>();
    }

    // This list with `c` appended. Each new list leaves out the callbacks whose owner is gone.
    MulticastCallback Plus(const Element& c) const {
        auto next = Live();
        next->push_back(c);
        return MulticastCallback(std::move(next));
    }

    // This list without the last element equal to `c`; the same list when there is none.
    MulticastCallback Minus(const Element& c) const {
        if (!list_) return *this;
        for (std::size_t i = list_->size(); i-- > 0;) {
            if (!((*list_)[i] == c)) continue;
            auto next = Live(i);
            return next->empty() ? MulticastCallback() : MulticastCallback(std::move(next));
        }
        return *this;
    }

    // This list without the callbacks whose owner is gone; the same list when all are live.
    MulticastCallback Pruned() const {
        if (!list_) return *this;
        bool anyExpired = false;
        for (const Element& c : *list_) anyExpired = anyExpired || c.Expired();
        if (!anyExpired) return *this;
        auto next = Live();
        return next->empty() ? MulticastCallback() : MulticastCallback(std::move(next));
    }

    MulticastCallback& operator+=(const Element& c) { return *this = Plus(c); }
    MulticastCallback& operator-=(const Element& c) { return *this = Minus(c); }

    void Invoke(Args... args) const {
        std::shared_ptr<const std::vector<Element>> list = list_;  // kept alive through the calls
        if (!list) return;
        for (const Element& c : *list) c(args...);
    }

private:
    static constexpr std::size_t None = static_cast<std::size_t>(-1);
    // A copy of the list without expired callbacks and without element `skip`.
    std::shared_ptr<std::vector<Element>> Live(std::size_t skip = None) const {
        auto next = std::make_shared<std::vector<Element>>();
        if (!list_) return next;
        next->reserve(list_->size() + 1);
        for (std::size_t i = 0; i < list_->size(); ++i)
            if (i != skip && !(*list_)[i].Expired()) next->push_back((*list_)[i]);
        return next;
    }

    explicit MulticastCallback(std::shared_ptr<const std::vector<Element>> list)
        : list_(std::move(list)) {}
    std::shared_ptr<const std::vector<Element>> list_;
};

}  // namespace pelorin
