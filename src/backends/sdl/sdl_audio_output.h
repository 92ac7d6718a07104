#pragma once
// Audio sources played through SDL_mixer: every source has a main voice (its clip, looping or
// not) and any number of one-shots over it, each on a mixer channel. Clips are data/sounds/
// files by name ("coins", "sounds/coins" or "coins.wav"), loaded once. Without an audio device
// the game runs silently (one log line says so) and clip lengths still come from the files, so
// sources behave the same with or without sound.
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/audio/audio_output.h"

struct Mix_Chunk;

namespace pelorin {

class SdlAudioOutput : public AudioOutput {
public:
    struct Options {
        std::string soundsDir = "data/sounds";
        bool openDevice = true;  // false: never sound (headless runs)
        std::string driver;      // SDL audio driver; empty: SDL's choice
    };
    explicit SdlAudioOutput(Options options);
    ~SdlAudioOutput() override;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    bool HasDevice() const { return device_; }
    std::string PathOf(const std::string& clip) const;
    // Voices sounding now for a source (0 without a device).
    int VoicesOf(InstanceId source) const;

    void Play(InstanceId source, const std::string& clip, bool loop, float volume) override;
    void PlayOneShot(InstanceId source, const std::string& clip, float volumeScale, float volume) override;
    void Stop(InstanceId source) override;
    void SetVolume(InstanceId source, float volume) override;
    double ClipLength(const std::string& clip) const override;

private:
    struct Clip {
        Mix_Chunk* chunk = nullptr;
        double length = 0;
    };
    struct Voice {
        InstanceId source = 0;
        bool main = false;
        float scale = 1;
    };
    Clip& Load(const std::string& clip) const;
    int Start(InstanceId source, Clip& clip, bool loop, bool main, float scale, float volume);

    Options options_;
    bool audioStarted_ = false, device_ = false;
    mutable std::unordered_map<std::string, Clip> clips_;
    std::vector<Voice> voices_;  // by mixer channel
};

}  // namespace pelorin
