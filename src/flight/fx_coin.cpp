/*
 * Enable places a coin text at the given point and starts a rise of RiseHeight, at whose end the
 * object is handed back to its pool.
 */
#include "flight/fx_coin.h"

#include "core/durations.h"
#include "platform/scene_object.h"
#include "platform/tween/tween.h"
#include "pools_audio/pool_extension.h"

namespace pelorin {

void FXCoin::Enable(Vector3 position, const std::string& value) {
    SceneObject& object = GetObject();
    if (!object.ActiveSelf()) object.SetActive(true);
    if (WorldText* text = _TextCoins.Get()) text->text = "+" + value;  // a gain, read at a glance
    Transform& node = GetTransform();
    node.SetPosition(position);
    Tween::Complete(node);
    // Copied to a local so the callback holds the value and not a pointer to this component.
    PoolEnums::PoolId pool = _PoolId;
    Tween::MoveY(node, position.y + RiseHeight, Durations::DurationMovingUpFx)
        .OnComplete(&object, [pool](SceneObject& o) { PoolExtension::SetPool(pool, &o); });
}

}  // namespace pelorin
