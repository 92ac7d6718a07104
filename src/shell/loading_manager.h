#pragma once
// Changes scenes behind a full-screen loading panel: the panel fades in, the next scene loads in
// the background with its activation held, the panel stays up at least a second, the scene
// activates and the panel fades out. The manager lives across scene changes (its routine goes on
// in the new scene) and installs the loading entry point while it exists.
#include <memory>
#include <string>

#include "core/entry/loading_manager_extension.h"
#include "core/multicast_callback.h"
#include "core/singleton.h"
#include "platform/routine.h"
#include "platform/scene_manager.h"
#include "platform/ui/group_opacity.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace pelorin {

class LoadingManager : public Singleton<LoadingManager> {
public:
    static constexpr float FadeSpeed = 5.0f;        // opacity per second: about 0.2 s each way
    static constexpr float HeldProgress = 0.9f;     // a background load waits here for activation
    static constexpr float MinimumSeconds = 1.0f;   // on screen at least this long from the load's start

    // Set in the scene.
    Ref<GroupOpacity> _CanvasGroup;       // 0 invisible, 1 fully shown
    Ref<Text> UILoadingInformation;       // may be absent
    Ref<SceneObject> _TransformPanel;     // shown only while a load runs
    Ref<Image> _ImageProgress;            // may be absent; its fill follows the load

    MulticastCallback<> _OnBeginLoading;  // run once just before the load starts, then cleared
    MulticastCallback<> _OnEndLoading;    // run once the panel has faded out; kept until replaced

    // Shows the panel, puts `message` on it and starts the load. A second load while one runs,
    // or a scene name the engine does not know, is refused with a log line and changes nothing;
    // the answer is then false.
    bool Execute(const std::string& sceneLoad, bool isFade, bool isUseSplashScreen, const std::string& message);
    LoadingManager& RegisterEvent(MulticastCallback<> onBegin, MulticastCallback<> onEnd);

    bool IsLoading() const { return loading_; }
    // The background load under way, or null.
    const AsyncOperation* Operation() const { return operation_.get(); }

    void Awake() override;
    void OnDestroy() override;

private:
    Routine LoadingTime(std::string sceneLoad, bool isFade, bool isUseSplashScreen);
    float Opacity() const;
    void SetOpacity(float alpha);
    void ShowPanel(bool shown);

    bool loading_ = false;
    float alpha_ = 0;
    std::string scene_;
    std::shared_ptr<AsyncOperation> operation_;
    EntryToken entry_;
};

}  // namespace pelorin
