#pragma once
// Holds the audio output and, each rendered frame, passes volume changes (fades, mutes) of the
// live sources on to it.
#include <memory>
#include <utility>
#include <vector>

#include "platform/engine_system.h"
#include "platform/ref.h"
#include "platform/audio/audio_output.h"

namespace pelorin {

class AudioSource;

class AudioSystem : public EngineSystem {
public:
    explicit AudioSystem(Engine& engine);
    void OnPhase(EnginePhase phase) override;

    AudioOutput& Output() { return *output_; }
    template <class T, class... Args>
    T& UseOutput(Args&&... args) {
        auto o = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *o;
        output_ = std::move(o);
        return ref;
    }

    void Register(AudioSource& source);
    void Unregister(AudioSource& source);
    void Sync();

private:
    Engine& engine_;
    std::unique_ptr<AudioOutput> output_;
    std::vector<Ref<AudioSource>> sources_;
};

}  // namespace pelorin
