/*
 * Creates one scene object that holds both the sound manager and the clip register, then fills the
 * register with pairs of identifier and clip path. Sounds and music go into separate lists.
 */
#include "scenes/sound_content.h"

#include "platform/scene_object.h"
#include "pools_audio/sound_manager.h"
#include "pools_audio/sound_register.h"

namespace pelorin {

void SoundContent::Build() {
    using Sound = AudioEnums::SoundId;
    using Music = AudioEnums::MusicId;
    SceneObject* object = SceneObject::Create("SoundManager");
    object->AddComponent<SoundManager>();
    // A new sound needs a pair in the list below; repeating an identifier adds a variant and does
    // not replace the first clip, as with the two for Coins.
    auto& clips = object->AddComponent<SoundRegister>();
    // Ids with two clips play one of them at random.
    clips.soundItems = {
        {Sound::ExploseGold, "sounds/explose_gold"},
        {Sound::ExploseGold, "sounds/explose_gold_2"},
        {Sound::MergeCompleted, "sounds/merge_completed"},
        {Sound::TapOnCraft, "sounds/tap_on_craft"},
        {Sound::BoxOpen, "sounds/box_open"},
        {Sound::BoxAppear, "sounds/box_appear"},
        {Sound::TapOnButton, "sounds/tap_on_button"},
        {Sound::Backward, "sounds/backward"},
        {Sound::Diamonds, "sounds/diamonds"},
        {Sound::Diamonds, "sounds/diamonds_2"},
        {Sound::Coins, "sounds/coins"},
        {Sound::Coins, "sounds/coins_2"},
        {Sound::Stars, "sounds/stars"},
        {Sound::LuckyRewardAppear, "sounds/lucky_reward_appear"},
    };
    // Each music identifier has a single clip, so its choice is fixed.
    clips.musicItems = {
        {Music::Background, "sounds/background"},
        {Music::Background_SpeedUp, "sounds/background_speed_up"},
    };
    clips.IsAutomaticClear = true;
}

}  // namespace pelorin
