/*
 * Builds the board's heads-up display and connects it to UIGameManager. Build creates the canvas
 * with that component first, because the other builders store pointers to their texts, images and
 * groups in it and bind their buttons to its operations. Top bar and top buttons hang on one area
 * that shifts with the safe edge, the bottom row hangs on the canvas itself, and the coin counters
 * are world objects outside the canvas. The level-up banner has its own canvas and component. The
 * caller gets the HUD and the player of the coin counter's pulse.
 */
#include "scenes/hud_content.h"

#include <functional>
#include <string>

#include "board/game_manager.h"
#include "hud/level_up_banner.h"
#include "hud/ui_game_manager.h"
#include "platform/render/animation_player.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/world_text.h"
#include "platform/scene_object.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/group_opacity.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/sdk/banner_inset.h"
#include "hud/challenge_button_gate.h"
#include "localization/language_label.h"
#include "scenes/mission_content.h"
#include "settings/top_safe_area.h"
#include "scenes/boosts_content.h"
#include "scenes/scene_factory.h"
#include "scenes/scene_layout.h"

namespace pelorin {

namespace {

using F = SceneFactory;
using Order = SceneLayout::Order;

constexpr Color kInk{0.16f, 0.2f, 0.35f, 1};
constexpr Color kGold{1.0f, 0.86f, 0.3f, 1};

// A HUD button runs one of the HUD's operations; the HUD may be gone by the time it is pressed.
std::function<void()> Call(UIGameManager& hud, void (UIGameManager::*operation)()) {
    // The Ref is copied into the closure, so it lives as long as the button's listener and is
    // asked anew at each press.
    Ref<UIGameManager> ref(&hud);
    return [ref, operation] {
        if (UIGameManager* h = ref.Get()) (h->*operation)();
    };
}

// A round button with an icon on it.
SceneObject* RoundButton(const std::string& name, SceneObject* parent, Vector2 anchor, Vector2 position, float size,
                         const std::string& icon, std::function<void()> onClick) {
    SceneObject* button = F::Element(name, parent, anchor, position, {size, size});
    F::PushButton(*button, "button_round", "button_round_pressed", std::move(onClick));
    // The icon takes 66 percent of the button, about 73 on the bottom row's 110, and sits 4 above
    // the centre.
    SceneObject* picture = F::Element("Icon", button, {0.5f, 0.5f}, {0, 4}, {size * 0.66f, size * 0.66f});
    F::Picture(*picture, icon);
    return button;
}

// A caption on a dark pill under a bottom-row button, in the player's language.
void Caption(SceneObject* button, const char* key) {
    // The pill hangs from the button's lower edge, 5 to 39 below it. Under a bottom-row button,
    // whose lower edge is 45 above the row's bottom, it therefore ends 6 above that bottom.
    SceneObject* pill = F::Element("Caption", button, {0.5f, 0}, {0, -22}, {124, 34});
    F::Picture(*pill, "hud_counter");
    SceneObject* text = F::Element("Text", pill, {0.5f, 0.5f}, {0, 1}, {112, 30});
    F::Label(*text, "", 20);
    // The label starts empty and LanguageLabel holds the key of its text, so no wording is fixed
    // here.
    text->AddComponent<LanguageLabel>().key = key;
}

// A pill counter with an icon over its left end and the amount on it.
Text& Counter(SceneObject& counter, const std::string& icon) {
    F::Picture(counter, "hud_counter");
    // Everything is sized from the counter's own height, so the element must already have its
    // final size. For 300 by 64 the icon is about 70 wide and centred 29 from the left, the amount
    // runs from about 58 to 294, and its text size is about 35. The element needs a RectTransform,
    // as there is no check for null.
    Vector2 size = counter.GetComponent<RectTransform>()->sizeDelta;
    SceneObject* picture = F::Element("Icon", &counter, {0, 0.5f}, {size.y * 0.45f, 0}, {size.y * 1.1f, size.y * 1.1f});
    F::Picture(*picture, icon);
    SceneObject* amount = F::Element("Amount", &counter, {0.5f, 0.5f}, {size.y * 0.4f, 0}, {size.x - size.y, size.y});
    return F::Label(*amount, "0", size.y * 0.55f);
}

// The level-up celebration: over the sky under the HUD bar, above the HUD and below every panel.
// Nothing in it takes touches, so the board under it plays on.
void BuildLevelUpBanner() {
    SceneObject* canvas = SceneObject::Create("LevelUpCanvas");
    canvas->AddComponent<Canvas>().sortingOrder = 5;
    // The component sits on the canvas and not on the banner under it, so it stays active even
    // while the banner itself is switched off.
    auto& banner = canvas->AddComponent<LevelUpBanner>();
    SceneObject* root = F::Element("LevelUpBanner", canvas, {0.5f, 0.5f}, {0, 300}, {560, 220});
    auto& group = root->AddComponent<GroupOpacity>();
    group.blocksHits = false;
    F::Picture(*root, "panel_bg");
    SceneObject* title = F::Element("Level", root, {0.5f, 0.5f}, {0, 50}, {470, 70});
    Text& level = F::Label(*title, "", 50, {0.85f, 0.45f, 0.05f, 1});
    level.font = "bold";
    SceneObject* growth = F::Element("Growth", root, {0.5f, 0.5f}, {0, -32}, {470, 88});
    banner._TextGrowth = &F::Label(*growth, "", 27, {0.2f, 0.25f, 0.4f, 1});
    banner._TextLevel = &level;
    banner._TransformBanner = root;
    banner._CanvasGroup = &group;
}

}  // namespace

HudContent::Built HudContent::Build() {
    SceneObject* canvas = SceneObject::Create("UIGameManager");
    canvas->AddComponent<Canvas>().sortingOrder = 0;
    auto& hud = canvas->AddComponent<UIGameManager>();
    canvas->AddComponent<ChallengeButtonGate>();
    // The top bar and the buttons under it move below a phone's unsafe top edge together.
    SceneObject* top = F::Element("TopArea", canvas, {0.5f, 0.5f}, {0, 0}, {720, 1280});
    // Stretching makes the area follow the canvas instead of the 720 by 1280 it was created with,
    // so elements anchored to its top or sides sit at the real screen edges.
    top->GetComponent<RectTransform>()->Stretch();
    top->AddComponent<TopSafeArea>()._TransformArea = top;
    BuildTopBar(hud, top);
    BuildTopButtons(hud, top);
    // The bottom row hangs on the canvas and not on the top area, or the shift for the unsafe top
    // edge would push it down as well.
    BuildBottomRow(hud, canvas);
    BuildLevelUpBanner();
    // The pulse player is made by the last builder and goes straight into the result beside the
    // HUD.
    return {&hud, BuildBoardCounters(hud)};
}

void HudContent::BuildTopBar(UIGameManager& hud, SceneObject* canvas) {
    SceneObject* bar = F::Element("TopBar", canvas, {0.5f, 1}, {0, 0}, {720, 140}, {0.5f, 1});
    F::Picture(*bar, "hud_top_bar");

    // Level mode: the level on a star and the experience bar.
    SceneObject* level = F::Element("HubLevel", bar, {0, 0.5f}, {20, 6}, {360, 100}, {0, 0.5f});
    SceneObject* badge = F::Element("LevelBadge", level, {0, 0.5f}, {45, 0}, {92, 92});
    F::Picture(*badge, "icon_star");
    SceneObject* levelText = F::Element("Level", badge, {0.5f, 0.5f}, {0, -4}, {80, 60});
    hud._TextLevel = &F::Label(*levelText, "1", 30, kInk);
    SceneObject* expBar = F::Element("ExpBar", level, {0, 0.5f}, {100, -4}, {250, 38}, {0, 0.5f});
    F::Picture(*expBar, "hud_exp_bar_bg");
    // The fill has the same size as its background and is cut off by fillAmount, not resized, so
    // it starts empty and a value of 0.5 shows half of the picture.
    SceneObject* expFill = F::Element("ExpFill", expBar, {0.5f, 0.5f}, {0, 0}, {250, 38});
    auto& fill = F::Picture(*expFill, "hud_exp_bar_fill");
    fill.fillMethod = ImageFill::Horizontal;
    fill.fillOrigin = 0;
    fill.fillAmount = 0;
    hud._LevelProcess = &fill;
    SceneObject* expText = F::Element("Exp", expBar, {0.5f, 0.5f}, {0, 0}, {240, 38});
    hud._TextExp = &F::Label(*expText, "0/0", 22);
    hud._TransformHubLevel = level;

    // Coin mode, above open panels: the balance in the same place.
    SceneObject* coins = F::Element("HubCoin", bar, {0, 0.5f}, {60, 6}, {300, 64}, {0, 0.5f});
    hud._TextCoinsHub = &Counter(*coins, "icon_coin");
    hud._TransformHubCoin = coins;
    // This group covers 60 to 360 of the bar and the level group 20 to 380, so only one of them
    // may be shown at a time. The level group is the one at the start.
    coins->SetActive(false);

    // Coca and diamonds; tapping a counter opens its exchange.
    SceneObject* coca = F::Element("HubCoca", bar, {0, 0.5f}, {405, 6}, {145, 52}, {0, 0.5f});
    hud._TextCoca = &Counter(*coca, "icon_coca");
    // Counter draws the pill as a plain picture. Making it a touch target turns the whole counter
    // into the button's tap area.
    coca->GetComponent<Image>()->raycastTarget = true;
    coca->AddComponent<Button>().onClick.AddListener(Call(hud, &UIGameManager::OpenTradeCoca));
    hud._TransformHubCoca = coca;

    // The counter spans 565 to 710 of the 720 wide bar, 15 after the coca counter's end at 550.
    SceneObject* diamonds = F::Element("HubDiamonds", bar, {0, 0.5f}, {565, 6}, {145, 52}, {0, 0.5f});
    hud._TextDiamonds = &Counter(*diamonds, "icon_diamond");
    diamonds->GetComponent<Image>()->raycastTarget = true;
    diamonds->AddComponent<Button>().onClick.AddListener(Call(hud, &UIGameManager::OpenDiamondsShop));
    hud._TransformHubDiamonds = diamonds;
}

void HudContent::BuildTopButtons(UIGameManager& hud, SceneObject* canvas) {
    // The button's upper edge is 190 - 38 = 152 below the top, 12 clear of the bar, which is 140
    // high.
    RoundButton("Settings", canvas, {1, 1}, {-50, -190}, 76, "icon_settings", Call(hud, &UIGameManager::OpenSettings));

    // Shown by the gate when there is a challenge scene. Level with the board's coin counter and
    // left of it: 12 to 188 across, as the counter's icon starts at 199.
    SceneObject* challenge = F::Element(ChallengeButton, canvas, {0, 1}, {100, -180}, {176, 70});
    // This button goes to the board and not to the HUD. It captures nothing and looks the board up
    // when pressed, so without an awake board the press does nothing.
    F::PushButton(*challenge, "challenge_button", "", [] {
        if (GameManager* board = GameManager::InstanceAwake()) board->OpenChallengeMode();
    });
    // Both texts are measured from the right edge: they cover 59 to 169 of the button's 176 and
    // leave its left third free.
    SceneObject* caption = F::Element("Caption", challenge, {1, 0.5f}, {-62, 12}, {110, 32});
    hud._Text_Challenge = &F::Label(*caption, "", 22);
    SceneObject* challengeLevel = F::Element("ChallengeLevel", challenge, {1, 0.5f}, {-62, -16}, {110, 26});
    hud.text_challengeLv = &F::Label(*challengeLevel, "Level 1", 18, kGold);
    hud.ChallengeBtn = challenge;
    challenge->SetActive(false);
}

void HudContent::BuildBottomRow(UIGameManager& hud, SceneObject* canvas) {
    // The pivot on the lower edge puts the row's bottom on the canvas bottom. The buttons hang on
    // the row, so a shift of the row by its BannerInset moves them together.
    SceneObject* row = F::Element("BottomRow", canvas, {0.5f, 0}, {0, 0}, {720, 220}, {0.5f, 0});
    row->AddComponent<BannerInset>();

    // The round button reaches from 28 to 204 and the bar from 12 to 46, so they overlap. Both
    // carry the same operation, which makes it irrelevant which of them takes a tap there.
    SceneObject* reward = F::Element(RewardButton, row, {0.5f, 0}, {0, 116}, {176, 176});
    F::PushButton(*reward, "reward_button", "", Call(hud, &UIGameManager::GetReward));
    SceneObject* rewardBar = F::Element("RewardBar", row, {0.5f, 0}, {0, 12}, {190, 34}, {0.5f, 0});
    // The bar is part of the button: the tutorial's hand points at it.
    F::Picture(*rewardBar, "reward_bar_bg", true);
    rewardBar->AddComponent<Button>().onClick.AddListener(Call(hud, &UIGameManager::GetReward));
    SceneObject* rewardFill = F::Element("RewardFill", rewardBar, {0.5f, 0.5f}, {0, 0}, {190, 34});
    auto& bar = F::Picture(*rewardFill, "reward_bar_fill");
    bar.fillMethod = ImageFill::Horizontal;
    bar.fillOrigin = 0;
    bar.fillAmount = 0;
    hud._ImageProcessTimeGetReward = &bar;

    // The row is laid out for a width of 720: shop 20 to 130, speed-up 145 to 255, reward 272 to
    // 448, wheel 465 to 575 and missions 590 to 700. A wider button would run into its neighbour.
    Caption(RoundButton("Shop", row, {0, 0}, {75, 100}, 110, "icon_shop", Call(hud, &UIGameManager::OpenShop)),
            "Text_label_hud_shop");
    SceneObject* speedUp =
        RoundButton("SpeedUp", row, {0, 0}, {200, 100}, 110, "icon_speedup", Call(hud, &UIGameManager::OpenSpeedUp));
    Caption(speedUp, "Text_label_hud_speed_up");
    // The badge gets the button's own operation, bound a second time, so either one opens the same
    // panel.
    BoostsContent::BuildSpeedUpBadge(row, speedUp, Call(hud, &UIGameManager::OpenSpeedUp));
    Caption(RoundButton("WheelLucky", row, {1, 0}, {-200, 100}, 110, "icon_wheel",
                        Call(hud, &UIGameManager::OpenWheelLucky)),
            "Text_label_hud_wheel");
    SceneObject* mission =
        RoundButton("Mission", row, {1, 0}, {-75, 100}, 110, "icon_mission", Call(hud, &UIGameManager::OpenMission));
    Caption(mission, "Text_label_hud_missions");
    MissionContent::BuildBadge(*mission);
}

AnimationPlayer* HudContent::BuildBoardCounters(UIGameManager& hud) {
    using L = SceneLayout;
    // Under the top bar: they move with it below a phone's unsafe top edge.
    SceneObject* group = F::Node("BoardCounters", nullptr);
    // These counters are not under the canvas, so the top area's shift does not reach them and the
    // group needs a TopSafeArea of its own.
    group->AddComponent<TopSafeArea>()._TransformArea = group;
    // The pill is one order below the icon and the amount, which keeps it behind both.
    F::SpriteChild("CoinCounter", group, L::CoinCounterPosition, "hud_counter", L::CoinCounterSprite,
                   Order::CoinText - 1);
    F::SpriteChild("CoinIcon", group, L::CoinIconPosition, "icon_coin", {0.72f, 0.72f}, Order::CoinText);
    SceneObject* coins = F::Node("TextCoins", group, L::CoinTextPosition);
    hud._TextCoins = &F::WorldLabel(*coins, "0", L::CoinTextSize, Order::CoinText, Color::White(), TextAnchor::MiddleLeft);
    // The counter jumps a little when flying coins land on it.
    auto& pulse = coins->AddComponent<AnimationPlayer>();
    // Without this the counter would also jump when its object is enabled, with no coin landing.
    pulse.playOnEnable = false;
    pulse.AddClip({"Pulse", 0.2f, false,
                   [](SceneObject& o) {
                       Transform& node = o.GetTransform();
                       // Coins can land faster than the 0.2 seconds a pulse takes. The running
                       // tween is stopped first, or two would pull at the same scale, and the
                       // scale is set to 1.15 outright, so quick landings restart the jump instead
                       // of adding up.
                       Tween::Kill(node);
                       node.SetLocalScale(Vector3::One() * 1.15f);
                       Tween::Scale(node, 1.0f, 0.2f).SetEase(Ease::OutBack);
                   },
                   [](SceneObject& o) {
                       // Stopping the tween halfway would leave the counter at some size in
                       // between, so the scale is put back to exactly one.
                       Tween::Kill(o.GetTransform());
                       o.GetTransform().SetLocalScale(Vector3::One());
                   }});

    SceneObject* profit = F::Node("TextProfitPerSec", group, L::ProfitTextPosition);
    hud._TextProfitPerSec = &F::WorldLabel(*profit, "", 0.3f, Order::CoinText, {0.1f, 0.2f, 0.42f, 1});
    // The player belongs to the coin text's object; the caller gets a pointer that is good only as
    // long as that object lives.
    return &pulse;
}

}  // namespace pelorin
