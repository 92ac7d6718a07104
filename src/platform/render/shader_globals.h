#pragma once
// Global shader values: named floats every material of the scene can read (the board's world
// bend). Made on first use: Engine::Current().System<ShaderGlobals>().
#include <string>
#include <unordered_map>

#include "platform/engine_system.h"

namespace pelorin {

class ShaderGlobals : public EngineSystem {
public:
    explicit ShaderGlobals(Engine&) {}

    void SetGlobalFloat(const std::string& name, float value) { floats_[name] = value; }
    // 0 for a name never set.
    float GetGlobalFloat(const std::string& name) const {
        auto it = floats_.find(name);
        return it != floats_.end() ? it->second : 0.0f;
    }
    bool HasGlobalFloat(const std::string& name) const { return floats_.count(name) != 0; }

private:
    std::unordered_map<std::string, float> floats_;
};

}  // namespace pelorin
