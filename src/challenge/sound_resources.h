#pragma once
// Plays the challenge's clips by name ("sounds/" + name) on its own object's audio source; a new
// clip replaces the one playing. Silent while the sound switch is off.
#include <string>

#include "platform/component.h"

namespace pelorin {

class soundResources : public Component {
public:
    std::string clip;  // the last clip found ("sounds/coin"), empty when none was

    void play(const std::string& str);
    void PlayAudioClip();
};

}  // namespace pelorin
