#pragma once
// Where audio sources send their sounds. A backend implements it with real voices; the engine
// starts with a silent one. Sources are named by instance id so a backend never holds a pointer
// into the scene.
#include <string>
#include <vector>

#include "platform/object.h"

namespace pelorin {

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    // The source's clip from its start, replacing what the source's main voice played.
    virtual void Play(InstanceId source, const std::string& clip, bool loop, float volume) {}
    // A clip played once over whatever the source plays; `volumeScale` multiplies the source's.
    virtual void PlayOneShot(InstanceId source, const std::string& clip, float volumeScale, float volume) {}
    // Silences everything the source plays, one-shots included.
    virtual void Stop(InstanceId source) {}
    // The source's volume now (0 while muted: a muted source keeps its place in the clip).
    virtual void SetVolume(InstanceId source, float volume) {}
    // Seconds, or 0 when unknown (then a clip counts as playing until stopped).
    virtual double ClipLength(const std::string& clip) const { return 0; }
};

// For tests and headless runs: remembers every request in order.
class RecordingAudioOutput : public AudioOutput {
public:
    enum class Kind { Play, PlayOneShot, Stop, SetVolume };
    struct Call {
        Kind kind;
        InstanceId source;
        std::string clip;
        bool loop = false;
        float volume = 0;
        float volumeScale = 1;
    };

    void Play(InstanceId source, const std::string& clip, bool loop, float volume) override;
    void PlayOneShot(InstanceId source, const std::string& clip, float volumeScale, float volume) override;
    void Stop(InstanceId source) override;
    void SetVolume(InstanceId source, float volume) override;
    double ClipLength(const std::string& clip) const override;

    std::vector<Call> calls;
    double clipLength = 0;  // what ClipLength answers for every clip
};

}  // namespace pelorin
