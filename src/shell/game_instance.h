#pragma once
// Loads its configured scene, through the loading panel, as soon as it starts.
#include "core/ids/scene_enums.h"
#include "platform/component.h"

namespace pelorin {

class GameInstance : public Component {
public:
    SceneEnums::SceneID sceneID = SceneEnums::SceneID::SceneDev;  // set in the scene

    void Start() override;
};

}  // namespace pelorin
