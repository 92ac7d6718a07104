#pragma once
// A hold-down control: pressing it runs keyDown, letting go (wherever the pointer is) runs keyUp.
#include "platform/component.h"
#include "platform/ui/pointer_handlers.h"
#include "platform/ui/ui_event.h"

namespace pelorin {

class btncontrol : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    UiEvent keyDown;
    UiEvent keyUp;

    void OnPointerDown(const PointerEventData&) override { keyDown.Invoke(); }
    void OnPointerUp(const PointerEventData&) override { keyUp.Invoke(); }
};

}  // namespace pelorin
