#pragma once
// The lucky wheel's panel: the wheel with a picture and amount per segment, the spins held and
// the time to the next one, and the reward view that shows the prize until it is tapped. The
// wheel turns a fixed step per frame until it reaches the stop angle exactly.
#include <string>
#include <vector>

#include "core/records/wheel_lucky_data.h"
#include "platform/component.h"
#include "platform/scene_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace pelorin {

class UIWheelLucky : public Component {
public:
    static constexpr float SegmentRadius = 165;  // from the wheel's centre to a segment's picture

    // Set in the scene; any may be missing.
    Ref<SceneObject> _TransformWheelLuckyHud;  // panel root
    Ref<SceneObject> _TransformLuckyWheel;      // the wheel
    std::vector<Ref<Image>> _ImageIcons;        // one per segment slot, children of the wheel
    std::vector<Ref<Text>> _TextRenderer;       // parallel to the icons
    Ref<Text> _TextNextTime;
    Ref<Text> _TextNumberSpin;
    Ref<SceneObject> _TransformReward;
    Ref<Image> _SpriteReward;
    Ref<Image> _PanelImageReward;
    Ref<SceneObject> _FxTransformReward;
    Ref<SceneObject> _TransformTapCloseReward;
    Ref<Text> _TextReward;  // the prize's amount under its picture
    Ref<Text> _LabelWheelLucky;
    Ref<Text> _LabelFree;
    Ref<Text> _LabelTapClose;
    Ref<Text> _LabelWatchAds;

    bool IsReadyRotation = false;
    bool IsReadyRenderer = false;
    Vector3 _AngleRotation{};
    Vector3 _TargetAngleRotation{};
    float _TargetSpeedRotation = 0;
    int _Parts = 8;  // segments on the wheel, for placing the pictures

    void InitIcons(const WheelLuckyData& data);
    void SetRotation(float angle, float speed);
    float GetAngleRotation() const { return _AngleRotation.z; }
    void EnableHud();
    void Close();
    bool IsShown() const;
    void RefreshLanguage();
    void RefreshUINumberSpin(int spins, int most);
    void RefreshTimeSpin(bool stateEnable);
    void UpdateTimeNextSpin(const std::string& value);
    void EnableAnimationReward(const std::string& icon, const std::string& amount);
    void CloseReward();
    void OnCompletedSpinReward();
    // Stops turning at once (the prize was granted while the wheel still turned).
    void StopRotation();

    // Buttons.
    void DoSpin();
    void DoClose();
    void TapReward();

    void Update() override;
    void LateUpdate() override;

private:
    // Places the segment pictures for the wheel's angle: the pointer is at the top, segment i's
    // centre is (i + 0.5) steps clockwise from it at angle 0, and a positive angle turns the wheel
    // anticlockwise, so at the stop angle of segment i that segment's centre is under the pointer.
    void ApplyAngle();
};

}  // namespace pelorin
