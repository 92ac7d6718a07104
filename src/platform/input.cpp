/*
 * Turns button reports that can arrive several times between frames into down, held and up flags
 * that stay fixed for one frame. The setters only record the raw state and latch its edges;
 * BeginFrame then samples the pointer and each busy key once.
 */
#include "platform/input.h"

#include <algorithm>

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
        // releaseLatched stays set: the next Sample finds raw false and held true, so it reports
        // up.
        return;
    }
    held = raw;
    // A held button released and pressed again between frames counts as down again, with no up.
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
    const int i = Index(key);
    // Setting an idle key to up leaves it idle though listed, so the search prevents a duplicate
    // entry.
    if (keys_[i].Idle() && std::find(busyKeys_.begin(), busyKeys_.end(), i) == busyKeys_.end()) busyKeys_.push_back(i);
    keys_[i].Set(down);
}

void Input::ReleaseAll() {
    pointer_.Set(false);
    for (int i : busyKeys_) keys_[i].Set(false);
}

void Input::BeginFrame() {
    position_ = rawPosition_;
    pointer_.Sample();
    std::erase_if(busyKeys_, [this](int i) {
        keys_[i].Sample();
        return keys_[i].Idle();
    });
}

}  // namespace pelorin
