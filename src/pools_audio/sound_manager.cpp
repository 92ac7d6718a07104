/*
 * Keeps clip lists per identifier and plays them through two sources, one for effects and one for
 * music. Registers fill the lists; PlaySound and PlayMusic pick from them by random index. Volume
 * changes go through fades tied to their source, and work that must wait for silence, such as
 * switching the track, stopping or muting, sits in the fade's completion callback. Each operation
 * therefore has to decide whether a running fade is completed or dropped before it starts its own.
 */
#include "pools_audio/sound_manager.h"

#include <algorithm>
#include <functional>

#include "core/contains.h"
#include "core/ids/variables_enums.h"
#include "platform/tween/tween.h"

namespace pelorin {

namespace {

constexpr float kFadeDuration = 0.5f;

void AddClip(std::unordered_map<std::int32_t, std::vector<std::string>>& dictionary, std::int32_t id,
             const std::string& clip) {
    dictionary[id].push_back(clip);
}

// Erases one matching entry, so a clip registered twice stays available once: {a, b, a} without a
// becomes {b, a}. An id whose last clip goes is dropped from the map.
void RemoveClip(std::unordered_map<std::int32_t, std::vector<std::string>>& dictionary, std::int32_t id,
                const std::string& clip) {
    auto it = dictionary.find(id);
    if (it == dictionary.end()) return;
    auto& clips = it->second;
    auto found = std::find(clips.begin(), clips.end(), clip);
    if (found != clips.end()) clips.erase(found);
    if (clips.empty()) dictionary.erase(it);
}

// Ends the source's running fades; completing them runs what they were to do when done.
void EndFades(AudioSource& source, bool complete) { Tween::Kill(&source, complete); }

// On real time: switching sound in a paused game still fades. The source is the fade's target,
// so the fade stops with it.
TweenHandle FadeVolume(AudioSource& source, float to, float duration, std::function<void()> onComplete = {}) {
    AudioSource* s = &source;
    TweenHandle h = Tween::Float(s, [s] { return s->volume; }, [s](float v) { s->volume = v; }, to, duration);
    h.SetUnscaled();
    if (onComplete) h.OnComplete(std::move(onComplete));
    return h;
}

}  // namespace

// The sources must exist before the states are applied, because enabling or disabling a null
// source does nothing and the saved settings would be lost.
void SoundManager::Awake() {
    Singleton<SoundManager>::Awake();
    ReigisterAudioSource();
    SetStateSound(Contains::IsSoundOn());
    SetStateMusic(Contains::IsMusicOn());
}

void SoundManager::ReigisterAudioSource() {
    if (!_MusicAudioSource) _MusicAudioSource = &GetObject().AddComponent<AudioSource>();
    if (!_SoundAudioSource) _SoundAudioSource = &GetObject().AddComponent<AudioSource>();
}

// The result indexes the clip list directly, so it has to lie in 0 to count - 1. Both callers
// return earlier when the list is empty.
int SoundManager::PickIndex(std::size_t count) {
    return GetObject().GetEngine().GetServices().random.Range(0, static_cast<int>(count));
}

void SoundManager::RegisterSound(const SoundProperties& soundProperties) {
    AddClip(_SoundDictionary, static_cast<std::int32_t>(soundProperties.SoundId), soundProperties.AudioClip);
}

void SoundManager::RemoveSound(const SoundProperties& soundProperties) {
    RemoveClip(_SoundDictionary, static_cast<std::int32_t>(soundProperties.SoundId), soundProperties.AudioClip);
}

void SoundManager::RegisterMusic(const MusicProperties& musicProperties) {
    AddClip(_MusicDictionary, static_cast<std::int32_t>(musicProperties.MusicId), musicProperties.AudioClip);
}

void SoundManager::RemoveMusic(const MusicProperties& musicProperties) {
    RemoveClip(_MusicDictionary, static_cast<std::int32_t>(musicProperties.MusicId), musicProperties.AudioClip);
}

void SoundManager::PlaySound(AudioEnums::SoundId soundId) {
    auto it = _SoundDictionary.find(static_cast<std::int32_t>(soundId));
    if (it == _SoundDictionary.end() || it->second.empty()) return;
    AudioSource* source = _SoundAudioSource.Get();
    if (!source) return;
    source->PlayOneShot(it->second[static_cast<std::size_t>(PickIndex(it->second.size()))]);
}

void SoundManager::PlayMusic(AudioEnums::MusicId musicId, bool IsLoop, bool IsReset) {
    AudioSource* source = _MusicAudioSource.Get();
    if (!source) return;
    // Completing the old fade runs a pending track switch now, so source->clip is up to date for
    // the comparison below. Asking for the same single-clip track 0.2 seconds into its fade-out
    // finishes that switch and then returns.
    EndFades(*source, true);
    auto it = _MusicDictionary.find(static_cast<std::int32_t>(musicId));
    if (it == _MusicDictionary.end() || it->second.empty()) return;
    // The pick is made before the comparison, so an id with several clips may change track even
    // when IsReset is false.
    std::string clip = it->second[static_cast<std::size_t>(PickIndex(it->second.size()))];
    if (!source->clip.empty() && !IsReset && source->clip == clip) return;  // already playing it
    // The callback runs after this call has ended: the Ref turns null if the source is gone, and
    // the copied clip name survives its removal from the dictionary. A full switch takes 0.5
    // seconds down and 0.5 up.
    Ref<AudioSource> music = source;
    FadeVolume(*source, 0.0f, kFadeDuration, [music, clip, IsLoop] {
        AudioSource* s = music.Get();
        if (!s) return;
        s->clip = clip;
        s->loop = IsLoop;
        s->Play();
        FadeVolume(*s, VariablesEnums::VolumeMusicPlayer, kFadeDuration);
    });
}

// Stop is called when the 0.5 second fade ends, not at once. A pending switch is completed first,
// so its callback cannot fire after the stop.
void SoundManager::StopMusic() {
    AudioSource* source = _MusicAudioSource.Get();
    if (!source) return;
    EndFades(*source, true);
    Ref<AudioSource> music = source;
    FadeVolume(*source, 0.0f, kFadeDuration, [music] {
        if (AudioSource* s = music.Get()) s->Stop();
    });
}

void SoundManager::SetStateSound(bool isEnable) {
    if (isEnable)
        EnableSound(true);
    else
        DisableSound(true);
}

void SoundManager::SetStateMusic(bool isEnable) {
    if (isEnable)
        EnableMusic(true);
    else
        DisableMusic(true);
}

namespace {

void Enable(AudioSource* source, float level, bool IsUseAnimation) {
    if (!source) return;
    source->mute = false;
    // Dropped, not completed: the callback of an unfinished Disable would mute the source that was
    // just unmuted.
    EndFades(*source, false);
    if (IsUseAnimation)
        FadeVolume(*source, level, kFadeDuration);
    else
        source->volume = level;
}

void Disable(AudioSource* source, bool IsUseAnimation) {
    if (!source) return;
    EndFades(*source, false);
    if (IsUseAnimation) {
        Ref<AudioSource> s = source;
        FadeVolume(*source, 0.0f, kFadeDuration, [s] {
            if (s) s->mute = true;
        });
    } else {
        // Volume goes to zero as well, so a later animated Enable rises from silence.
        source->mute = true;
        source->volume = 0.0f;
    }
}

}  // namespace

void SoundManager::EnableSound(bool IsUseAnimation) {
    Enable(_SoundAudioSource.Get(), VariablesEnums::VolumeSoundPlayer, IsUseAnimation);
}

void SoundManager::DisableSound(bool IsUseAnimation) { Disable(_SoundAudioSource.Get(), IsUseAnimation); }

void SoundManager::EnableMusic(bool IsUseAnimation) {
    Enable(_MusicAudioSource.Get(), VariablesEnums::VolumeMusicPlayer, IsUseAnimation);
}

void SoundManager::DisableMusic(bool IsUseAnimation) { Disable(_MusicAudioSource.Get(), IsUseAnimation); }

}  // namespace pelorin
