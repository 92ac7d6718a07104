#pragma once
// An ordered, immutable list of callbacks. Adding or removing yields a new list, so an invocation
// runs the list as it stood when it began, whatever its callbacks register or remove meanwhile.
// The empty list is held as no list at all.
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

    // This list with `c` appended.
    MulticastCallback Plus(const Element& c) const {
        auto next = list_ ? std::make_shared<std::vector<Element>>(*list_)
                          : std::make_shared<std::vector<Element>>();
        next->push_back(c);
        return MulticastCallback(std::move(next));
    }

    // This list without the last element equal to `c`; the same list when there is none.
    MulticastCallback Minus(const Element& c) const {
        if (!list_) return *this;
        for (std::size_t i = list_->size(); i-- > 0;) {
            if (!((*list_)[i] == c)) continue;
            if (list_->size() == 1) return MulticastCallback();
            auto next = std::make_shared<std::vector<Element>>(*list_);
            next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
            return MulticastCallback(std::move(next));
        }
        return *this;
    }

    MulticastCallback& operator+=(const Element& c) { return *this = Plus(c); }
    MulticastCallback& operator-=(const Element& c) { return *this = Minus(c); }

    void Invoke(Args... args) const {
        std::shared_ptr<const std::vector<Element>> list = list_;  // kept alive through the calls
        if (!list) return;
        for (const Element& c : *list) c(args...);
    }

private:
    explicit MulticastCallback(std::shared_ptr<const std::vector<Element>> list)
        : list_(std::move(list)) {}
    std::shared_ptr<const std::vector<Element>> list_;
};

}  // namespace pelorin
