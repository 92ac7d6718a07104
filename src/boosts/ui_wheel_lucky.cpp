/*
 * Draws the lucky wheel and plays its spin; the choice of prize and the spin count belong to
 * WheelLuckyManager. SetRotation gives a target angle and a speed, Update advances the angle, and
 * LateUpdate draws it and reports the end to the manager. IsReadyRotation means a spin is running,
 * and IsReadyRenderer means a new angle waits to be drawn.
 */
#include "boosts/ui_wheel_lucky.h"

#include <cmath>

#include "boosts/wheel_lucky_manager.h"
#include "localization/application_language.h"
#include "platform/log.h"
#include "platform/ui/rect_transform.h"
#include "shell/application_manager.h"

namespace pelorin {

namespace {
void SetText(const Ref<Text>& label, const std::string& text) {
    if (Text* t = label.Get()) t->text = text;
}
// Calls SetActive only on a real change, so repeated calls cost nothing.
void Show(const Ref<SceneObject>& object, bool state) {
    if (SceneObject* o = object.Get(); o && o->ActiveSelf() != state) o->SetActive(state);
}
}  // namespace

void UIWheelLucky::InitIcons(const WheelLuckyData& data) {
    ApplicationManager* app = ApplicationManager::InstanceAwake();
    for (int i = 0; i < data.GetSize(); ++i) {
        // Entries beyond the available images are dropped. Amount labels may be fewer still; those
        // entries just show no amount.
        if (i >= static_cast<int>(_ImageIcons.size())) {
            Log::Info("The Icons size Is smaller than data size");
            break;
        }
        if (Image* icon = _ImageIcons[i].Get()) icon->sprite = data.GetIcon(i);
        if (i < static_cast<int>(_TextRenderer.size()))
            SetText(_TextRenderer[i], app ? app->AppendFromUnit(data.GetQuantity(i), 0) : std::to_string(data.GetQuantity(i)));
    }
    ApplyAngle();
}

// The speed is in degrees per Update call, not per second, and must be positive when the target
// lies ahead, or the spin would not end.
void UIWheelLucky::SetRotation(float angle, float speed) {
    _TargetSpeedRotation = speed;
    _TargetAngleRotation.z = angle;
    // Drops whole turns left from earlier spins without changing how the wheel looks: 1845 becomes
    // 45. The target is not reduced, so it can ask for several turns.
    _AngleRotation.z = std::fmod(_AngleRotation.z, 360.0f);
    IsReadyRotation = true;
}

// Jumps straight to the target; when no spin is running, the resting angle is left alone.
void UIWheelLucky::StopRotation() {
    if (!IsReadyRotation) return;
    IsReadyRotation = false;
    _AngleRotation.z = _TargetAngleRotation.z;
    ApplyAngle();
}

void UIWheelLucky::Update() {
    if (!IsReadyRotation) return;
    if (_AngleRotation.z < _TargetAngleRotation.z) {
        _AngleRotation.z += _TargetSpeedRotation;
    } else {
        // The last step may overshoot, for example from 715 to 725 with a target of 720. The next
        // Update lands here and sets exactly 720.
        _AngleRotation.z = _TargetAngleRotation.z;
        IsReadyRotation = false;
    }
    IsReadyRenderer = true;
}

void UIWheelLucky::LateUpdate() {
    if (!IsReadyRenderer) return;
    IsReadyRenderer = false;
    ApplyAngle();
    // Tested after drawing, so the manager hears of the end once the wheel stands at its final
    // angle. The cleared render flag keeps this from repeating in later frames.
    if (!IsReadyRotation) OnCompletedSpinReward();
}

void UIWheelLucky::ApplyAngle() {
    if (SceneObject* wheel = _TransformLuckyWheel.Get()) wheel->GetTransform().SetLocalEulerAngles(_AngleRotation);
    if (_Parts <= 0) return;
    const float step = static_cast<float>(360 / _Parts);
    constexpr float kRadians = 3.14159265f / 180.0f;
    for (std::size_t i = 0; i < _ImageIcons.size(); ++i) {
        Image* icon = _ImageIcons[i].Get();
        if (!icon) continue;
        RectTransform* rect = icon->GetObject().GetComponent<RectTransform>();
        if (!rect) continue;
        // Angles run clockwise from the top, hence sine for x and cosine for y, and the half step
        // centres an icon in its segment. With 8 parts the step is 45: icon 0 sits at 22.5 degrees
        // at rest, and at -22.5 once the wheel's angle is 45.
        float clockwise = (static_cast<float>(i) + 0.5f) * step - _AngleRotation.z;
        rect->SetAnchoredPosition({SegmentRadius * std::sin(clockwise * kRadians), SegmentRadius * std::cos(clockwise * kRadians)});
    }
}

void UIWheelLucky::OnCompletedSpinReward() {
    if (WheelLuckyManager* manager = WheelLuckyManager::InstanceAwake()) manager->OnCompletedRotation();
}

void UIWheelLucky::EnableHud() {
    Show(_TransformWheelLuckyHud, true);
    RefreshLanguage();
}

void UIWheelLucky::Close() {
    // The reward view is closed too, so that it is not still up when the panel is next opened.
    CloseReward();
    Show(_TransformWheelLuckyHud, false);
}

bool UIWheelLucky::IsShown() const {
    const SceneObject* root = _TransformWheelLuckyHud.Get();
    return root && root->ActiveSelf();
}

void UIWheelLucky::RefreshLanguage() {
    SetText(_LabelFree, ApplicationLanguage::Text_label_free);
    SetText(_LabelWheelLucky, ApplicationLanguage::Text_label_wheel_lucky);
    SetText(_LabelTapClose, ApplicationLanguage::Text_label_tap_to_close);
    SetText(_LabelWatchAds, ApplicationLanguage::Text_label_watch_ads);
}

void UIWheelLucky::RefreshUINumberSpin(int spins, int most) {
    SetText(_TextNumberSpin, std::to_string(spins) + "/" + std::to_string(most));
}

void UIWheelLucky::RefreshTimeSpin(bool stateEnable) {
    if (Text* t = _TextNextTime.Get()) t->GetObject().SetActive(stateEnable);
}

void UIWheelLucky::UpdateTimeNextSpin(const std::string& value) { SetText(_TextNextTime, value); }

void UIWheelLucky::EnableAnimationReward(const std::string& icon, const std::string& amount) {
    Show(_TransformReward, true);
    if (Image* sprite = _SpriteReward.Get()) sprite->sprite = icon;
    SetText(_TextReward, amount);
}

void UIWheelLucky::CloseReward() { Show(_TransformReward, false); }

void UIWheelLucky::DoSpin() {
    if (WheelLuckyManager* manager = WheelLuckyManager::InstanceAwake()) manager->DoSpinLuckyWheel();
}

void UIWheelLucky::DoClose() {
    // The close button asks the manager, while Close above does the actual hiding.
    if (WheelLuckyManager* manager = WheelLuckyManager::InstanceAwake()) manager->DisableWheelLuckyManager();
}

void UIWheelLucky::TapReward() {
    if (WheelLuckyManager* manager = WheelLuckyManager::InstanceAwake()) manager->TapToGetReward();
}

}  // namespace pelorin
