#pragma once
// Plays a clip (by name, resolved by the backend under data/sounds/) with volume, mute and loop,
// and one-shots over it. Holds what it plays so game code and tests can read it back; the
// sounds themselves go to the engine's AudioOutput. Times are real (unscaled) seconds.
#include <string>
#include <vector>

#include "platform/component.h"

namespace pelorin {

class AudioSource : public Component {
public:
    struct OneShot {
        std::string clip;
        double startTime = 0;
        float volumeScale = 1;
    };

    std::string clip;
    float volume = 1;
    bool mute = false;
    bool loop = false;
    bool playOnEnable = false;

    void Play();  // the clip from its start; ignored on an inactive source or without a clip
    void PlayOneShot(const std::string& oneShotClip, float volumeScale = 1);
    void Stop();
    // The main clip is playing: started, not stopped, and (unless looping) not past its length.
    bool IsPlaying() const;
    double PlayStartTime() const { return startTime_; }
    // One-shots still sounding (or not yet known to have ended), oldest first.
    const std::vector<OneShot>& OneShots() const { return oneShots_; }
    float EffectiveVolume() const { return mute ? 0.0f : volume; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class AudioSystem;
    void SyncOutput();
    double Now() const;

    bool playing_ = false;
    double startTime_ = 0;
    float sentVolume_ = -1;
    std::vector<OneShot> oneShots_;
};

}  // namespace pelorin
