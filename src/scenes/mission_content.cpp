/*
 * Builds the mission panel and the parts repeated inside it. Build gives MissionManager its lists,
 * counts them, and sizes a hidden panel to hold one row per mission, the daily list above the
 * normal one. Row and RewardCell are templates that PoolContent registers with the pools, so the
 * panel's two list containers are built empty. The sizes go together: a container is RowHeight
 * tall per mission, and a row leaves room for cells of a set width. BuildBadge adds a claim
 * counter to the button it is given.
 */
#include "scenes/mission_content.h"

#include "core/records/mission_table.h"
#include "missions/mission_badge.h"
#include "missions/mission_items.h"
#include "missions/mission_manager.h"
#include "missions/mission_reward.h"
#include "missions/ui_mission_manager.h"
#include "platform/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scenes/scene_factory.h"

namespace pelorin {

namespace {

using F = SceneFactory;

constexpr Color kInk{0.16f, 0.2f, 0.35f, 1};
constexpr Color kRow{0.93f, 0.95f, 1.0f, 1};
constexpr Color kMuted{0.45f, 0.5f, 0.62f, 1};
constexpr Color kGreen{0.2f, 0.62f, 0.3f, 1};

}  // namespace

// Answers a recipe and not an object: the function captures nothing and builds the row's children
// under whatever root it is given. Texts and icons start blank, and MissionItems gets a pointer to
// each part that changes later.
Template MissionContent::Row() {
    return {"MissionItems", [](SceneObject& root) {
                RectTransform& rect = RectTransform::Of(root);
                // Ten units less than RowHeight, so rows placed 128 apart show a gap between them.
                rect.sizeDelta = {RowWidth, RowHeight - 10};
                F::Picture(root, "", false, kRow);
                auto& row = root.AddComponent<MissionItems>();

                SceneObject* icon = F::Element("Icon", &root, {0, 0.5f}, {52, 0}, {76, 76});
                row._MissionIcon = &F::Picture(*icon, "");
                row._MissionIcon->preserveAspect = true;

                // The description ends at x = 500 and the claim button starts at 503 (620 - 62 -
                // 55), so a wider text box would run under the button.
                SceneObject* text = F::Element("Description", &root, {0, 1}, {100, -6}, {400, 58}, {0, 1});
                row._DescriptionMission = &F::Label(*text, "", 21, kInk, TextAnchor::MiddleLeft);

                SceneObject* bar = F::Element("Process", &root, {0, 0}, {100, 16}, {190, 30}, {0, 0});
                F::Picture(*bar, "hud_exp_bar_bg");
                SceneObject* fill = F::Element("Fill", bar, {0.5f, 0.5f}, {0, 0}, {190, 30});
                auto& bar_fill = F::Picture(*fill, "hud_exp_bar_fill");
                bar_fill.fillMethod = ImageFill::Horizontal;
                bar_fill.fillAmount = 0;
                row._ProcessMission = &bar_fill;
                SceneObject* value = F::Element("Value", bar, {0.5f, 0.5f}, {0, 0}, {180, 30});
                row._ValueMission = &F::Label(*value, "0/0", 20);

                // Reward cells stand side by side from the container's left end, beside the bar.
                row._TransformReward = F::Element("Rewards", &root, {0, 0}, {300, 31}, {2, 44}, {0, 0.5f});
                // Cells are 92 wide, so a step of 94 leaves 2 between them. Two cells starting at
                // 300 end at 486, short of the claim button at 503; a third would reach 580.
                row._RewardCellWidth = 94;

                SceneObject* claim = F::Element("Claim", &root, {1, 0.5f}, {-62, 0}, {110, 60});
                // The handler holds a Ref and asks it at each tap, so a tap does nothing when the
                // row is gone.
                Ref<MissionItems> self(&row);
                row._ButtonClaim = &F::PushButton(*claim, "button_wide", "button_wide_pressed", [self] {
                    if (MissionItems* r = self.Get()) r->Claim();
                });
                row._ButtonClaim->disabledSprite = "button_disabled";
                SceneObject* claimLabel = F::Element("Label", claim, {0.5f, 0.5f}, {0, 2}, {104, 50});
                row._LabelClaim = &F::Label(*claimLabel, "", 20);

                // Lock and Done stand on the same spot as the claim button and start hidden;
                // showing one of the three calls for hiding the others.
                SceneObject* lock = F::Element("Lock", &root, {1, 0.5f}, {-62, 0}, {118, 90});
                row._TextLock = &F::Label(*lock, "", 19, kMuted);
                lock->SetActive(false);
                SceneObject* done = F::Element("Done", &root, {1, 0.5f}, {-62, 0}, {118, 90});
                row._TextDone = &F::Label(*done, "", 22, kGreen);
                done->SetActive(false);
            }};
}

// The height of 44 matches the Rewards strip in Row, and the width goes with _RewardCellWidth
// there, so change them together.
Template MissionContent::RewardCell() {
    return {"MissionReward", [](SceneObject& root) {
                RectTransform& rect = RectTransform::Of(root);
                rect.sizeDelta = {92, 44};
                auto& cell = root.AddComponent<MissionReward>();
                SceneObject* icon = F::Element("Icon", &root, {0, 0.5f}, {20, 0}, {40, 40});
                cell._RewardIcon = &F::Picture(*icon, "");
                cell._RewardIcon->preserveAspect = true;
                SceneObject* value = F::Element("Value", &root, {0, 0.5f}, {42, 0}, {52, 36}, {0, 0.5f});
                cell._RewardValue = &F::Label(*value, "", 21, kInk, TextAnchor::MiddleLeft);
            }};
}

void MissionContent::Build(const GameCatalogue::Tables& tables) {
    auto& missions = SceneObject::Create("MissionManager")->AddComponent<MissionManager>();
    // A missing table leaves the manager's list as it was made. Both lists must be set before the
    // panel is sized, since the counts below are read back from the manager.
    if (tables.dailyMissions) missions.DailyQuest = tables.dailyMissions->_Missions;
    if (tables.normalMissions) missions.MissionData = tables.normalMissions->_Missions;
    missions.MissionIcon = tables.missionIcons;

    SceneObject* canvas = SceneObject::Create("MissionCanvas");
    canvas->AddComponent<Canvas>().sortingOrder = 10;
    auto& panel = canvas->AddComponent<UIMissionManager>();
    panel._RowHeight = RowHeight;

    // A dim over everything; it takes the touches meant for what lies under the panel.
    SceneObject* hub = F::Element("MissionHud", canvas, {0.5f, 0.5f}, {0, 0}, {720, 1280});
    RectTransform::Of(*hub).Stretch();
    F::Picture(*hub, "", true, {0.05f, 0.08f, 0.16f, 0.6f});
    panel._TransformHub = hub;

    int daily = static_cast<int>(missions.DailyQuest.size());
    int normal = static_cast<int>(missions.MissionData.size());
    // 150 is the 104 above the first heading plus 46 below the last row; each 56 is the band of
    // the heading or of the rule. With 3 daily and 3 normal missions the height is 150 + 112 + 768
    // = 1030.
    float height = 150 + 2 * 56 + RowHeight * static_cast<float>(daily + normal);
    SceneObject* box = F::Element("Panel", hub, {0.5f, 0.5f}, {0, -30}, {680, height});
    F::Picture(*box, "panel_bg", true);

    SceneObject* title = F::Element("Title", box, {0.5f, 1}, {0, -48}, {480, 60});
    panel._LabelMission = &F::Label(*title, "", 38, kInk);
    SceneObject* close = F::Element("MissionClose", box, {1, 1}, {-46, -46}, {70, 70});
    Ref<UIMissionManager> self(&panel);
    F::PushButton(*close, "button_round", "button_round_pressed", [self] {
        if (UIMissionManager* p = self.Get()) p->Close();
    });
    SceneObject* cross = F::Element("X", close, {0.5f, 0.5f}, {0, 3}, {60, 60});
    F::Label(*cross, "X", 32);

    // y walks down from the panel's top edge and is the top of the next part. With 3 daily
    // missions the daily list starts at -160, the rule is at -572 and the normal list starts at
    // -600.
    float y = -104;
    SceneObject* dailyHeading = F::Element("DailyHeading", box, {0.5f, 1}, {0, y - 24}, {600, 48});
    panel._LabelDailyMission = &F::Label(*dailyHeading, "", 28, kMuted);
    y -= 56;
    panel._TransformViewDailyMission =
        F::Element("DailyMissions", box, {0.5f, 1}, {0, y}, {RowWidth, RowHeight * static_cast<float>(daily)}, {0.5f, 1});
    y -= RowHeight * static_cast<float>(daily);
    // The normal missions need no heading of their own: the panel's title names them.
    SceneObject* rule = F::Element("Rule", box, {0.5f, 1}, {0, y - 28}, {600, 4});
    F::Picture(*rule, "", false, {0.75f, 0.8f, 0.9f, 1});
    y -= 56;
    panel._TransformViewNormalMission =
        F::Element("NormalMissions", box, {0.5f, 1}, {0, y}, {RowWidth, RowHeight * static_cast<float>(normal)}, {0.5f, 1});
    // UIMissionManager is on the canvas, so it stays active while the hub is hidden.
    hub->SetActive(false);
}

// MissionBadge goes on the button and not on the badge, so hiding the badge leaves the component
// active. The badge takes no hits, so taps on it go to the button under it.
void MissionContent::BuildBadge(SceneObject& missionButton) {
    SceneObject* badge = F::Element("ClaimBadge", &missionButton, {1, 1}, {-12, -12}, {44, 44});
    F::Picture(*badge, "button_round", false, {1.0f, 0.3f, 0.3f, 1});
    SceneObject* count = F::Element("Count", badge, {0.5f, 0.5f}, {0, 2}, {40, 40});
    auto& marker = missionButton.AddComponent<MissionBadge>();
    marker._TextCount = &F::Label(*count, "0", 24);
    marker._TransformBadge = badge;
    badge->SetActive(false);
}

}  // namespace pelorin
