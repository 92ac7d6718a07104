#pragma once
// Opens a scene named in the scene as soon as it starts, through the loading panel (directly,
// as the only scene, when there is no loading manager).
#include <string>

#include "platform/component.h"

namespace pelorin {

class StartUpLoader : public Component {
public:
    std::string sceneName;  // set in the scene

    void Start() override;
};

}  // namespace pelorin
