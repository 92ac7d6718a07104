/*
 * Resolves a name to a resource path in play, then hands over to PlayAudioClip through the shared
 * clip field.
 */
#include "challenge/sound_resources.h"

#include "core/contains.h"
#include "platform/audio/audio_source.h"
#include "platform/engine.h"

namespace pelorin {

void soundResources::play(const std::string& str) {
    const Resources& resources = GetObject().GetEngine().GetServices().resources;
    std::string path = "sounds/" + str;
    // An unknown name clears clip, so the previous sound is not repeated in its place. The
    // extension serves only the existence test and is not stored.
    clip = resources.Exists(path + ".wav") ? path : std::string();
    PlayAudioClip();
}

void soundResources::PlayAudioClip() {
    if (clip.empty() || !Contains::IsSoundOn()) return;
    AudioSource* source = GetObject().GetComponent<AudioSource>();
    // The source is added on the first audible play and found again afterwards.
    if (!source) source = &GetObject().AddComponent<AudioSource>();
    source->clip = clip;
    source->Play();
}

}  // namespace pelorin
