/*
 * Keeps a list of sources, each held once, and in the Render phase lets each bring the output up
 * to date. The initial output is the base class, whose methods do nothing.
 */
#include "platform/audio/audio_system.h"

#include <algorithm>

#include "platform/audio/audio_source.h"

namespace pelorin {

AudioSystem::AudioSystem(Engine& engine) : engine_(engine), output_(std::make_unique<AudioOutput>()) {}

void AudioSystem::OnPhase(EnginePhase phase) {
    if (phase == EnginePhase::Render) Sync();
}

void AudioSystem::Register(AudioSource& source) {
    for (auto& s : sources_)
        if (s.Get() == &source) return;
    sources_.emplace_back(&source);
}

void AudioSystem::Unregister(AudioSource& source) {
    std::erase_if(sources_, [&](const Ref<AudioSource>& s) { return !s || s.Get() == &source; });
}

void AudioSystem::Sync() {
    // Dead references go first because the loop dereferences each entry.
    std::erase_if(sources_, [](const Ref<AudioSource>& s) { return !s; });
    for (auto& s : sources_) s->SyncOutput();
}

}  // namespace pelorin
