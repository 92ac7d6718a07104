#pragma once
// Editor-made pairs of an identifier and the clip (an audio asset name) that plays for it.
#include <string>

#include "core/ids/audio_enums.h"

namespace pelorin {

struct SoundProperties {
    AudioEnums::SoundId SoundId = AudioEnums::SoundId::None;
    std::string AudioClip;
};

struct MusicProperties {
    AudioEnums::MusicId MusicId = AudioEnums::MusicId::None;
    std::string AudioClip;
};

}  // namespace pelorin
