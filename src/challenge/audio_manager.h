#pragma once
// The voice-over player, one per process and kept across scenes: short cheers played over
// whatever sounds, and one music loop.
#include <string>

#include "platform/component.h"
#include "platform/ref.h"

namespace pelorin {

class AudioSource;

class AudioManager : public Component {
public:
    enum SFX_ENUM { SFX_READY_GO, SFX_GOOD, SFX_GREAT, SFX_EXCELLENT, SFX_AMAZING, SFX_UNBEARABLE, SFX_BINGO };

    std::string m_amazingClip = "sounds/voice_amazing";
    std::string m_binggoClip = "sounds/voice_bingo";
    std::string m_excellentClip = "sounds/voice_excellent";
    std::string m_goodClip = "sounds/voice_good";
    std::string m_greatClip = "sounds/voice_great";
    std::string m_readygoClip = "sounds/voice_ready_go";
    std::string m_unbearableClip = "sounds/voice_unbearable";
    std::string m_musicClip = "sounds/background";
    Ref<AudioSource> m_audioTrackSrc;
    bool isMuted = false;
    static inline Ref<AudioManager> Instance;

    void Awake() override;
    void OnDestroy() override;

    // The clip a cheer plays; anything outside the table plays the "good" one.
    const std::string& ClipFor(int sfx) const;
    void PlayClip(SFX_ENUM sfx);
    void PlayMusic();
    void StopMusic();
};

}  // namespace pelorin
