#pragma once
// An application manager with a four-entry suffix table (K, M, B, T), as the scene would set it:
// enough to turn balances into their texts.
#include "shell/application_manager.h"
#include "core/unit.h"
#include "testkit/test_world.h"

namespace pelorin::testing {

struct UnitTextScene {
    UnitTextScene() {
        for (const char* s : {"K", "M", "B", "T"}) units._UnitProperties.push_back({0, s});
        world.GetEngine().Build([&] {
            manager = &SceneObject::Create("ApplicationManager")->AddComponent<ApplicationManager>();
            manager->_Unit = &units;
        });
    }
    TestWorld world;
    Unit units;
    ApplicationManager* manager = nullptr;
};

}  // namespace pelorin::testing
