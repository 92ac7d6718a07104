#pragma once
// A pressable control. It needs a hit-enabled graphic on its object or below it to be found by
// the pointer. A click (press and release on the same button) runs onClick when the button and
// every group above it are interactable.
#include <string>

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer_handlers.h"
#include "platform/ui/ui_event.h"

namespace pelorin {

enum class ButtonState { Normal, Pressed, Disabled };

class Button : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
    PELORIN_COMPONENT_KIND(Button)

    bool interactable = true;
    UiEvent onClick;
    // Pictures the backend shows on the target graphic (its own Image when unset) by state;
    // empty keeps the graphic's own sprite.
    Ref<Image> targetGraphic;
    std::string pressedSprite, disabledSprite;

    bool IsInteractable() const;
    // Held down on this button with the pointer still over it.
    bool IsPressed() const;
    ButtonState State() const;
    Image* TargetGraphic() const;
    // The sprite to draw on the target graphic now.
    std::string SpriteNow() const;

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnPointerClick(const PointerEventData& event) override;
    void OnDisable() override { held_ = false; }

private:
    bool held_ = false;
};

}  // namespace pelorin
