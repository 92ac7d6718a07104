/*
 * Keeps a node's record, id and cell index, and answers level and experience from the record, with
 * fallbacks when there is none.
 */
#include "board/node_component.h"

#include "core/records/item_node_data.h"
#include "platform/transform.h"

namespace pelorin {

NodeComponent& NodeComponent::Init(const ItemNodeData* item_node_data) {
    _ItemNodeData = item_node_data;
    // The id is taken here, so a node that was never initialised reports 0.
    _IndexId = static_cast<int>(GetInstanceId());
    return *this;
}

NodeComponent& NodeComponent::SetPosition(Vector3 position) {
    GetTransform().SetPosition(position);
    return *this;
}

Vector3 NodeComponent::GetPosition() const { return GetTransform().Position(); }

NodeComponent& NodeComponent::SetIndex(int xColumn, int yRow) {
    _XColumn = xColumn;
    _YRow = yRow;
    return *this;
}

int NodeComponent::GetLevel() const { return _ItemNodeData ? _ItemNodeData->Level : -1; }

int NodeComponent::GetExp() const { return _ItemNodeData ? _ItemNodeData->Exp : 0; }

}  // namespace pelorin
