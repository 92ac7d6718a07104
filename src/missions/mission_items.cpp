/*
 * Fills one mission row through setters that return the row itself, so a caller can chain them.
 * The three forms of the row's end exclude each other by hiding: Lock and SetDone hide the other
 * two, while SetClaimable hides the done mark and leaves the lock text to Unlock. Reward cells
 * come from a pool and stay with the row, to be filled again for the next stage. Claim passes a
 * press on to the owner through OnClaim; the row itself keeps no mission state.
 */
#include "missions/mission_items.h"

#include "core/ids/pool_enums.h"
#include "core/records/reward_icon.h"
#include "localization/text_format.h"
#include "platform/ui/rect_transform.h"
#include "pools_audio/pool_extension.h"
#include "pools_audio/sound_manager_extension.h"
#include "shell/application_manager.h"

namespace pelorin {

namespace {

// SetActive is called only on a real change, and a null object is passed over, so the result of
// ObjectOf can be handed in untested.
void SetShown(SceneObject* object, bool shown) {
    if (object && object->ActiveSelf() != shown) object->SetActive(shown);
}

template <class T>
SceneObject* ObjectOf(const Ref<T>& ref) {
    T* c = ref.Get();
    return c ? &c->GetObject() : nullptr;
}

}  // namespace

MissionItems& MissionItems::SetDescription(const std::string& text) {
    if (Text* t = _DescriptionMission.Get()) t->text = text;
    return *this;
}

MissionItems& MissionItems::SetIcon(const std::string& sprite) {
    if (Image* icon = _MissionIcon.Get()) {
        icon->sprite = sprite;
        SetShown(&icon->GetObject(), !sprite.empty());
    }
    return *this;
}

// Both numbers are used as given, with no cap here: 3 of 4 fills the bar to 0.75 and reads "3/4".
MissionItems& MissionItems::SetProcess(int current, int target) {
    // A target of 0 would divide by zero: such a bar stays empty.
    if (Image* bar = _ProcessMission.Get())
        bar->fillAmount = target > 0 ? static_cast<float>(current) / static_cast<float>(target) : 0.0f;
    if (Text* t = _ValueMission.Get())
        t->text = TextFormat::Format("{0}/{1}", {std::to_string(current), std::to_string(target)});
    return *this;
}

MissionItems& MissionItems::SetReward(const MissionData::MissionProperty& stage) {
    const auto& rewards = stage._MissionReward;
    // Only the cells still lacking are fetched: a row that holds 2 and needs 3 takes one more from
    // the pool.
    while (_MissionRewards.size() < rewards.size()) {
        SceneObject* cell = PoolExtension::GetPool(PoolEnums::PoolId::Reward_Layout, false);
        MissionReward* reward = cell ? cell->GetComponent<MissionReward>() : nullptr;
        // The loop has to end here, since the list did not grow and the condition would stay true;
        // rewards beyond the cells held are not shown.
        if (!reward) break;
        cell->GetTransform().SetParent(&_TransformReward.Get()->GetTransform(), false);
        cell->GetTransform().SetLocalPosition(Vector3::Zero());
        cell->GetTransform().SetLocalScale(Vector3::One());
        // The list's size before the cell is added serves as the cell's index: at a width of 96
        // the x positions are 48, 144 and 240.
        RectTransform::Of(*cell).SetAnchoredPosition(
            {_RewardCellWidth * (static_cast<float>(_MissionRewards.size()) + 0.5f), 0});
        _MissionRewards.emplace_back(reward);
    }
    // Hiding every cell first clears those left over from a stage with more rewards; the loop
    // below shows again just the ones in use.
    for (auto& cell : _MissionRewards)
        if (MissionReward* c = cell.Get()) c->Disable();
    ApplicationManager* app = ApplicationManager::InstanceAwake();
    for (std::size_t k = 0; k < rewards.size() && k < _MissionRewards.size(); ++k) {
        MissionReward* cell = _MissionRewards[k].Get();
        if (!cell) continue;
        std::string value = app ? app->AppendFromUnit(rewards[k].Value, 0) : std::to_string(rewards[k].Value);
        // Without the application manager the sprite name is empty, which makes the cell hide its
        // picture and show the bare number.
        cell->SetValue(value).SetIcon(app ? app->GetIconReward(rewards[k].RewardId) : std::string()).Enable();
    }
    return *this;
}

MissionItems& MissionItems::Enable() {
    SetShown(&GetObject(), true);
    return *this;
}

MissionItems& MissionItems::Disable() {
    SetShown(&GetObject(), false);
    return *this;
}

MissionItems& MissionItems::Lock(const std::string& text) {
    SetShown(ObjectOf(_ButtonClaim), false);
    SetShown(ObjectOf(_TextDone), false);
    if (Text* t = _TextLock.Get()) {
        t->text = text;
        SetShown(&t->GetObject(), true);
    }
    return *this;
}

MissionItems& MissionItems::Unlock() {
    SetShown(ObjectOf(_TextLock), false);
    return *this;
}

// The button is shown in both cases and only its pressing depends on claimable. The lock text is
// not touched, so a row that was locked needs Unlock too.
MissionItems& MissionItems::SetClaimable(bool claimable, const std::string& label) {
    SetShown(ObjectOf(_TextDone), false);
    if (Button* b = _ButtonClaim.Get()) {
        b->interactable = claimable;
        SetShown(&b->GetObject(), true);
    }
    if (Text* t = _LabelClaim.Get()) t->text = label;
    return *this;
}

MissionItems& MissionItems::SetDone(const std::string& text) {
    SetShown(ObjectOf(_ButtonClaim), false);
    SetShown(ObjectOf(_TextLock), false);
    if (Text* t = _TextDone.Get()) {
        t->text = text;
        SetShown(&t->GetObject(), true);
    }
    return *this;
}

void MissionItems::Claim() {
    Button* b = _ButtonClaim.Get();
    // The state is tested here as well as by the button, so a call made while the stage is not
    // claimable plays no sound and claims nothing.
    if (!b || !b->interactable) return;
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
    if (OnClaim) OnClaim();
}

}  // namespace pelorin
