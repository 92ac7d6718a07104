#pragma once
// Anything that flies the track: the track drives its node and tells it when its trail shows.
namespace pelorin {

class Transform;

class IMoving {
public:
    virtual ~IMoving() = default;

    virtual void Register(int indexPoint) = 0;
    virtual void Stop() = 0;
    virtual void UnRegister() = 0;
    virtual void EnableFx() = 0;
    virtual void DisableFx() = 0;
    // The node the path animation moves.
    virtual Transform& GetTransform() const = 0;
};

}  // namespace pelorin
