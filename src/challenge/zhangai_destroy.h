#pragma once
// A destructible obstacle: every bullet hit flashes it white for a moment, and the hit that
// takes its last point destroys it with an effect.
#include "platform/component.h"
#include "platform/math.h"

namespace pelorin {

class MeshRenderer;

class zhangaiDestroy : public Component {
public:
    static constexpr double FlashTime = 0.1;

    float HP = 10;
    Color color = Color::White();

    void Awake() override;
    void Update() override;
    void hit();

private:
    MeshRenderer* Renderer() const;
    double restoreAt_ = -1;
};

}  // namespace pelorin
