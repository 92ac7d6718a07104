/*
 * Switches a cell's icon, plane-away marker and outline on and off, and keeps the occupant's id
 * and level that the outline test compares.
 */
#include "board/node_grid_component.h"

#include "core/records/item_node_image.h"

namespace pelorin {

void NodeGridComponent::Show(SceneObject* object, bool visible) {
    // Calls SetActive only on a real change, and accepts null so that a template may lack a part.
    if (object && object->ActiveSelf() != visible) object->SetActive(visible);
}

void NodeGridComponent::EnableIconItem(int level) {
    SpriteRenderer* icon = _SpriteRendererIcon.Get();
    if (!icon) return;
    const std::string& picture = _ItemNodeImage ? _ItemNodeImage->GetSpriteWithLevel(level) : std::string();
    if (picture.empty()) {
        Show(&icon->GetObject(), false);
        return;
    }
    icon->sprite = picture;
    Show(&icon->GetObject(), true);
}

void NodeGridComponent::DisableIconItem() {
    if (SpriteRenderer* icon = _SpriteRendererIcon.Get()) Show(&icon->GetObject(), false);
}

void NodeGridComponent::EnableIconBack() {
    Show(_TransformIconBack.Get(), true);
    // Set even if the marker object is missing, since EnableOutline relies on it.
    _IsBusy = true;
}

void NodeGridComponent::DisableIconBack() {
    Show(_TransformIconBack.Get(), false);
    _IsBusy = false;
}

void NodeGridComponent::EnableOutline(int instanceId, int level) {
    // A cell holding id 7 at level 3 lights up for plane 9 of level 3, but not for plane 7 itself.
    if (level == _Level && instanceId != _InstanceId && !_IsBusy && _IsActive)
        Show(_TransformOutlineSelect.Get(), true);
}

void NodeGridComponent::DisableOutline() { Show(_TransformOutlineSelect.Get(), false); }

void NodeGridComponent::SetInfo(int instanceId, int level) {
    _InstanceId = instanceId;
    _Level = level;
}

void NodeGridComponent::Enable() { Show(&GetObject(), true); }

void NodeGridComponent::Disable() { Show(&GetObject(), false); }

}  // namespace pelorin
