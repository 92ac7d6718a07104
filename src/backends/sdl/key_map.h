#pragma once
// SDL key codes to the engine's keys.
#include <SDL_keycode.h>

#include "platform/input.h"

namespace pelorin {

class KeyMap {
public:
    static Key FromSdl(SDL_Keycode code);
};

}  // namespace pelorin
