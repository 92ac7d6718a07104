/*
 * Plays named WAV clips on mixer channels and remembers in voices_, indexed by channel, which
 * source started each one. Play and PlayOneShot load the clip through a cache and pass it to
 * Start, which finds a channel; Stop, SetVolume and VoicesOf then search voices_ by source. An
 * entry outlives its sound, so those that care whether it still sounds ask the mixer too.
 */
#include "backends/sdl/sdl_audio_output.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/log.h"

namespace pelorin {

namespace {

constexpr int kFirstChannels = 32;
constexpr int kMostChannels = 128;

// Maps 0..1 to the mixer's whole steps: 0.5 gives 64 of 128, and anything above 1 is held at 128.
int MixVolume(float v) {
    if (!(v > 0)) return 0;  // NaN too
    return std::clamp(static_cast<int>(std::lround(v * MIX_MAX_VOLUME)), 0, MIX_MAX_VOLUME);
}

}  // namespace

SdlAudioOutput::SdlAudioOutput(Options options) : options_(std::move(options)) {
    if (!options_.openDevice) return;
    std::string why;
    // A named driver goes in through SDL's hint, put back afterwards so it does not leak.
    if (!options_.driver.empty()) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, options_.driver.c_str(), SDL_HINT_OVERRIDE);
    int status = SDL_InitSubSystem(SDL_INIT_AUDIO);
    if (!options_.driver.empty()) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (status != 0) {
        why = SDL_GetError();
    } else {
        // Noted apart from device_, because SDL's audio may start and the mixer still fail to
        // open; the destructor must then quit the one without closing the other.
        audioStarted_ = true;
        if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
            why = Mix_GetError();
        } else {
            device_ = true;
            Mix_AllocateChannels(kFirstChannels);
            voices_.assign(kFirstChannels, {});
        }
    }
    if (!device_) Log::Warning("Audio: no audio device (" + why + "); the game runs without sound");
}

// Undone in reverse order: voices stop before their chunks are freed, and chunks go while the
// mixer is still open.
SdlAudioOutput::~SdlAudioOutput() {
    if (device_) Mix_HaltChannel(-1);
    for (auto& [name, clip] : clips_)
        if (clip.chunk) Mix_FreeChunk(clip.chunk);
    if (device_) Mix_CloseAudio();
    if (audioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// "sounds/coins" and "coins" both become "coins.wav" in the sounds folder; a name with an
// extension keeps it.
std::string SdlAudioOutput::PathOf(const std::string& clip) const {
    std::string name = clip;
    if (name.rfind("sounds/", 0) == 0) name = name.substr(7);
    if (std::filesystem::path(name).extension().empty()) name += ".wav";
    return (std::filesystem::path(options_.soundsDir) / name).string();
}

// A clip that fails to load is cached as well, so its file is tried and warned about once. The
// reference stays good as more clips are added, since an unordered_map does not move its elements.
SdlAudioOutput::Clip& SdlAudioOutput::Load(const std::string& name) const {
    if (auto it = clips_.find(name); it != clips_.end()) return it->second;
    Clip clip;
    std::string path = PathOf(name);
    // The length comes from the file itself, device or not.
    SDL_AudioSpec format;
    Uint8* buffer = nullptr;
    Uint32 bytes = 0;
    if (SDL_LoadWAV(path.c_str(), &format, &buffer, &bytes)) {
        // Bytes per sample times channels: 16-bit stereo makes 4, so 176400 bytes at 44100 Hz last
        // one second.
        int frame = SDL_AUDIO_BITSIZE(format.format) / 8 * std::max<int>(1, format.channels);
        if (format.freq > 0 && frame > 0) clip.length = static_cast<double>(bytes) / frame / format.freq;
        SDL_FreeWAV(buffer);
        if (device_) clip.chunk = Mix_LoadWAV(path.c_str());
    }
    if (clip.length <= 0 || (device_ && !clip.chunk))
        Log::Warning("Audio: cannot load clip " + name + " (" + path + "): " + SDL_GetError());
    return clips_[name] = clip;
}

int SdlAudioOutput::Start(InstanceId source, Clip& clip, bool loop, bool main, float scale, float volume) {
    if (!device_ || !clip.chunk) return -1;
    int channel = Mix_PlayChannel(-1, clip.chunk, loop ? -1 : 0);
    // With no channel free the pool doubles, from 32 to 64 to 128, and the sound is tried once
    // more.
    if (channel < 0 && static_cast<int>(voices_.size()) < kMostChannels) {
        int more = std::min(kMostChannels, static_cast<int>(voices_.size()) * 2);
        Mix_AllocateChannels(more);
        voices_.resize(more);
        channel = Mix_PlayChannel(-1, clip.chunk, loop ? -1 : 0);
    }
    if (channel < 0) return -1;  // every voice busy: this sound is dropped
    if (channel >= static_cast<int>(voices_.size())) voices_.resize(channel + 1);
    Mix_Volume(channel, MixVolume(volume * scale));
    voices_[channel] = {source, main, scale};
    return channel;
}

void SdlAudioOutput::Play(InstanceId source, const std::string& clip, bool loop, float volume) {
    // Loaded before the device check, so a missing clip is logged on a silent run too.
    Clip& c = Load(clip);
    if (!device_) return;
    // Ends the source's earlier main voice, so it has one at a time; its one-shots play on.
    for (int ch = 0; ch < static_cast<int>(voices_.size()); ++ch)
        if (voices_[ch].source == source && voices_[ch].main && Mix_Playing(ch)) Mix_HaltChannel(ch);
    Start(source, c, loop, true, 1, volume);
}

void SdlAudioOutput::PlayOneShot(InstanceId source, const std::string& clip, float volumeScale, float volume) {
    Clip& c = Load(clip);
    Start(source, c, false, false, volumeScale, volume);
}

// Ends the main voice and the one-shots alike, and clears their entries so the source no longer
// owns those channels.
void SdlAudioOutput::Stop(InstanceId source) {
    for (int ch = 0; ch < static_cast<int>(voices_.size()); ++ch)
        if (voices_[ch].source == source) {
            if (Mix_Playing(ch)) Mix_HaltChannel(ch);
            voices_[ch] = {};
        }
}

// The scale kept from the start is applied again, so a one-shot at 0.5 stays at half of the
// source's new volume.
void SdlAudioOutput::SetVolume(InstanceId source, float volume) {
    for (int ch = 0; ch < static_cast<int>(voices_.size()); ++ch)
        if (voices_[ch].source == source && Mix_Playing(ch)) Mix_Volume(ch, MixVolume(volume * voices_[ch].scale));
}

int SdlAudioOutput::VoicesOf(InstanceId source) const {
    int n = 0;
    for (int ch = 0; ch < static_cast<int>(voices_.size()); ++ch)
        if (voices_[ch].source == source && Mix_Playing(ch)) ++n;
    return n;
}

// An empty name has length 0 and is not looked up, so it brings no warning.
double SdlAudioOutput::ClipLength(const std::string& clip) const { return clip.empty() ? 0 : Load(clip).length; }

}  // namespace pelorin
