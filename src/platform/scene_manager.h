#pragma once
// Scenes built by registered builder functions. A scene can be loaded as the only scene (the
// loaded ones are unloaded, persistent objects survive) or added; synchronously, or in the
// background with a simulated load time, progress and held activation.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace pelorin {

class Engine;
using SceneHandle = int;

enum class LoadSceneMode { Single, Additive };

class AsyncOperation {
public:
    float Progress() const { return progress_; }
    bool IsDone() const { return done_; }
    bool AllowSceneActivation() const { return allowActivation_; }
    void SetAllowSceneActivation(bool allow) { allowActivation_ = allow; }

private:
    friend class SceneManager;
    std::string scene_;
    LoadSceneMode mode_ = LoadSceneMode::Single;
    double duration_ = 0, elapsed_ = 0;
    float progress_ = 0;
    bool allowActivation_ = true, done_ = false, activationQueued_ = false;
};

class SceneManager {
public:
    static constexpr SceneHandle kPersistentScene = 0;
    using Builder = std::function<void()>;

    explicit SceneManager(Engine& engine) : engine_(engine) {}

    void Register(const std::string& name, Builder builder);
    bool IsRegistered(const std::string& name) const { return builders_.count(name) > 0; }
    void SetLoadDuration(const std::string& name, double seconds) { durations_[name] = seconds; }

    // Inside a frame the change happens at the end of the frame; outside one, at once. An unknown
    // name writes an error line and changes nothing (the background load then answers null).
    void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    // Progress rises to 0.9 over the scene's load duration, holds there while activation is not
    // allowed, and reaches 1 when the scene is built at the end of a frame.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                   LoadSceneMode mode = LoadSceneMode::Single);
    void UnloadScene(const std::string& name);

    std::string ActiveSceneName() const;
    SceneHandle ActiveScene() const { return active_; }
    bool IsLoaded(const std::string& name) const;
    std::vector<std::string> LoadedSceneNames() const;
    std::string NameOf(SceneHandle handle) const;

    // Called by the frame loop.
    void AdvanceLoads(double unscaledDt);
    // Answers whether a scene was loaded.
    bool ApplyPending();

private:
    struct Loaded {
        SceneHandle handle;
        std::string name;
    };
    struct Pending {
        enum class Kind { Load, Unload } kind;
        std::string name;
        LoadSceneMode mode;
    };
    void LoadNow(const std::string& name, LoadSceneMode mode);
    void UnloadNow(SceneHandle handle);

    Engine& engine_;
    std::map<std::string, Builder> builders_;
    std::map<std::string, double> durations_;
    std::vector<Loaded> loaded_;
    std::vector<Pending> pending_;
    std::vector<std::shared_ptr<AsyncOperation>> async_;
    SceneHandle active_ = 1;
    SceneHandle next_ = 2;
};

}  // namespace pelorin
