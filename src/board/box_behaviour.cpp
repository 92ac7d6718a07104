#include "board/box_behaviour.h"

#include "core/records/box_data.h"
#include "board/game_manager.h"
#include "core/durations.h"
#include "platform/tween/tween.h"
#include "pools_audio/pool_extension.h"
#include "pools_audio/sound_manager_extension.h"

namespace pelorin {

void BoxBehaviour::SetIcon(BoxEnums::BoxId id) {
    if (SpriteRenderer* renderer = _SpriteBox.Get(); renderer && _BoxData) renderer->sprite = _BoxData->GetIcon(id);
}

NodeComponent& BoxBehaviour::SetPosition(Vector3 position) {
    IsReady = false;
    Transform& node = GetTransform();
    // A fall already under way is dropped, not finished: a box moved while falling (the board
    // growing) falls again and opens where it lands.
    Tween::Complete(node, false);
    node.SetPosition({position.x, position.y + DropHeight, 0});
    Tween::MoveY(node, position.y, Durations::DurationDrop)
        .SetEase(Ease::OutBack)
        .OnComplete(this, [](BoxBehaviour& box) {
            box.IsReady = true;
            box.UnBox();
        });
    return *this;
}

NodeComponent& BoxBehaviour::TouchBusy() {
    UnBox();
    return *this;
}

void BoxBehaviour::UnBox() {
    if (!IsReady) return;
    IsReady = false;  // opened once, even if the box is tapped again in the same frame
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::BoxOpen);
    if (GameManager* board = GameManager::InstanceAwake()) board->SetBaseItemGrid(_ItemNodeData, _XColumn, _YRow);
    Vector3 position = GetPosition();
    PoolExtension::SetPool(_PoolId, &GetObject());
    if (SceneObject* firework = PoolExtension::GetPool(PoolEnums::PoolId::FxExplose_Firework, false)) {
        firework->GetTransform().SetPosition(position);
        firework->SetActive(true);
    }
}

}  // namespace pelorin
