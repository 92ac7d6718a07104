#pragma once
// Opens the configured scene as soon as it starts. Until the loading panel exists the scene is
// loaded directly, as the only scene.
#include <string>

#include "platform/component.h"

namespace pelorin {

class StartUpLoader : public Component {
public:
    std::string sceneName;  // set in the scene

    void Start() override;
};

}  // namespace pelorin
