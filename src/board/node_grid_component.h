#pragma once
// The background of one board cell. It records what the cell holds so that merge candidates can
// be outlined without asking the occupants.
#include "board/i_node_grid.h"
#include "board/node_component.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene_object.h"

namespace pelorin {

class ItemNodeImage;

class NodeGridComponent : public NodeComponent, public INodeGrid {
public:
    // Set in the template.
    const ItemNodeImage* _ItemNodeImage = nullptr;  // icon pictures by level
    Ref<SpriteRenderer> _SpriteRendererIcon;
    Ref<SceneObject> _TransformIconBack;       // the plane-away marker
    Ref<SceneObject> _TransformOutlineSelect;  // the merge-candidate outline

    int _InstanceId = -1;
    int _Level = -1;
    bool _IsBusy = false;
    bool _IsActive = false;

    void EnableIconItem(int level) override;
    void DisableIconItem() override;
    void EnableIconBack() override;
    void DisableIconBack() override;
    void EnableOutline(int instanceId, int level) override;
    void DisableOutline() override;
    void SetInfo(int instanceId, int level) override;
    void SetState(bool isActive) override { _IsActive = isActive; }
    void Enable() override;
    void Disable() override;

private:
    static void Show(SceneObject* object, bool visible);
};

}  // namespace pelorin
