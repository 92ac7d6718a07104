#pragma once
// The flying copy of a board plane: taken from its pool, bound to a level, put on the track, and
// given back when the board calls it home.
#include <string>

#include "board/i_base_plane_moving.h"
#include "core/records/color_data.h"
#include "flight/i_moving.h"
#include "platform/component.h"
#include "platform/render/particle_effect.h"
#include "platform/render/sprite_renderer.h"
#include "core/ids/pool_enums.h"

namespace pelorin {

class ItemNodeData;

class BasePlaneMoving : public Component, public IMoving, public IBasePlaneMoving {
public:
    // Set in the template.
    PoolEnums::PoolId _PoolId = PoolEnums::PoolId::BaseItemMoving;
    Ref<SpriteRenderer> _RendererItem;  // may be absent
    Ref<ParticleEffect> _FxRunLine;     // speed trail, may be absent
    const ColorData* _ColorData = nullptr;

    const ItemNodeData* _ItemNodeData = nullptr;
    int _SortingOrderDefault = 0;

    void SetItemData(const ItemNodeData* itemNodeData, const std::string& spriteIcon) override;
    void Register(int indexPoint) override;
    void Stop() override { UnRegister(); }
    void UnRegister() override;
    void EnableFx() override;
    void DisableFx() override;
    Transform& GetTransform() const override { return Component::GetTransform(); }
    void ReturnToPools() override;

    void Awake() override;
    // A copy destroyed while flying leaves the track first.
    void OnDestroy() override;

private:
    void RefreshProfitText();
};

}  // namespace pelorin
