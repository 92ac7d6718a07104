/*
 * Moves the row by the stage's bottom inset, measured from the position saved in Start, so
 * repeated changes do not add up.
 */
#include "platform/sdk/banner_inset.h"

#include "platform/scene_object.h"
#include "platform/sdk/sdk_stage.h"
#include "platform/ui/rect_transform.h"

namespace pelorin {

void BannerInset::Start() {
    if (const RectTransform* rt = GetObject().GetComponent<RectTransform>()) rest_ = rt->AnchoredPosition();
}

void BannerInset::LateUpdate() {
    const SdkStage* stage = SdkStage::Find();
    float inset = stage ? stage->BottomInset() : 0;
    // applied_ starts at -1, so a first inset of 0 still gets written.
    if (inset == applied_) return;
    applied_ = inset;
    if (RectTransform* rt = GetObject().GetComponent<RectTransform>()) rt->SetAnchoredPosition({rest_.x, rest_.y + inset});
}

}  // namespace pelorin
