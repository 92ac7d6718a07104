#include "platform/input.h"

namespace pelorin {

void Input::Button::Set(bool isDown) {
    if (isDown && !raw) pressLatched = true;
    if (!isDown && raw) releaseLatched = true;
    raw = isDown;
}

void Input::Button::Sample() {
    bool wasHeld = held;
    if (pressLatched && releaseLatched && !raw) {
        // Pressed and released since the last frame: down now, up on the next frame.
        down = !wasHeld;
        held = true;
        up = false;
        pressLatched = false;
        return;
    }
    held = raw;
    down = held && (!wasHeld || pressLatched);
    up = !held && wasHeld;
    pressLatched = false;
    releaseLatched = false;
}

void Input::SetPointer(bool down, Vector2 screenPosition) {
    pointer_.Set(down);
    rawPosition_ = screenPosition;
}

void Input::SetKey(Key key, bool down) {
    if (key == Key::None) return;
    keys_[Index(key)].Set(down);
}

void Input::ReleaseAll() {
    pointer_.Set(false);
    for (Button& k : keys_) k.Set(false);
}

void Input::BeginFrame() {
    position_ = rawPosition_;
    pointer_.Sample();
    for (Button& k : keys_) k.Sample();
}

}  // namespace pelorin
