/*
 * Lays out the column of slot markers, paints them by how many planes fly, and tells whether a
 * drop on the line is accepted. Lay must come before Show, which only paints markers that exist.
 */
#include "board/flight_slots.h"

#include <algorithm>

#include "core/records/equipment_image.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/world_text.h"
#include "platform/scene_object.h"
#include "platform/tween/tween.h"

namespace pelorin {

void FlightSlots::Lay(int maxBaseActive, SceneObject* line) {
    _MaxBaseActive = maxBaseActive;
    // Only tops the list up: a second call for a higher level keeps the existing markers and adds
    // the difference.
    while (static_cast<int>(_RendererBaseActive.size()) < _MaxBaseActive) {
        SceneObject* marker = SceneObject::Create("BaseActive", line);
        auto& renderer = marker->AddComponent<SpriteRenderer>();
        renderer.sprite = _SpriteBaseDeActive;
        _RendererBaseActive.emplace_back(&renderer);
    }
    float h = _OffsetHeightSpriteBaseActive, d = _OffsetDistanceEachBase;
    int n = static_cast<int>(_RendererBaseActive.size());
    // With h = 1, d = 0.2 and four markers, the slots lie at -2.2, -1.0, 0.2 and 1.4; the counter
    // takes the next place, 2.6.
    auto slotPosition = [&](int i) { return Vector3{0, (h + d) * i - (n * 0.5f * h + d), 0}; };
    for (int i = 0; i < n; ++i)
        if (SpriteRenderer* marker = _RendererBaseActive[i].Get()) marker->GetTransform().SetLocalPosition(slotPosition(i));
    if (WorldText* text = _TextBaseActive.Get()) text->GetTransform().SetLocalPosition(slotPosition(n));
}

void FlightSlots::Show() {
    Color tint = _EquipmentImage ? _EquipmentImage->GetColor(EquipmentEnums::AbilityId::IncreaseEarnCoins, 1)
                                 : Color::White();
    int slots = std::min(_MaxBaseActive, static_cast<int>(_RendererBaseActive.size()));
    for (int i = 0; i < slots; ++i) {
        SpriteRenderer* marker = _RendererBaseActive[i].Get();
        if (!marker) continue;
        const std::string& wanted = i < _NumberBaseActive ? _SpriteBaseActive : _SpriteBaseDeActive;
        // Only a marker that changes between taken and free pops; the others stay still when the
        // counter is redrawn.
        if (marker->sprite != wanted) {
            Transform& node = marker->GetTransform();
            Tween::Complete(node);
            node.SetLocalScale(Vector3::Zero());
            Tween::Scale(node, 1.0f, 0.25f).SetEase(Ease::OutBack);
        }
        marker->sprite = wanted;
        marker->color = tint;
    }
    if (WorldText* text = _TextBaseActive.Get()) {
        text->text = std::to_string(_NumberBaseActive) + "/" + std::to_string(_MaxBaseActive);
        text->color = tint;
    }
    if (SpriteRenderer* endLine = _EndLineRenderer.Get()) endLine->color = tint;
}

// The edges themselves are outside, and a full line refuses even a point at its centre.
bool FlightSlots::Accepts(Vector3 position) const {
    return position.x > _PositionLine.x - _WidthLine / 2 && position.x < _PositionLine.x + _WidthLine / 2 &&
           position.y > _PositionLine.y - _HeightLine / 2 && position.y < _PositionLine.y + _HeightLine / 2 &&
           _NumberBaseActive < _MaxBaseActive;
}

}  // namespace pelorin
