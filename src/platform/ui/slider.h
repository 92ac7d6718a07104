#pragma once
// A value from 0 to 1 shown as a bar (the challenge's progress). With a fill rectangle set, the
// fill stretches from the left edge to the value.
#include "platform/component.h"
#include "platform/ref.h"
#include "platform/ui/rect_transform.h"

namespace pelorin {

class Slider : public Component {
    PELORIN_COMPONENT_KIND(Slider)

    bool interactable = true;
    Ref<RectTransform> fillRect;

    float Value() const { return value_; }
    void SetValue(float value);  // clamped to 0..1; NaN reads as 0

    void Awake() override { ApplyFill(); }

private:
    void ApplyFill();
    float value_ = 0;
};

}  // namespace pelorin
