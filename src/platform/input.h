#pragma once
// One pointer and the keyboard, sampled once per frame. The host (window backend or test)
// writes the raw state; the frame's input step turns it into pressed / held / released.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/math.h"

namespace pelorin {

enum class Key : std::uint8_t {
    None, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
    Left, Right, Up, Down, Space, Return, Escape, Backspace, Tab, LeftShift, RightShift,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12, Delete, Insert,
    Count
};

class Input {
public:
    // Host side: the raw state as of now. Screen positions are in pixels of the logical screen,
    // origin at the lower-left corner, y up.
    void SetPointer(bool down, Vector2 screenPosition);
    void SetPointerPosition(Vector2 screenPosition) { rawPosition_ = screenPosition; }
    void SetKey(Key key, bool down);
    void ReleaseAll();

    // Called by the frame loop.
    void BeginFrame();

    bool PointerDown() const { return pointer_.down; }  // pressed this frame
    bool PointerHeld() const { return pointer_.held; }
    bool PointerUp() const { return pointer_.up; }  // released this frame
    Vector2 PointerPosition() const { return position_; }

    bool GetKeyDown(Key k) const { return keys_[Index(k)].down; }
    bool GetKey(Key k) const { return keys_[Index(k)].held; }
    bool GetKeyUp(Key k) const { return keys_[Index(k)].up; }

private:
    // A press and a release that both happen between two frames must still be seen: the press
    // shows in the next frame and the release in the one after.
    struct Button {
        bool raw = false, pressLatched = false, releaseLatched = false;
        bool held = false, down = false, up = false;
        void Set(bool isDown);
        void Sample();
        bool Idle() const { return !(raw || pressLatched || releaseLatched || held || down || up); }
    };
    static constexpr int kKeys = static_cast<int>(Key::Count);
    static int Index(Key k) {
        int i = static_cast<int>(k);
        return i < kKeys ? i : 0;
    }
    Button pointer_;
    Vector2 rawPosition_, position_;
    std::array<Button, kKeys> keys_{};
    // The keys that are not idle: an idle key stays so when sampled, so a frame samples these only.
    std::vector<int> busyKeys_;
};

}  // namespace pelorin
