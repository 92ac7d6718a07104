/*
 * Ties a plane in its cell to the copy that flies for it. The copy is stored through
 * SetBasePlaneMoving, and either recall method unregisters it, passes it to the board with this
 * cell's column and row, and then forgets it. In this class only SetBusy writes the busy flag, so
 * a recall alone leaves it as it was.
 */
#include "board/base_plane_component.h"

#include "board/game_manager.h"
#include "board/i_base_plane_moving.h"
#include "core/records/item_node_data.h"
#include "core/records/item_node_image.h"
#include "persistence/player_data.h"

namespace pelorin {

NodeComponent& BasePlaneComponent::Init(const ItemNodeData* item_node_data) {
    // Without a picture table or item data the sprite name becomes empty, which clears a picture
    // left from an earlier item.
    if (SpriteRenderer* renderer = _RendererItem.Get())
        renderer->sprite = (_ItemNodeImage && item_node_data)
                               ? _ItemNodeImage->GetSpriteWithLevel(item_node_data->Level)
                               : std::string();
    transform = &GetTransform();
    return NodeComponent::Init(item_node_data);
}

NodeComponent& BasePlaneComponent::SetBusy(bool isBusy) {
    IsMinerGold = isBusy;
    return *this;
}

NodeComponent& BasePlaneComponent::SetEnable() {
    if (SpriteRenderer* renderer = _RendererItem.Get()) renderer->SetEnabled(true);
    return *this;
}

NodeComponent& BasePlaneComponent::SetDisable() {
    if (SpriteRenderer* renderer = _RendererItem.Get()) renderer->SetEnabled(false);
    return *this;
}

IBasePlaneMoving* BasePlaneComponent::GetBasePlaneMoving() const {
    return dynamic_cast<IBasePlaneMoving*>(_BasePlaneMoving.Get());
}

void BasePlaneComponent::SetBasePlaneMoving(IBasePlaneMoving* basePlaneMoving) {
    // Casts across from the interface to its component; null, or an object that is no Component,
    // reads back as no copy.
    _BasePlaneMoving = dynamic_cast<Component*>(basePlaneMoving);
}

NodeComponent& BasePlaneComponent::TouchBusy() {
    if (IBasePlaneMoving* copy = GetBasePlaneMoving()) {
        copy->UnRegister();
        if (GameManager* board = GameManager::InstanceAwake())
            board->RecallCopy(_XColumn, _YRow, copy, this);
        else
            PlayerData::SaveItemMoving(-1, _XColumn, _YRow);
    }
    // Cleared even when no copy was found, so a second tap does not recall again.
    _BasePlaneMoving.Reset();
    return *this;
}

NodeComponent& BasePlaneComponent::FlightTouchBusy() {
    // Leaving for the challenge mode: home at once, and the saved keys keep the plane flying so it
    // takes off again when the board comes back.
    if (IBasePlaneMoving* copy = GetBasePlaneMoving()) {
        copy->UnRegister();
        // With no board awake nothing is saved here, whereas TouchBusy then stores -1 for the
        // cell.
        if (GameManager* board = GameManager::InstanceAwake())
            board->SetItemBackToNodeFlight(_XColumn, _YRow, copy, this);
    }
    _BasePlaneMoving.Reset();
    return *this;
}

}  // namespace pelorin
