#pragma once
// A plane standing in a board cell. While its flying copy laps the track the plane stays in its
// cell, hidden and busy; a tap calls the copy home.
#include "board/node_component.h"
#include "platform/render/sprite_renderer.h"

namespace pelorin {

class IBasePlaneMoving;
class ItemNodeImage;
class Transform;

class BasePlaneComponent : public NodeComponent {
public:
    // Set in the template.
    const ItemNodeImage* _ItemNodeImage = nullptr;  // pictures by level
    Ref<SpriteRenderer> _RendererItem;

    Transform* transform = nullptr;  // own node, cached at Init
    bool IsMinerGold = false;        // the copy flies and earns

    NodeComponent& Init(const ItemNodeData* item_node_data) override;
    NodeComponent& SetBusy(bool isBusy) override;
    NodeComponent& SetEnable() override;
    NodeComponent& SetDisable() override;
    NodeComponent& TouchBusy() override;
    NodeComponent& FlightTouchBusy() override;
    bool IsBusy() const override { return IsMinerGold; }

    // The flying copy while it flies; null otherwise (also once its object is gone).
    IBasePlaneMoving* GetBasePlaneMoving() const;
    void SetBasePlaneMoving(IBasePlaneMoving* basePlaneMoving);

private:
    // The copy is held through its component so a copy destroyed with its scene reads as none.
    Ref<Component> _BasePlaneMoving;
};

}  // namespace pelorin
