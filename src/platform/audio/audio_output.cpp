/*
 * Appends one record per request to a single list, so the order of calls across different sources
 * can be read back, and plays nothing.
 */
#include "platform/audio/audio_output.h"

namespace pelorin {

void RecordingAudioOutput::Play(InstanceId source, const std::string& clip, bool loop, float volume) {
    calls.push_back({Kind::Play, source, clip, loop, volume, 1});
}

void RecordingAudioOutput::PlayOneShot(InstanceId source, const std::string& clip, float volumeScale,
                                       float volume) {
    // The record holds volume before volumeScale, the reverse of the parameter order.
    calls.push_back({Kind::PlayOneShot, source, clip, false, volume, volumeScale});
}

void RecordingAudioOutput::Stop(InstanceId source) { calls.push_back({Kind::Stop, source, {}, false, 0, 1}); }

void RecordingAudioOutput::SetVolume(InstanceId source, float volume) {
    calls.push_back({Kind::SetVolume, source, {}, false, volume, 1});
}

double RecordingAudioOutput::ClipLength(const std::string&) const { return clipLength; }

}  // namespace pelorin
