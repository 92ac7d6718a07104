/*
 * Forwards playback and on/off requests to the scene's sound manager, found anew on each call.
 * Without a manager a request is dropped, not queued for later.
 */
#include "pools_audio/sound_manager_extension.h"

#include "pools_audio/sound_manager.h"

namespace pelorin {

void SoundManagerExtension::PlayAudioSound(const Component* caller, AudioEnums::SoundId soundId) {
    if (SoundManager* manager = SoundManager::InstanceAwake()) manager->PlaySound(soundId);
}

void SoundManagerExtension::PlayAudioMusic(const Component* caller, AudioEnums::MusicId musicId, bool IsLoop,
                                           bool IsReset) {
    if (SoundManager* manager = SoundManager::InstanceAwake()) manager->PlayMusic(musicId, IsLoop, IsReset);
}

// Changes the music source only; the setting in Contains, which SoundManager reads on Awake, is
// not written here.
void SoundManagerExtension::SetStateMusic(bool IsEnable) {
    if (SoundManager* manager = SoundManager::InstanceAwake()) manager->SetStateMusic(IsEnable);
}

void SoundManagerExtension::SetStateSound(bool IsEnable) {
    if (SoundManager* manager = SoundManager::InstanceAwake()) manager->SetStateSound(IsEnable);
}

}  // namespace pelorin
