/*
 * Plays voice clips and looping music through one audio source that outlives scene changes. Awake
 * sets up the source, and the play and stop calls do nothing without it.
 */
#include "challenge/audio_manager.h"

#include "platform/audio/audio_source.h"
#include "platform/engine.h"

namespace pelorin {

void AudioManager::Awake() {
    // A later copy leaves without a source, so calls made on it stay silent.
    if (Instance) return;  // the first one serves the whole process
    Instance = this;
    GetObject().GetEngine().DontDestroyOnLoad(&GetObject());
    AudioSource* source = GetObject().GetComponent<AudioSource>();
    if (!source) source = &GetObject().AddComponent<AudioSource>();
    m_audioTrackSrc = source;
    // Muting the source silences the cheers as well, since PlayClip does not test isMuted.
    if (isMuted) source->mute = true;
}

void AudioManager::OnDestroy() {
    // A later copy being destroyed must not clear the reference to the first.
    if (Instance.Get() == this) Instance.Reset();
}

const std::string& AudioManager::ClipFor(int sfx) const {
    switch (sfx) {
        case SFX_READY_GO: return m_readygoClip;
        case SFX_GOOD: return m_goodClip;
        case SFX_GREAT: return m_greatClip;
        case SFX_EXCELLENT: return m_excellentClip;
        case SFX_AMAZING: return m_amazingClip;
        case SFX_UNBEARABLE: return m_unbearableClip;
        case SFX_BINGO: return m_binggoClip;
        default: return m_goodClip;
    }
}

void AudioManager::PlayClip(SFX_ENUM sfx) {
    if (AudioSource* source = m_audioTrackSrc.Get()) source->PlayOneShot(ClipFor(sfx));
}

void AudioManager::PlayMusic() {
    AudioSource* source = m_audioTrackSrc.Get();
    if (isMuted || !source) return;
    source->clip = m_musicClip;
    source->loop = true;
    source->Play();
}

void AudioManager::StopMusic() {
    if (AudioSource* source = m_audioTrackSrc.Get()) source->Stop();
}

}  // namespace pelorin
