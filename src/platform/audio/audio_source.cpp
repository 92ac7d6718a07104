/*
 * Tracks what should be sounding from start times and clip lengths, and forwards each request to
 * the audio system's output. Starting a sound registers the source and remembers the volume sent.
 * SyncOutput later drops finished one-shots and sends the volume again only when it has changed.
 */
#include "platform/audio/audio_source.h"

#include "platform/engine.h"
#include "platform/audio/audio_system.h"

namespace pelorin {

namespace {
constexpr std::size_t kMaximumUntimedOneShots = 16;  // clips of unknown length are forgotten oldest first
}

double AudioSource::Now() const { return GetObject().GetEngine().UnscaledTime(); }

void AudioSource::Play() {
    if (!IsActiveAndEnabled() || clip.empty()) return;
    AudioSystem& audio = GetObject().GetEngine().System<AudioSystem>();
    audio.Register(*this);
    playing_ = true;
    startTime_ = Now();
    sentVolume_ = EffectiveVolume();
    audio.Output().Play(GetInstanceId(), clip, loop, sentVolume_);
}

void AudioSource::PlayOneShot(const std::string& oneShotClip, float volumeScale) {
    if (!IsActiveAndEnabled() || oneShotClip.empty()) return;
    AudioSystem& audio = GetObject().GetEngine().System<AudioSystem>();
    audio.Register(*this);
    oneShots_.push_back({oneShotClip, Now(), volumeScale});
    // At most one entry goes per call, and only if the oldest has no known length; timed clips are
    // left for SyncOutput, so the list can grow past 16.
    if (oneShots_.size() > kMaximumUntimedOneShots && audio.Output().ClipLength(oneShots_.front().clip) <= 0)
        oneShots_.erase(oneShots_.begin());
    sentVolume_ = EffectiveVolume();
    audio.Output().PlayOneShot(GetInstanceId(), oneShotClip, volumeScale, sentVolume_);
}

void AudioSource::Stop() {
    // Read before the state is cleared, so the output is told to stop only if something was
    // started. A clip that ran out still counts, because playing_ stays true.
    bool sounding = playing_ || !oneShots_.empty();
    playing_ = false;
    oneShots_.clear();
    if (!sounding || IsDestroyed()) return;
    if (auto* audio = GetObject().GetEngine().FindSystem<AudioSystem>()) audio->Output().Stop(GetInstanceId());
}

bool AudioSource::IsPlaying() const {
    if (!playing_) return false;
    if (loop) return true;
    auto* audio = GetObject().GetEngine().FindSystem<AudioSystem>();
    double length = audio ? audio->Output().ClipLength(clip) : 0;
    // A 2.5 second clip started at 10 plays until just before 12.5. An unknown length never ends
    // by itself.
    return length <= 0 || Now() - startTime_ < length;
}

void AudioSource::OnEnable() {
    GetObject().GetEngine().System<AudioSystem>().Register(*this);
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
    Stop();
    if (auto* audio = GetObject().GetEngine().FindSystem<AudioSystem>()) audio->Unregister(*this);
}

void AudioSource::OnDestroy() { Stop(); }

void AudioSource::SyncOutput() {
    AudioOutput& out = GetObject().GetEngine().System<AudioSystem>().Output();
    double now = Now();
    // Finished one-shots must go before the check below, otherwise they would keep an idle source
    // sending volume changes.
    std::erase_if(oneShots_, [&](const OneShot& s) {
        double length = out.ClipLength(s.clip);
        return length > 0 && now - s.startTime >= length;
    });
    if (!IsPlaying() && oneShots_.empty()) return;
    float v = EffectiveVolume();
    if (v != sentVolume_) {
        sentVolume_ = v;
        out.SetVolume(GetInstanceId(), v);
    }
}

}  // namespace pelorin
