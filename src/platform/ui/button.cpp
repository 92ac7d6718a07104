/*
 * Turns pointer events into a pressed state and clicks, and picks the sprite for that state. A
 * press only sets held_; whether the button counts as pressed is worked out at each query from
 * held_, the groups above it and the object under the pointer.
 */
#include "platform/ui/button.h"

#include "platform/engine.h"
#include "platform/ui/group_opacity.h"
#include "platform/ui/ui_event_system.h"

namespace pelorin {

bool Button::IsInteractable() const { return interactable && GroupOpacity::AllowsInteraction(GetObject()); }

bool Button::IsPressed() const {
    if (!held_ || !IsInteractable()) return false;
    auto* ui = GetObject().GetEngine().FindSystem<UiEventSystem>();
    // Dragging off the button ends the pressed state without clearing held_, so dragging back
    // restores it.
    SceneObject* over = ui ? ui->HoveredObject() : nullptr;
    return over && over->GetTransform().IsChildOf(GetTransform());
}

ButtonState Button::State() const {
    if (!IsInteractable()) return ButtonState::Disabled;
    return IsPressed() ? ButtonState::Pressed : ButtonState::Normal;
}

Image* Button::TargetGraphic() const {
    if (Image* i = targetGraphic.Get()) return i;
    return GetObject().GetComponent<Image>();
}

std::string Button::SpriteNow() const {
    Image* image = TargetGraphic();
    std::string own = image ? image->sprite : std::string();
    switch (State()) {
        case ButtonState::Pressed:
            return pressedSprite.empty() ? own : pressedSprite;
        case ButtonState::Disabled:
            return disabledSprite.empty() ? own : disabledSprite;
        default:
            return own;
    }
}

// A press on a disabled button is not remembered, so enabling it mid-press does not make it look
// pressed.
void Button::OnPointerDown(const PointerEventData&) { held_ = IsInteractable(); }

void Button::OnPointerUp(const PointerEventData&) { held_ = false; }

void Button::OnPointerClick(const PointerEventData&) {
    // Checked again here, as the button may have been disabled since the press.
    if (IsActiveAndEnabled() && IsInteractable()) onClick.Invoke();
}

}  // namespace pelorin
