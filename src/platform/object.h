#pragma once
// Base of scene objects and components: an instance id, a name, and a life token that weak
// handles (Ref) watch.
#include <cstdint>
#include <memory>
#include <string>

namespace pelorin {

using InstanceId = std::int64_t;

class Object {
public:
    Object();
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    InstanceId GetInstanceId() const { return id_; }
    bool IsDestroyed() const { return destroyed_; }
    std::weak_ptr<const void> LifeToken() const { return life_; }

protected:
    void MarkDestroyed() {
        destroyed_ = true;
        life_.reset();
    }

private:
    InstanceId id_;
    bool destroyed_ = false;
    std::shared_ptr<const void> life_;
};

}  // namespace pelorin
