#pragma once
// The short celebration of a new player level: the level and what grew with it (board cells,
// runway slots). It pops in under the HUD bar, stays a moment and fades by itself; it takes no
// touches, so play goes on under it.
#include <any>

#include "core/event_dispatcher.h"
#include "core/singleton.h"
#include "platform/scene_object.h"
#include "platform/ui/group_opacity.h"
#include "platform/ui/text.h"

namespace pelorin {

class LevelUpBanner : public Singleton<LevelUpBanner> {
public:
    static constexpr float PopSeconds = 0.3f;
    static constexpr float FadeSeconds = 0.4f;

    // Set in the scene.
    Ref<SceneObject> _TransformBanner;  // shown only while it celebrates
    Ref<GroupOpacity> _CanvasGroup;
    Ref<Text> _TextLevel;
    Ref<Text> _TextGrowth;  // one line per thing that grew; empty when nothing did
    float _ShowSeconds = 2.2f;  // fully shown, between the pop-in and the fade

    // Celebrates `level`; a level reached while the last one still shows takes its place.
    void Show(int level, int cellsBefore, int cellsAfter, int slotsBefore, int slotsAfter);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void FillTexts();
    void OnRefreshLanguage(const std::any&);

    int level_ = 0, cellsBefore_ = 0, cellsAfter_ = 0, slotsBefore_ = 0, slotsAfter_ = 0;
    EventCallback onRefreshLanguage_;
};

}  // namespace pelorin
