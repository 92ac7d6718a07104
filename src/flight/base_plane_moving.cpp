/*
 * Links a flying object to a level record and keeps the track and the earnings informed of it.
 * SetItemData has to come before Register, which does nothing without a record. UnRegister takes
 * both entries out again, and the profit text is refreshed after either change.
 */
#include "flight/base_plane_moving.h"

#include "core/records/item_node_data.h"
#include "flight/earning_display.h"
#include "flight/earning_manager.h"
#include "flight/game_moving_manager.h"
#include "platform/scene_object.h"
#include "pools_audio/pool_extension.h"

namespace pelorin {

void BasePlaneMoving::Awake() {
    // Kept apart because SetItemData adds the level to it. With a default of 10, level 4 draws at
    // 14 and a later level 2 at 12, not 16.
    if (SpriteRenderer* renderer = _RendererItem.Get()) _SortingOrderDefault = renderer->sortingOrder;
}

void BasePlaneMoving::OnDestroy() {
    if (GameMovingManager* track = GameMovingManager::Instance.Get()) track->UnRegisterMoving(this);
}

void BasePlaneMoving::SetItemData(const ItemNodeData* itemNodeData, const std::string& spriteIcon) {
    _ItemNodeData = itemNodeData;
    if (SpriteRenderer* renderer = _RendererItem.Get()) {
        renderer->sprite = spriteIcon;
        renderer->sortingOrder = _SortingOrderDefault + (itemNodeData ? itemNodeData->Level : 0);
    }
}

void BasePlaneMoving::Register(int indexPoint) {
    if (!_ItemNodeData) return;
    if (GameMovingManager* track = GameMovingManager::InstanceAwake())
        track->RegisterMoving(this, _ItemNodeData, indexPoint, _ItemNodeData->PerCircleTime);
    if (EarningManager* earning = EarningManager::InstanceAwake()) earning->RegisterData(_ItemNodeData);
    RefreshProfitText();
}

void BasePlaneMoving::UnRegister() {
    if (GameMovingManager* track = GameMovingManager::InstanceAwake()) track->UnRegisterMoving(this);
    // Hands over the current record, so call this before SetItemData binds another one, or the
    // wrong level would leave the earnings.
    if (_ItemNodeData)
        if (EarningManager* earning = EarningManager::InstanceAwake()) earning->UnRegisterData(_ItemNodeData);
    RefreshProfitText();
}

void BasePlaneMoving::EnableFx() {
    ParticleEffect* trail = _FxRunLine.Get();
    if (!trail) return;
    int level = _ItemNodeData ? _ItemNodeData->Level : 0;
    // The colour is set before Play starts the trail, and is white when there is no colour table.
    trail->startColor = _ColorData ? _ColorData->GetColor(level) : Color::White();
    trail->Play();
}

void BasePlaneMoving::DisableFx() {
    if (ParticleEffect* trail = _FxRunLine.Get()) trail->Stop();
}

void BasePlaneMoving::ReturnToPools() { PoolExtension::SetPool(_PoolId, &GetObject()); }

void BasePlaneMoving::RefreshProfitText() {
    if (IEarningDisplay* display = IEarningDisplay::Find()) display->UpdateTextProfitPerSec();
}

}  // namespace pelorin
