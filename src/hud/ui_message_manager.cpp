/*
 * Pops a message box in and out and fits it to its text. SetMessage sizes the label and then the
 * root around it, while EnableHud and Close only touch the root's scale and active state.
 */
#include "hud/ui_message_manager.h"

#include <algorithm>
#include <cmath>

#include "core/durations.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text_measure.h"
#include "platform/tween/tween.h"

namespace pelorin {

void UIMessageManager::EnableHud() {
    SceneObject* root = _TransformBonusHud.Get();
    if (!root) return;
    root->SetActive(true);
    Transform& t = root->GetTransform();
    // A pop-in still running from an earlier call would fight the new one over the scale.
    Tween::Kill(t);
    t.SetLocalScale(Vector3::Zero());
    Tween::Scale(t, 1.0f, Durations::DurationScale).SetEase(Ease::OutBack);
}

void UIMessageManager::Close() {
    SceneObject* root = _TransformBonusHud.Get();
    if (!root) return;
    Tween::Kill(root->GetTransform());
    root->SetActive(false);
}

void UIMessageManager::SetMessage(const std::string& text) {
    Text* label = _MessageText.Get();
    if (!label) return;
    label->text = text;
    // A little slack over the measure: a window draws the label at its own pixel size.
    Vector2 size = TextMeasure::Measure(GetObject().GetEngine(), text, label->font, label->fontSize, _MaxTextWidth);
    // A measure of 300 by 30 becomes 314 by 34; with the default padding the box is then 426 wide,
    // and its height of 106 is raised to 120.
    size = {std::ceil(size.x * 1.04f) + 2, std::ceil(size.y * 1.04f) + 2};
    RectTransform::Of(label->GetObject()).sizeDelta = size;
    if (SceneObject* root = _TransformBonusHud.Get())
        RectTransform::Of(*root).sizeDelta = {std::max(_MinSize.x, size.x + 2 * _Padding.x),
                                              std::max(_MinSize.y, size.y + 2 * _Padding.y)};
}

}  // namespace pelorin
