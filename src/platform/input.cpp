#include "platform/input.h"

namespace pelorin {

void Input::SetPointer(bool down, Vector2 screenPosition) {
    // A press and release between two frames must still be seen as a tap.
    if (down && !rawDown_) pressLatched_ = true;
    if (!down && rawDown_) releaseLatched_ = true;
    rawDown_ = down;
    rawPosition_ = screenPosition;
}

void Input::ReleaseAll() {
    if (rawDown_) SetPointer(false, rawPosition_);
    rawKeys_.fill(false);
}

void Input::BeginFrame() {
    bool wasHeld = held_;
    position_ = rawPosition_;
    if (pressLatched_ && releaseLatched_ && !rawDown_) {
        // Pressed and released since the last frame: down now, up on the next frame.
        down_ = !wasHeld;
        held_ = true;
        up_ = false;
        pressLatched_ = false;
    } else {
        held_ = rawDown_;
        down_ = held_ && (!wasHeld || pressLatched_);
        up_ = !held_ && wasHeld;
        pressLatched_ = false;
        releaseLatched_ = false;
    }
    for (int i = 0; i < kKeys; ++i) {
        keyDown_[i] = rawKeys_[i] && !keyHeld_[i];
        keyUp_[i] = !rawKeys_[i] && keyHeld_[i];
        keyHeld_[i] = rawKeys_[i];
    }
}

}  // namespace pelorin
