#pragma once
// Scene changes for any component: behind the loading panel when a loading manager is installed,
// else a plain load as the only scene with both callbacks still run around it.
#include <functional>
#include <string>

#include "core/entry/entry_point.h"
#include "core/ids/scene_enums.h"

namespace pelorin {

class Component;
class LoadingManager;

class LoadingManagerExtension {
public:
    using Action = std::function<void()>;

    // Installed by the loading manager while it exists. `Execute` sets the two callbacks and starts
    // the load; it answers the manager, or null when it refused the load.
    struct Hooks {
        static constexpr const char* Name = "LoadingManager";
        std::function<LoadingManager*(const std::string& scene, Action onStart, Action onEnd,
                                      const std::string& message)>
            Execute{};
    };
    using Entry = EntryPoint<Hooks>;

    // `component` only anchors the call. Each answers the manager, or null without one (or when
    // the load was refused: an unknown scene, or a load already running).
    static LoadingManager* ExecuteLoading(const Component* component, SceneEnums::SceneID sceneID);
    static LoadingManager* ExecuteLoading(const Component* component, SceneEnums::SceneID sceneID, Action onEnd);
    static LoadingManager* ExecuteLoading(const Component* component, const std::string& scene);
    static LoadingManager* ExecuteLoading(const Component* component, const std::string& scene,
                                          const std::string& message);
    static LoadingManager* ExecuteLoading(const Component* component, const std::string& scene, Action onStart);
    static LoadingManager* ExecuteLoading(const Component* component, const std::string& scene, Action onStart,
                                          Action onEnd);
    static LoadingManager* ExecuteLoading(const std::string& scene, Action onStart, Action onEnd,
                                          const std::string& message);
};

}  // namespace pelorin
