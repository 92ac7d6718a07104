#pragma once
// Plays the scene's sound effects and its one music track by identifier. Clips come from the
// scene's sound registers; an identifier with several clips plays one of them at random.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/singleton.h"
#include "platform/audio/audio_source.h"
#include "pools_audio/sound_properties.h"

namespace pelorin {

class SoundManager : public Singleton<SoundManager> {
public:
    // Made on the manager's object when the scene assigns none.
    Ref<AudioSource> _MusicAudioSource;
    Ref<AudioSource> _SoundAudioSource;
    // Id -> clips in registration order; a clip registered twice is picked twice as often.
    std::unordered_map<std::int32_t, std::vector<std::string>> _SoundDictionary;
    std::unordered_map<std::int32_t, std::vector<std::string>> _MusicDictionary;

    void RegisterSound(const SoundProperties& soundProperties);
    void RemoveSound(const SoundProperties& soundProperties);
    void RegisterMusic(const MusicProperties& musicProperties);
    void RemoveMusic(const MusicProperties& musicProperties);

    void PlaySound(AudioEnums::SoundId soundId);
    void PlayMusic(AudioEnums::MusicId musicId, bool IsLoop, bool IsReset);
    void StopMusic();

    void SetStateSound(bool isEnable);
    void SetStateMusic(bool isEnable);
    void EnableSound(bool IsUseAnimation);
    void DisableSound(bool IsUseAnimation);
    void EnableMusic(bool IsUseAnimation);
    void DisableMusic(bool IsUseAnimation);

    void ReigisterAudioSource();

    void Awake() override;

private:
    int PickIndex(std::size_t count);
};

}  // namespace pelorin
