/*
 * Funnels every form of scene request into one overload, which checks the scene name and then
 * either hands the load to the installed manager or performs it directly.
 */
#include "core/entry/loading_manager_extension.h"

#include "platform/engine.h"
#include "platform/log.h"

namespace pelorin {

LoadingManager* LoadingManagerExtension::ExecuteLoading(const Component*, SceneEnums::SceneID sceneID) {
    return ExecuteLoading(SceneEnums::GetSceneString(sceneID), {}, {}, "");
}

// With a scene ID, a lone action is the end callback.
LoadingManager* LoadingManagerExtension::ExecuteLoading(const Component*, SceneEnums::SceneID sceneID, Action onEnd) {
    return ExecuteLoading(SceneEnums::GetSceneString(sceneID), {}, std::move(onEnd), "");
}

LoadingManager* LoadingManagerExtension::ExecuteLoading(const Component*, const std::string& scene) {
    return ExecuteLoading(scene, {}, {}, "");
}

LoadingManager* LoadingManagerExtension::ExecuteLoading(const Component*, const std::string& scene,
                                                        const std::string& message) {
    return ExecuteLoading(scene, {}, {}, message);
}

// With a scene name, a lone action is the start callback, unlike the scene ID form.
LoadingManager* LoadingManagerExtension::ExecuteLoading(const Component*, const std::string& scene, Action onStart) {
    return ExecuteLoading(scene, std::move(onStart), {}, "");
}

LoadingManager* LoadingManagerExtension::ExecuteLoading(const Component*, const std::string& scene, Action onStart,
                                                        Action onEnd) {
    return ExecuteLoading(scene, std::move(onStart), std::move(onEnd), "");
}

LoadingManager* LoadingManagerExtension::ExecuteLoading(const std::string& scene, Action onStart, Action onEnd,
                                                        const std::string& message) {
    // A name the engine does not know would leave the panel up for ever, or load nothing after
    // the callbacks ran: refuse it before anything changes.
    if (!Engine::Current().Scenes().IsRegistered(scene)) {
        Log::Error("[LoadingManager] no scene named \"" + scene + "\"; nothing loaded");
        return nullptr;
    }
    // The cast is needed because Call deduces its return type from the fallback, and a bare
    // nullptr would not give LoadingManager*.
    if (Entry::IsInstalled())
        return Entry::Call(&Hooks::Execute, static_cast<LoadingManager*>(nullptr), scene, std::move(onStart),
                           std::move(onEnd), message);
    // Either callback may be empty, hence the tests. The end callback runs as soon as LoadScene
    // returns, and the null answer here does not mean the load was refused.
    if (onStart) onStart();
    Engine::Current().Scenes().LoadScene(scene);
    if (onEnd) onEnd();
    return nullptr;
}

}  // namespace pelorin
