/*
 * Registers its clips on enable and, if IsAutomaticClear is set, removes them on disable;
 * otherwise they stay until Clear is called.
 */
#include "pools_audio/sound_register.h"

#include "pools_audio/sound_manager.h"

namespace pelorin {

void SoundRegister::OnEnable() {
    SoundManager* manager = SoundManager::InstanceAwake();
    if (!manager) return;
    for (auto& item : soundItems) manager->RegisterSound(item);
    for (auto& item : musicItems) manager->RegisterMusic(item);
}

void SoundRegister::OnDisable() {
    if (IsAutomaticClear) Clear();
}

// Removes one registration per item, so an equal clip from another register remains.
void SoundRegister::Clear() {
    SoundManager* manager = SoundManager::InstanceAwake();
    if (!manager) return;
    for (auto& item : soundItems) manager->RemoveSound(item);
    for (auto& item : musicItems) manager->RemoveMusic(item);
}

}  // namespace pelorin
