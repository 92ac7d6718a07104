/*
 * Shows a short banner after a level-up with the new level and what grew on the board. Show stores
 * the numbers, fills the texts and starts a pop followed by a delayed fade, whose end hides the
 * banner again. The stored numbers let a language change rebuild the texts while the banner is
 * visible.
 */
#include "hud/level_up_banner.h"

#include <string>

#include "core/entry/action_manager_extension.h"
#include "localization/application_language.h"
#include "localization/text_format.h"
#include "platform/tween/tween.h"

namespace pelorin {

void LevelUpBanner::Awake() {
    Singleton::Awake();
    if (SceneObject* root = _TransformBanner.Get()) root->SetActive(false);
}

void LevelUpBanner::Start() {
    onRefreshLanguage_ = EventCallback::Bind<&LevelUpBanner::OnRefreshLanguage>(this);
    ActionManagerExtension::RegisterActionEvent(this, ActionEnums::ActionID::RefreshLanguage, onRefreshLanguage_);
}

void LevelUpBanner::OnDestroy() {
    // Removed with the same callback that Start registered, so no language event reaches a
    // destroyed banner.
    ActionManagerExtension::RemoveActionEvent(this, ActionEnums::ActionID::RefreshLanguage, onRefreshLanguage_);
    Singleton::OnDestroy();
}

void LevelUpBanner::Show(int level, int cellsBefore, int cellsAfter, int slotsBefore, int slotsAfter) {
    level_ = level;
    cellsBefore_ = cellsBefore;
    cellsAfter_ = cellsAfter;
    slotsBefore_ = slotsBefore;
    slotsAfter_ = slotsAfter;
    FillTexts();
    SceneObject* root = _TransformBanner.Get();
    if (!root) return;
    root->SetActive(true);
    Transform& node = root->GetTransform();
    // A second level-up can come while the banner is still up; the old scaling must not work
    // against the new one.
    Tween::Kill(node);
    node.SetLocalScale(Vector3::One() * 0.6f);
    Tween::Scale(node, 1.0f, PopSeconds).SetEase(Ease::OutBack);
    GroupOpacity* group = _CanvasGroup.Get();
    if (!group) return;
    // The earlier fade would otherwise go on dimming the banner and hide it in the middle of the
    // new showing.
    Tween::Kill(group);
    group->alpha = 1;
    Tween::Float(group, [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, 0.0f, FadeSeconds)
        .SetDelay(PopSeconds + _ShowSeconds)
        .OnComplete(root, [](SceneObject& o) { o.SetActive(false); });
}

void LevelUpBanner::FillTexts() {
    if (Text* title = _TextLevel.Get()) title->text = TextFormat::Format(ApplicationLanguage::Text_label_level_up, {std::to_string(level_)});
    Text* growth = _TextGrowth.Get();
    if (!growth) return;
    std::string lines;
    auto add = [&lines](const std::string& format, int before, int after) {
        // Only growth gets a line: 12 to 14 cells with 5 to 5 slots gives the cells line alone,
        // and no growth at all leaves the text empty.
        if (after <= before) return;
        if (!lines.empty()) lines += "\n";
        lines += TextFormat::Format(format, {std::to_string(before), std::to_string(after)});
    };
    add(ApplicationLanguage::Text_description_level_up_cells, cellsBefore_, cellsAfter_);
    add(ApplicationLanguage::Text_description_level_up_slots, slotsBefore_, slotsAfter_);
    growth->text = lines;
}

void LevelUpBanner::OnRefreshLanguage(const std::any&) {
    // A hidden banner needs no refill, because Show fills the texts before making it visible.
    if (SceneObject* root = _TransformBanner.Get(); root && root->ActiveSelf()) FillTexts();
}

}  // namespace pelorin
