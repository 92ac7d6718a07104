#include "hud/ui_message_manager.h"

#include "core/durations.h"
#include "platform/tween/tween.h"

namespace pelorin {

void UIMessageManager::EnableHud() {
    SceneObject* root = _TransformBonusHud.Get();
    if (!root) return;
    root->SetActive(true);
    Transform& t = root->GetTransform();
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
    if (Text* label = _MessageText.Get()) label->text = text;
}

}  // namespace pelorin
