#pragma once
// Turns the pointer into interface notifications, right after input on frames where the pointer
// is pressed or released: the pointer is hit-tested against the visible, hit-enabled graphics, topmost first, and presses, releases
// and clicks reach the components that handle them. Game code still reads the raw pointer; the
// board asks IsPointerOverUI() to leave presses on the HUD alone. Made by the first canvas.
#include <vector>

#include "platform/engine_system.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/scene_object.h"
#include "platform/ui/ui_draw_list.h"

namespace pelorin {

class Canvas;

class UiEventSystem : public EngineSystem {
public:
    explicit UiEventSystem(Engine& engine) : engine_(engine) {}
    void OnPhase(EnginePhase phase) override;

    void Register(Canvas& canvas);
    void Unregister(Canvas& canvas);

    std::vector<UiDrawItem> DrawList() const;
    // The topmost object with a hit-enabled graphic under a screen point, or null.
    SceneObject* Raycast(Vector2 screen) const;

    // As of this frame's pointer position.
    bool IsPointerOverUI() const { return HoveredObject() != nullptr; }
    SceneObject* HoveredObject() const;
    SceneObject* PressedObject() const { return pressed_.Get(); }

    // Through the current engine; false when it has no interface.
    static bool PointerOverUI();

private:
    void Refresh() const;
    void Press(Vector2 position);
    void Release(Vector2 position);
    std::vector<Canvas*> LiveCanvases() const;

    Engine& engine_;
    std::vector<Ref<Canvas>> canvases_;
    mutable Ref<SceneObject> hovered_;
    mutable std::int64_t hoveredFrame_ = -1;
    mutable Vector2 hoveredAt_;
    Ref<SceneObject> pressed_, clickTarget_;
    Vector2 pressPosition_;
};

}  // namespace pelorin
