#pragma once
// The places on the flight line: how many planes fly, how many may at the player level, the
// column of markers that shows it beside the line, and the line's drop rectangle.
#include <string>
#include <vector>

#include "platform/math.h"
#include "platform/ref.h"

namespace pelorin {

class EquipmentImage;
class SceneObject;
class SpriteRenderer;
class WorldText;

class FlightSlots {
public:
    // Set in the scene.
    std::string _SpriteBaseActive;     // marker of a taken slot
    std::string _SpriteBaseDeActive;   // marker of a free slot
    Ref<WorldText> _TextBaseActive;    // "taken/total", may be absent
    float _OffsetHeightSpriteBaseActive = 0;
    float _OffsetDistanceEachBase = 0;
    float _HeightLine = 0;  // drop rectangle, centred on the flight line
    float _WidthLine = 0;
    Ref<SpriteRenderer> _EndLineRenderer;  // tinted with the markers, may be absent
    const EquipmentImage* _EquipmentImage = nullptr;

    // Worked at run time.
    Vector3 _PositionLine;  // the flight line, read at start-up
    int _NumberBaseActive = 0;
    int _MaxBaseActive = 0;
    std::vector<Ref<SpriteRenderer>> _RendererBaseActive;  // made on demand, never removed

    // Makes markers under `line` up to `maxBaseActive` and lays out all of them.
    void Lay(int maxBaseActive, SceneObject* line);
    // Shows taken and free slots, the counter and the tint; writes nothing.
    void Show();
    // True when a plane let go at `position` lands on the line and a slot is free.
    bool Accepts(Vector3 position) const;
};

}  // namespace pelorin
