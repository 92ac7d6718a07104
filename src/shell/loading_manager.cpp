/*
 * Runs one scene change at a time as a coroutine behind the loading panel. A request arrives
 * through the installed entry point or directly at Execute, which checks it, resets the panel and
 * starts LoadingTime; that routine carries the load through to the end callbacks over many frames.
 * The loading_ flag ties them together: it is set before the routine starts, refuses other
 * requests meanwhile, and is cleared just before the end callbacks so that one of them can start
 * another load.
 */
#include "shell/loading_manager.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/log.h"

namespace pelorin {

namespace {
MulticastCallback<> Once(std::function<void()> action) {
    MulticastCallback<> list;
    // An empty action yields an empty list, since calling an empty std::function would throw.
    if (action) list += Callback<>(std::move(action));
    return list;
}
}  // namespace

void LoadingManager::Awake() {
    Singleton::Awake();
    // A duplicate manager stops here, so it does not replace the entry point of the instance in
    // charge.
    if (Instance.Get() != this) return;
    ShowPanel(false);
    entry_ = LoadingManagerExtension::Entry::Install(
        {.Execute = [this](const std::string& scene, LoadingManagerExtension::Action onStart,
                           LoadingManagerExtension::Action onEnd, const std::string& message) -> LoadingManager* {
            // A refused load keeps the callbacks of the one that runs.
            if (loading_ || !GetObject().GetEngine().Scenes().IsRegistered(scene)) {
                Execute(scene, true, true, message);  // for its log line
                return nullptr;
            }
            // Both lists are set before Execute because the routine it starts reads them.
            // Assigning also drops the end callbacks of the previous load, which LoadingTime
            // leaves in place.
            _OnBeginLoading = Once(std::move(onStart));
            _OnEndLoading = Once(std::move(onEnd));
            return Execute(scene, true, true, message) ? this : nullptr;
        }});
}

void LoadingManager::OnDestroy() {
    // The installed function captures this manager, so it is withdrawn before the object goes.
    entry_.Reset();
    Singleton::OnDestroy();
}

bool LoadingManager::Execute(const std::string& sceneLoad, bool isFade, bool isUseSplashScreen,
                             const std::string& message) {
    if (loading_) {
        Log::Warning("[LoadingManager] \"" + scene_ + "\" is still loading; the load of \"" + sceneLoad +
                     "\" is refused");
        return false;
    }
    if (!GetObject().GetEngine().Scenes().IsRegistered(sceneLoad)) {
        Log::Error("[LoadingManager] no scene named \"" + sceneLoad + "\"; nothing loaded");
        return false;
    }
    loading_ = true;
    scene_ = sceneLoad;
    ShowPanel(true);
    if (Text* info = UILoadingInformation.Get()) info->text = message;
    if (Image* bar = _ImageProgress.Get()) bar->fillAmount = 0;
    SetOpacity(0);
    StartRoutine(LoadingTime(sceneLoad, isFade, isUseSplashScreen));
    return true;
}

LoadingManager& LoadingManager::RegisterEvent(MulticastCallback<> onBegin, MulticastCallback<> onEnd) {
    _OnBeginLoading = std::move(onBegin);
    _OnEndLoading = std::move(onEnd);
    return *this;
}

// The scene name is taken by value: the coroutine goes on after Execute has returned, when a
// reference to the caller's string could dangle.
Routine LoadingManager::LoadingTime(std::string sceneLoad, bool isFade, bool isUseSplashScreen) {
    Engine& engine = GetObject().GetEngine();
    if (isUseSplashScreen && !isFade) {
        co_await NextFrame{};
    } else if (isUseSplashScreen) {
        while (Opacity() < 1) {
            // The clamp makes the opacity land on exactly 1, which ends the loop. At 0.016 s a
            // frame each step adds 0.08, so the panel is full after 13 steps.
            SetOpacity(std::clamp(Opacity() + FadeSpeed * static_cast<float>(engine.SmoothDeltaTime()), 0.0f, 1.0f));
            co_await NextFrame{};
        }
    }
    if (_OnBeginLoading) {
        // Taken out of the member before the call, so a list registered by one of these callbacks
        // is kept for later instead of being wiped.
        MulticastCallback<> begin = std::move(_OnBeginLoading);
        _OnBeginLoading = {};
        begin.Invoke();
    }
    bool faded = false;
    if (!isUseSplashScreen) {
        engine.Scenes().LoadScene(sceneLoad);
    } else {
        operation_ = engine.Scenes().LoadSceneAsync(sceneLoad);
        if (operation_) {
            operation_->SetAllowSceneActivation(false);
            const double t0 = engine.Time();
            while (operation_->Progress() < HeldProgress) {
                // Progress stops at 0.9 while activation is held, so it is scaled to fill the bar:
                // 0.45 shows as half.
                if (Image* bar = _ImageProgress.Get()) bar->fillAmount = operation_->Progress() / HeldProgress;
                co_await NextFrame{};
            }
            if (Image* bar = _ImageProgress.Get()) bar->fillAmount = 1;
            SetOpacity(1);
            if (isFade) {
                // The clock starts after the fade-in. A load of 0.3 s waits another 0.7 s; one of
                // 1.4 s gives -0.4, clamped to no wait.
                auto wait = static_cast<float>(std::clamp(MinimumSeconds - (engine.Time() - t0), 0.0, 1.0));
                if (wait > 0) co_await WaitForSeconds{wait};
            }
            // Has to precede the wait for IsDone, which would not end while activation is held.
            operation_->SetAllowSceneActivation(true);
            // The engine activates at the end of a frame; the panel stays up until it has.
            while (!operation_->IsDone()) co_await NextFrame{};
            operation_.reset();
            faded = true;
        }
    }
    if (faded) {
        while (Opacity() > 0) {
            SetOpacity(std::clamp(Opacity() - FadeSpeed * static_cast<float>(engine.DeltaTime()), 0.0f, 1.0f));
            co_await NextFrame{};
        }
    }
    loading_ = false;
    _OnEndLoading.Invoke();
    if (!loading_) ShowPanel(false);  // an end callback may have started the next load
}

float LoadingManager::Opacity() const { return alpha_; }

// Kept here as well, so the fades end even on a panel without an opacity group.
void LoadingManager::SetOpacity(float alpha) {
    alpha_ = alpha;
    if (GroupOpacity* group = _CanvasGroup.Get()) group->alpha = alpha;
}

void LoadingManager::ShowPanel(bool shown) {
    if (SceneObject* panel = _TransformPanel.Get(); panel && panel->ActiveSelf() != shown) panel->SetActive(shown);
}

}  // namespace pelorin
