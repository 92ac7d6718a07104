/*
 * Builds the objects behind advertising, sharing and rating in code, each manager on an object of
 * its own. The tracker is created before the others, and the rating panel comes last. RateScript
 * receives references to the texts and the panel root built here, so its fields and this layout
 * must change together.
 */
#include "scenes/ads_content.h"

#include "ads_tracking/ad_placement_manager.h"
#include "ads_tracking/ads_manager.h"
#include "ads_tracking/corvel_ads_script.h"
#include "ads_tracking/ctavrik_trace.h"
#include "ads_tracking/rate_script.h"
#include "ads_tracking/share_wrapper.h"
#include "platform/scene_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "scenes/scene_factory.h"

namespace pelorin {

namespace {
using F = SceneFactory;
constexpr Color kInk{0.16f, 0.2f, 0.35f, 1};
}  // namespace

void AdsContent::Build() {
    // First, so the events of the other managers' start find the tracker.
    SceneObject::Create("CtavrikTrace")->AddComponent<CtavrikTrace>();

    SceneObject* placements = SceneObject::Create("AdPlacementManager");
    placements->AddComponent<AdPlacementManager>().targetFrameRate = 60;  // as the application manager asks
    placements->AddComponent<CorvelAdsScript>();

    SceneObject::Create("AdsManager")->AddComponent<AdsManager>();
    auto& share = SceneObject::Create("ShareWrapper")->AddComponent<ShareWrapper>();
    share.storeUrl = StoreUrl;
    BuildRatePanel();
}

void AdsContent::BuildRatePanel() {
    SceneObject* canvas = SceneObject::Create("RateCanvas");
    // Canvases are drawn by sorting order, so this one covers those below 30 and is hit-tested
    // before them.
    canvas->AddComponent<Canvas>().sortingOrder = 30;
    auto& rate = canvas->AddComponent<RateScript>();
    rate.storeUrl = StoreUrl;

    SceneObject* root = F::Element("RatePanel", canvas, {0.5f, 0.5f}, {0, 0}, {720, 1280});
    F::Picture(*root, "overlay_dim", true);
    SceneObject* panel = F::Element("Panel", root, {0.5f, 0.5f}, {0, 40}, {600, 620});
    F::Picture(*panel, "panel_bg", true);
    SceneObject* title = F::Element("Title", panel, {0.5f, 1}, {0, -80}, {520, 80});
    rate._TextTitle = &F::Label(*title, "", 38, kInk);
    SceneObject* stars = F::Element("Stars", panel, {0.5f, 0.5f}, {0, 90}, {300, 100});
    for (int i = 0; i < 3; ++i) {
        // For i = 0, 1, 2 the x offsets are -100, 0 and 100, and the middle star sits 10 higher.
        SceneObject* star = F::Element("Star", stars, {0.5f, 0.5f}, {(i - 1) * 100.0f, i == 1 ? 10.0f : 0.0f}, {96, 96});
        F::Picture(*star, "icon_star");
    }
    SceneObject* body = F::Element("Body", panel, {0.5f, 0.5f}, {0, -50}, {520, 120});
    rate._TextBody = &F::Label(*body, "", 30, kInk);
    // Click handlers outlive this function, so they hold a Ref and do nothing once the script is
    // gone.
    Ref<RateScript> self(&rate);
    auto button = [&](const std::string& name, float x, void (RateScript::*click)(), Ref<Text>& caption) {
        SceneObject* b = F::Element(name, panel, {0.5f, 0}, {x, 90}, {250, 96});
        F::PushButton(*b, "button_wide", "button_wide_pressed", [self, click] {
            if (RateScript* r = self.Get()) (r->*click)();
        });
        SceneObject* label = F::Element("Caption", b, {0.5f, 0.5f}, {0, 4}, {220, 70});
        caption = &F::Label(*label, "", 34);
    };
    // The centres are 270 apart and each button is 250 wide, which leaves a gap of 20.
    button("Later", -135, &RateScript::ClickLater, rate._TextLater);
    button("Rate", 135, &RateScript::ClickOpenRateView, rate._TextRate);
    rate._TransformRatepHud = root;
    // Hidden once everything is built. RateScript sits on the canvas, not on this root, so it
    // stays active while the panel is hidden.
    root->SetActive(false);
}

}  // namespace pelorin
