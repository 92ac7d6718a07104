#pragma once
// Base of everything that sits in a board cell (planes, boxes, the trash) and of the cell
// backgrounds: the record it stands for, its pool and its cell. The overridable operations return
// the node itself so calls chain.
#include "platform/component.h"
#include "platform/math.h"
#include "core/ids/pool_enums.h"

namespace pelorin {

class ItemNodeData;

class NodeComponent : public Component {
public:
    // Set in the template: BaseItemGrid for planes, BaseItemBox for boxes, Trash for the trash.
    PoolEnums::PoolId _PoolId = PoolEnums::PoolId::None;
    const ItemNodeData* _ItemNodeData = nullptr;  // for a box, the plane inside
    int _IndexId = 0;
    int _XColumn = 0;
    int _YRow = 0;

    virtual NodeComponent& Init(const ItemNodeData* item_node_data);
    // A tap on a node that cannot be dragged.
    virtual NodeComponent& TouchBusy() { return *this; }
    // Called on every node before the board is emptied for the challenge mode.
    virtual NodeComponent& FlightTouchBusy() { return *this; }
    virtual NodeComponent& SetEnable() { return *this; }
    virtual NodeComponent& SetPosition(Vector3 position);
    virtual NodeComponent& SetDisable() { return *this; }
    virtual NodeComponent& SetBusy(bool isBusy) { return *this; }
    // Busy nodes can be tapped but not dragged; everything but the trash is busy by default.
    virtual bool IsBusy() const { return _PoolId != PoolEnums::PoolId::Trash; }

    Vector3 GetPosition() const;
    NodeComponent& SetIndex(int xColumn, int yRow);
    int GetIndexX() const { return _XColumn; }
    int GetIndexY() const { return _YRow; }
    // The record's level and experience; -1 and 0 for a node without a record.
    int GetLevel() const;
    int GetExp() const;
    int GetId() const { return _IndexId; }
    PoolEnums::PoolId GetPoolId() const { return _PoolId; }
};

}  // namespace pelorin
