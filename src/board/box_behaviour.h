#pragma once
// A gift box in a board cell. It falls into its cell and, once landed, opens into a plane of the
// level it holds; a tap opens a landed box at once. Boxes are always busy: they are never dragged.
#include "core/ids/box_enums.h"
#include "board/node_component.h"
#include "platform/render/sprite_renderer.h"

namespace pelorin {

class BoxData;

class BoxBehaviour : public NodeComponent {
public:
    static constexpr float DropHeight = 3.0f;  // world units above the cell the fall starts from

    // Set in the template.
    Ref<SpriteRenderer> _SpriteBox;
    const BoxData* _BoxData = nullptr;

    bool IsReady = false;  // landed: may be opened

    void SetIcon(BoxEnums::BoxId id);
    // Drops the box into place from above; it opens when it lands.
    NodeComponent& SetPosition(Vector3 position) override;
    NodeComponent& TouchBusy() override;
    void UnBox();
};

}  // namespace pelorin
