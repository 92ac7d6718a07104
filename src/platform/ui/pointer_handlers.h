#pragma once
// Pointer notifications from the interface event system. A component implements the ones it
// wants. Down goes to the first object, from the hit one upwards, with a down handler; up goes to
// that same object wherever the pointer is released; click goes to the first object upwards
// with a click handler, when press and release both found it.
#include "platform/math.h"

namespace pelorin {

class SceneObject;

struct PointerEventData {
    Vector2 position;       // screen pixels, origin lower-left
    Vector2 pressPosition;  // where the current press began
    SceneObject* hit = nullptr;      // the topmost object under the pointer, if any
    SceneObject* pressed = nullptr;  // the object that took the press, if any
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& event) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& event) = 0;
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& event) = 0;
};

}  // namespace pelorin
