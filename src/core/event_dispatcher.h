#pragma once
// The construction both event buses share: per event text, one immutable list of callbacks taking
// one untyped argument. A post runs the list as it stood when the post began, in registration
// order, before it returns. A subscription may have an owner, the component that made it: it ends
// when the owner is destroyed, so no owner has to remove it by hand on the way out.
#include <any>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/multicast_callback.h"
#include "core/singleton.h"

namespace pelorin {

using EventCallback = Callback<const std::any&>;
using EventMulticast = MulticastCallback<const std::any&>;

// Lets the pool be searched with a string_view without building a string.
struct EventTextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const {
        return std::hash<std::string_view>{}(text);
    }
};

template <class T, class Id, std::string_view (*KeyOf)(Id)>
class EventDispatcher : public Singleton<T> {
public:
    using PoolEvent =
        std::unordered_map<std::string, EventMulticast, EventTextHash, std::equal_to<>>;

    PoolEvent _PoolEvent;
    // Working slot of the operations; nothing else reads it.
    EventMulticast paramOut;

    T& RegisterEvent(Id id, const EventCallback& action, const Object* owner = nullptr) {
        std::string_view key = KeyOf(id);
        auto it = _PoolEvent.find(key);
        paramOut = it != _PoolEvent.end() ? it->second : EventMulticast();
        paramOut += action.OwnedBy(owner);
        if (it != _PoolEvent.end())
            it->second = paramOut;
        else
            _PoolEvent.emplace(std::string(key), paramOut);
        return Self();
    }

    // An entry emptied here, or by the end of its owners, stays until the next post of its text
    // finds it empty.
    T& RemoveEvent(Id id, const EventCallback& action) {
        auto it = _PoolEvent.find(KeyOf(id));
        if (it == _PoolEvent.end()) return Self();
        paramOut = it->second;
        paramOut -= action;
        it->second = paramOut;
        return Self();
    }

    T& PostEvent(Id id, const std::any& param = {}) {
        auto it = _PoolEvent.find(KeyOf(id));
        if (it == _PoolEvent.end()) return Self();
        paramOut = it->second.Pruned();
        it->second = paramOut;
        if (paramOut.IsEmpty()) {
            _PoolEvent.erase(it);
            return Self();
        }
        // A callback may register or remove (and so rewrite paramOut): run our own copy.
        EventMulticast list = paramOut;
        list.Invoke(param);
        return Self();
    }

    T& Clear() {
        _PoolEvent.clear();
        return Self();
    }

private:
    T& Self() { return static_cast<T&>(*this); }
};

}  // namespace pelorin
