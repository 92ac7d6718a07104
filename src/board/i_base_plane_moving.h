#pragma once
// A board plane's flying copy, as the board drives it: the flight side's plane implements it, and
// the board finds it on the object it takes from the flying-plane pool. The board never names the
// flight classes, which build on the board.
#include <string>

namespace pelorin {

class ItemNodeData;
class Transform;

class IBasePlaneMoving {
public:
    virtual ~IBasePlaneMoving() = default;

    // Binds the copy to the plane's level and its flying picture.
    virtual void SetItemData(const ItemNodeData* itemNodeData, const std::string& spriteIcon) = 0;
    // Joins the track at that marker (below 0: a random one, after a random delay) and earns.
    virtual void Register(int indexPoint) = 0;
    // Leaves the track and stops earning; the node stays where it is.
    virtual void UnRegister() = 0;
    virtual Transform& GetTransform() const = 0;
    virtual void ReturnToPools() = 0;
};

}  // namespace pelorin
