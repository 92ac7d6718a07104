#pragma once
// Entry points to the scene's sound manager; they do nothing in a scene without one.
#include "core/ids/audio_enums.h"

namespace pelorin {

class Component;

struct SoundManagerExtension {
    // `caller` only anchors the call.
    static void PlayAudioSound(const Component* caller, AudioEnums::SoundId soundId);
    static void PlayAudioMusic(const Component* caller, AudioEnums::MusicId musicId, bool IsLoop, bool IsReset);
    static void SetStateMusic(bool IsEnable);
    static void SetStateSound(bool IsEnable);
};

}  // namespace pelorin
