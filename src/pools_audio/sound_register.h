#pragma once
// Hands a scene's clips to the sound manager while it is active.
#include <vector>

#include "platform/engine.h"
#include "pools_audio/sound_properties.h"

namespace pelorin {

class SoundRegister : public Component {
public:
    std::vector<SoundProperties> soundItems;
    std::vector<MusicProperties> musicItems;
    // Withdraw the clips when this component is deactivated.
    bool IsAutomaticClear = false;

    void Clear();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace pelorin
