/*
 * Builds the boost panels and wires each to the manager that runs it. Build makes one canvas and
 * calls eight builders; each creates a manager on an object of its own, puts a UI component on the
 * root of a hidden panel, links the two and stores the panel's labels, pictures and buttons for
 * later use. A button press runs through Call to a method of the UI component, the manager or the
 * offer's view. BuildSpeedUpBadge and DisplaySpeedUp stand outside Build: one puts a countdown in
 * the place of an existing button, the other returns a template for a short pooled effect.
 */
#include "scenes/boosts_content.h"

#include "boosts/diamond_item_view.h"
#include "boosts/diamond_manager.h"
#include "boosts/offline_manager.h"
#include "boosts/speed_up_manager.h"
#include "boosts/ui_diamond_manager.h"
#include "boosts/ui_offline_manager.h"
#include "boosts/ui_speed_up_hub.h"
#include "boosts/ui_speed_up_manager.h"
#include "boosts/ui_wheel_lucky.h"
#include "boosts/unlock_manager.h"
#include "boosts/ui_unlock_manager.h"
#include "boosts/bonus_manager.h"
#include "boosts/ui_bonus_manager.h"
#include "boosts/merge_reward_manager.h"
#include "boosts/super_merge_manager.h"
#include "boosts/ui_merge_reward_manager.h"
#include "boosts/ui_super_merge_manager.h"
#include "core/records/item_node_image.h"
#include "core/records/game_data.h"
#include "boosts/wheel_lucky_manager.h"
#include "core/records/wheel_lucky_data.h"
#include "platform/render/animation_player.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene_object.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/group_opacity.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "pools_audio/pool_component.h"
#include "scenes/scene_factory.h"
#include "scenes/scene_layout.h"

namespace pelorin {

namespace {

using F = SceneFactory;

// Default text colour, for writing straight on a card; captions on the wide buttons are passed as
// white instead.
constexpr Color kInk{0.16f, 0.2f, 0.35f, 1};
constexpr Color kGold{1.0f, 0.86f, 0.3f, 1};

// A component's operation for a button; the component may be gone when it is pressed.
template <class T>
std::function<void()> Call(T& target, void (T::*operation)()) {
    // The lambda keeps a Ref, not a plain pointer: Get returns null once the component is gone,
    // and the press then does nothing. A plain pointer would be called all the same.
    Ref<T> ref(&target);
    return [ref, operation] {
        if (T* t = ref.Get()) (t->*operation)();
    };
}

// A full-screen dim layer that takes every touch, with the panel's card in its middle.
SceneObject* Modal(const std::string& name, SceneObject* canvas, Vector2 size, SceneObject*& card) {
    // The root is returned, as it is what a panel switches on and off; the card goes back through
    // the last parameter, for the builder to place its elements on.
    SceneObject* root = F::Element(name, canvas, {0.5f, 0.5f}, {0, 0}, {720, 1280});
    F::Picture(*root, "overlay_dim", true);
    // Children are placed from the card's centre, with y upwards: on a card 720 high the top edge
    // is at 360, so a title at y 300 sits 60 below it.
    card = F::Element("Card", root, {0.5f, 0.5f}, {0, 40}, size);
    F::Picture(*card, "panel_bg", true);
    root->SetActive(false);
    return root;
}

// The name is that of the scene object; the text starts empty. Callers either pass the label to a
// component that writes it or set a fixed text at once, as for "X" or "+".
Text& LabelAt(SceneObject* parent, const std::string& name, Vector2 position, Vector2 size, float fontSize,
              Color colour = kInk) {
    SceneObject* label = F::Element(name, parent, {0.5f, 0.5f}, position, size);
    return F::Label(*label, "", fontSize, colour);
}

SceneObject* WideButton(const std::string& name, SceneObject* parent, Vector2 position, Vector2 size,
                        std::function<void()> onClick) {
    SceneObject* button = F::Element(name, parent, {0.5f, 0.5f}, position, size);
    F::PushButton(*button, "button_wide", "button_wide_pressed", std::move(onClick)).disabledSprite = "button_disabled";
    return button;
}

SceneObject* CloseButton(const std::string& name, SceneObject* card, std::function<void()> onClick) {
    // The corner is worked out from the card's size: on a 620 by 720 card the centre lands at
    // (270, 320), and the 76 wide button ends 2 short of both edges. The card must have a
    // RectTransform.
    Vector2 size = card->GetComponent<RectTransform>()->sizeDelta;
    SceneObject* button = F::Element(name, card, {0.5f, 0.5f}, {size.x / 2 - 40, size.y / 2 - 40}, {76, 76});
    F::PushButton(*button, "button_round", "button_round_pressed", std::move(onClick));
    LabelAt(button, "X", {0, 3}, {60, 60}, 38, kInk).text = "X";
    return button;
}

SceneObject* Icon(SceneObject* parent, const std::string& sprite, Vector2 position, float size) {
    SceneObject* icon = F::Element("Icon", parent, {0.5f, 0.5f}, position, {size, size});
    F::Picture(*icon, sprite);
    return icon;
}

}  // namespace

void BoostsContent::Build(const GameCatalogue::Tables& tables) {
    SceneObject* canvas = SceneObject::Create("BoostsCanvas");
    canvas->AddComponent<Canvas>().sortingOrder = 10;  // over the HUD, under the message box
    BuildSpeedUp(canvas);
    BuildOffline(canvas, tables);
    BuildDiamonds(canvas, tables);
    BuildWheel(canvas, tables);
    BuildMergeReward(canvas);
    BuildSuperMerge(canvas);
    BuildBonus(canvas, tables);
    BuildUnlock(canvas, tables);
}

void BoostsContent::BuildSpeedUp(SceneObject* canvas) {
    SceneObject* card = nullptr;
    SceneObject* root = Modal("SpeedUpPanel", canvas, {620, 720}, card);
    // The manager stands outside the panel, so hiding the panel does not switch off the manager.
    auto& manager = SceneObject::Create("SpeedUpManager")->AddComponent<SpeedUpManager>();
    auto& ui = root->AddComponent<UISpeedUpManager>();
    manager._UiSpeedUpManager = &ui;
    ui._TransformSpeedUpHud = root;

    ui._LabelSpeedUp = &LabelAt(card, "Title", {0, 300}, {460, 70}, 46);
    CloseButton(SpeedUpClose, card, Call(ui, &UISpeedUpManager::Close));
    Icon(card, "icon_speedup", {0, 185}, 130);
    ui._DescriptionSpeedIn = &LabelAt(card, "SpeedIn", {0, 90}, {560, 60}, 28);

    SceneObject* bar = F::Element("Bar", card, {0.5f, 0.5f}, {0, 10}, {500, 52});
    F::Picture(*bar, "hud_exp_bar_bg");
    SceneObject* fillObject = F::Element("Fill", bar, {0.5f, 0.5f}, {0, 0}, {500, 52});
    auto& fill = F::Picture(*fillObject, "hud_exp_bar_fill");
    fill.fillMethod = ImageFill::Horizontal;
    // A share of the width: 0.5 would show 250 of the 500 units. It starts empty until the panel
    // sets the real value.
    fill.fillAmount = 0;
    ui._ImageProcessTime = &fill;
    ui._TextProcessTime = &LabelAt(bar, "Time", {0, 0}, {480, 48}, 30, Color::White());

    ui._DescriptionAddSeconds = &LabelAt(card, "AddSeconds", {0, -70}, {560, 56}, 28);

    // The two offers sit side by side: 260 wide at x -140 and 140, they leave a gap of 20 between
    // them and 40 to each edge of the card.
    SceneObject* free = WideButton(SpeedUpFree, card, {-140, -205}, {260, 130}, Call(ui, &UISpeedUpManager::FreeSpeedUp));
    ui._ButtonFree = free->GetComponent<Button>();
    ui._LabelFree = &LabelAt(free, "Free", {0, 20}, {230, 50}, 32, Color::White());
    ui._LabelWatchAds = &LabelAt(free, "WatchAds", {0, -28}, {230, 40}, 22, Color::White());

    SceneObject* buy = WideButton(SpeedUpDiamonds, card, {140, -205}, {260, 130},
                                  Call(ui, &UISpeedUpManager::BuySpeedUpDiamonds));
    ui._ButtonDiamonds = buy->GetComponent<Button>();
    Icon(buy, "icon_diamond", {-40, 4}, 70);
    ui._TextDiamonds = &LabelAt(buy, "Price", {35, 4}, {90, 60}, 40, Color::White());
}

void BoostsContent::BuildOffline(SceneObject* canvas, const GameCatalogue::Tables& tables) {
    SceneObject* card = nullptr;
    SceneObject* root = Modal("OfflinePanel", canvas, {620, 660}, card);
    auto& manager = SceneObject::Create("OfflineManager")->AddComponent<OfflineManager>();
    manager._OfflineData = tables.offline;
    auto& ui = root->AddComponent<UIOfflineManager>();
    manager._UiOfflineManager = &ui;
    ui._TransformBonusHud = root;

    ui._LabelOfflineEarning = &LabelAt(card, "Title", {0, 265}, {560, 70}, 46);
    ui._LabelEarned = &LabelAt(card, "Earned", {0, 175}, {560, 60}, 28);
    SceneObject* coin = Icon(card, "icon_coin", {-170, 70}, 100);
    ui._IconReward = coin->GetComponent<Image>();
    ui._TextRevenue = &LabelAt(card, "Revenue", {50, 70}, {360, 90}, 60, kInk);

    // This panel gets no close button; its presses lead to WatchAdsForX2 or to Collect.
    SceneObject* twice = WideButton(OfflineDouble, card, {0, -85}, {440, 130}, Call(ui, &UIOfflineManager::WatchAdsForX2));
    ui._WatchAds = twice;
    ui._GroupWatchAds = &twice->AddComponent<GroupOpacity>();
    ui._LabelGetDoubleReward = &LabelAt(twice, "Double", {0, 20}, {410, 50}, 34, Color::White());
    ui._LabelWatchAds = &LabelAt(twice, "WatchAds", {0, -28}, {410, 40}, 22, Color::White());

    SceneObject* collect = WideButton(OfflineCollect, card, {0, -230}, {320, 100}, Call(ui, &UIOfflineManager::Collect));
    Icon(collect, "icon_coin", {-110, 2}, 56);
    ui._LabelCollect = &LabelAt(collect, "Collect", {25, 2}, {220, 50}, 32, Color::White());
}

void BoostsContent::BuildDiamonds(SceneObject* canvas, const GameCatalogue::Tables& tables) {
    SceneObject* card = nullptr;
    SceneObject* root = Modal("DiamondPanel", canvas, {620, 640}, card);
    auto& manager = SceneObject::Create("DiamondManager")->AddComponent<DiamondManager>();
    auto& ui = root->AddComponent<UIDiamondManager>();
    manager._UiDiamondManager = &ui;
    ui._TransformHud = root;
    ui._LabelDiamondShop = &LabelAt(card, "Title", {0, 255}, {460, 70}, 46);
    // Closing goes straight to the manager here; the other close buttons call a method of their
    // panel's UI component.
    CloseButton(DiamondClose, card, Call(manager, &DiamondManager::DisableHud));

    // The free offer's card: diamonds, the count, and the price field; a lock covers it while it waits.
    SceneObject* offer = F::Element(DiamondOfferFree, card, {0.5f, 0.5f}, {0, 0}, {320, 360});
    auto& view = offer->AddComponent<DiamondItemView>();
    F::PushButton(*offer, "cell", "", Call(view, &DiamondItemView::DoBuy));
    view._Offer = tables.diamondOffer;
    Icon(offer, "icon_diamond", {0, 70}, 150);
    view._TextValue = &LabelAt(offer, "Value", {0, -40}, {280, 60}, 46, kInk);
    SceneObject* price = F::Element("Price", offer, {0.5f, 0.5f}, {0, -125}, {240, 74});
    F::Picture(*price, "button_wide");
    view._TextPrices = &LabelAt(price, "Caption", {0, 2}, {220, 60}, 30, Color::White());
    SceneObject* sale = F::Element("Sale", offer, {0.5f, 0.5f}, {115, 150}, {110, 50});
    F::Picture(*sale, "hud_counter", false, {1.0f, 0.45f, 0.45f, 1});
    view._TextSalePercents = &LabelAt(sale, "Percents", {0, 0}, {100, 44}, 24, Color::White());
    view._TransformSale = sale;
    // Comes last and is as large as the offer, so that it lies over the offer's other elements;
    // the view reaches it through _TransformLock.
    SceneObject* lock = F::Element("Lock", offer, {0.5f, 0.5f}, {0, 0}, {320, 360});
    F::Picture(*lock, "overlay_dim");
    Icon(lock, "icon_lock", {0, 40}, 120);
    view._TransformLock = lock;
    lock->SetActive(false);
    ui._ItemViewFree = &view;

    ui._TextNextTimeViewFree = &LabelAt(card, "NextTime", {0, -240}, {400, 60}, 40, kInk);
}

void BoostsContent::BuildWheel(SceneObject* canvas, const GameCatalogue::Tables& tables) {
    SceneObject* card = nullptr;
    SceneObject* root = Modal("WheelPanel", canvas, {660, 940}, card);
    auto& manager = SceneObject::Create("WheelLuckyManager")->AddComponent<WheelLuckyManager>();
    manager._WheelLuckyData = tables.wheel;
    // Without a table the manager still counts 8 parts, while the loop further down makes no
    // segments.
    manager._MaxPartItem = tables.wheel ? tables.wheel->GetSize() : 8;
    auto& ui = root->AddComponent<UIWheelLucky>();
    manager._UiWheelLucky = &ui;
    ui._TransformWheelLuckyHud = root;

    ui._LabelWheelLucky = &LabelAt(card, "Title", {0, 405}, {520, 70}, 46);
    CloseButton(WheelClose, card, Call(ui, &UIWheelLucky::DoClose));

    // The wheel: a disc with a picture and amount per segment, placed round it as it turns.
    SceneObject* wheel = F::Element("Wheel", card, {0.5f, 0.5f}, {0, 95}, {470, 470});
    F::Picture(*wheel, "button_round", false, {1.0f, 0.93f, 0.72f, 1});
    SceneObject* hub = F::Element("Hub", wheel, {0.5f, 0.5f}, {0, 0}, {120, 120});
    F::Picture(*hub, "icon_wheel");
    ui._TransformLuckyWheel = wheel;
    const int slots = tables.wheel ? tables.wheel->GetSize() : 0;
    for (int i = 0; i < slots; ++i) {
        SceneObject* slot = F::Element("Segment" + std::to_string(i), wheel, {0.5f, 0.5f}, {0, 0}, {84, 84});
        // Picture and amount are pushed together, so index i means the same segment in both lists.
        // The slots start stacked at the hub and are spread out later.
        ui._ImageIcons.push_back(&F::Picture(*slot, ""));
        ui._TextRenderer.push_back(&LabelAt(slot, "Amount", {0, -50}, {110, 34}, 24, kInk));
    }
    // The pointer over the top of the wheel.
    SceneObject* pointer = F::Element("Pointer", card, {0.5f, 0.5f}, {0, 95 + 250}, {70, 70});
    // A child of the card, not of the wheel, so it stays put while the wheel turns. The disc's top
    // is at 95 + 235 = 330; the pointer reaches from 310 to 380 and so overlaps the rim by 20.
    F::Picture(*pointer, "icon_star");

    ui._TextNumberSpin = &LabelAt(card, "Spins", {0, -185}, {300, 56}, 40, kInk);
    ui._TextNextTime = &LabelAt(card, "NextTime", {0, -238}, {300, 46}, 30, kInk);
    SceneObject* spin = WideButton(WheelSpin, card, {0, -345}, {420, 130}, Call(ui, &UIWheelLucky::DoSpin));
    ui._LabelFree = &LabelAt(spin, "Free", {0, 20}, {390, 50}, 34, Color::White());
    ui._LabelWatchAds = &LabelAt(spin, "WatchAds", {0, -28}, {390, 40}, 22, Color::White());

    // The reward view over the whole panel: a tap on it takes the prize once it has appeared.
    SceneObject* reward = F::Element(WheelRewardTap, root, {0.5f, 0.5f}, {0, 0}, {720, 1280});
    // The view hangs on the root, not the card, so it can cover the screen; its whole surface is
    // one button.
    F::PushButton(*reward, "overlay_dim", "", Call(ui, &UIWheelLucky::TapReward));
    ui._PanelImageReward = reward->GetComponent<Image>();
    // A sibling of the prize rather than its parent: the rays can turn or grow without taking the
    // prize along.
    SceneObject* fx = F::Element("Fx", reward, {0.5f, 0.5f}, {0, 60}, {460, 460});
    F::Picture(*fx, "fx_sunshine");
    ui._FxTransformReward = fx;
    SceneObject* prize = F::Element("Prize", reward, {0.5f, 0.5f}, {0, 60}, {220, 220});
    ui._SpriteReward = &F::Picture(*prize, "");
    ui._TextReward = &LabelAt(prize, "Amount", {0, -150}, {300, 70}, 56, kGold);
    SceneObject* tap = F::Element("TapClose", reward, {0.5f, 0.5f}, {0, -260}, {500, 60});
    ui._LabelTapClose = &F::Label(*tap, "", 34, Color::White());
    ui._TransformTapCloseReward = tap;
    ui._TransformReward = reward;
    // Hidden on its own account: opening the panel shows the wheel, and the reward view has to be
    // switched on separately.
    reward->SetActive(false);
}

void BoostsContent::BuildMergeReward(SceneObject* canvas) {
    SceneObject* card = nullptr;
    SceneObject* root = Modal("MergeRewardPanel", canvas, {620, 700}, card);
    auto& manager = SceneObject::Create("MergeRewardManager")->AddComponent<MergeRewardManager>();
    auto& ui = root->AddComponent<UIMergeRewardManager>();
    manager.mUI_MergeReward = &ui;
    ui._TransformMergeHud = root;
    ui._label_congrat = &LabelAt(card, "Title", {0, 285}, {560, 70}, 44);
    Icon(card, "fx_coin_burst", {0, 170}, 150);
    ui._LabelCoins = &LabelAt(card, "Coins", {0, 60}, {540, 80}, 56, kInk);

    SceneObject* video = WideButton(MergeRewardVideo, card, {-140, -95}, {260, 130}, Call(ui, &UIMergeRewardManager::WatchAds));
    ui._label_Get1 = &LabelAt(video, "Get", {0, 20}, {240, 50}, 30, Color::White());
    Icon(video, "icon_play", {0, -28}, 40);
    SceneObject* diamonds =
        WideButton(MergeRewardDiamonds, card, {140, -95}, {260, 130}, Call(ui, &UIMergeRewardManager::PayDiamonds));
    ui._label_Get2 = &LabelAt(diamonds, "Get", {0, 20}, {240, 50}, 30, Color::White());
    Icon(diamonds, "icon_diamond", {-25, -28}, 40);
    // A fixed text, not handed to the panel: if the price that PayDiamonds charges changes, this
    // has to be changed with it.
    LabelAt(diamonds, "Price", {25, -28}, {60, 40}, 28, Color::White()).text = "10";

    SceneObject* collect = WideButton(MergeRewardCollect, card, {0, -245}, {320, 100}, Call(ui, &UIMergeRewardManager::Collect));
    ui._LabelReward = &LabelAt(collect, "Collect", {0, 2}, {280, 50}, 32, Color::White());
}

void BoostsContent::BuildSuperMerge(SceneObject* canvas) {
    SceneObject* card = nullptr;
    SceneObject* root = Modal("SuperMergePanel", canvas, {620, 620}, card);
    auto& manager = SceneObject::Create("SuperMergeManager")->AddComponent<SuperMergeManager>();
    // These pictures are fetched from the current game data by file, not passed in with the
    // tables, so that data has to be in place before this runs.
    manager._ItemNodeImages = GameData::Current().Get<ItemNodeImage>(GameCatalogue::ItemImageSuperMergeFile);
    auto& ui = root->AddComponent<UISuperMergeManager>();
    manager.mUI_superMergeMgr = &ui;
    ui._TransformMergeHud = root;
    ui._LabelSuperMerge = &LabelAt(card, "Title", {0, 245}, {520, 70}, 44);
    CloseButton(SuperMergeClose, card, Call(ui, &UISuperMergeManager::Close));
    // Icons and signs stand 95 apart, from -190 to 190. Half an icon is 65 and half a sign 30, so
    // neighbours just touch and the row reads as left plus right equals box.
    ui._curItemLeft = Icon(card, "", {-190, 90}, 130)->GetComponent<Image>();
    LabelAt(card, "Plus", {-95, 90}, {60, 60}, 50, kInk).text = "+";
    ui._curItemRight = Icon(card, "", {0, 90}, 130)->GetComponent<Image>();
    LabelAt(card, "Equals", {95, 90}, {60, 60}, 50, kInk).text = "=";
    ui._IconItem = Icon(card, "box_epic", {190, 90}, 130)->GetComponent<Image>();
    SceneObject* video = WideButton(SuperMergeVideo, card, {0, -140}, {420, 130}, Call(ui, &UISuperMergeManager::WatchAds));
    ui._label_free = &LabelAt(video, "Free", {0, 20}, {390, 50}, 34, Color::White());
    ui._label_WatchAds = &LabelAt(video, "WatchAds", {0, -28}, {390, 40}, 22, Color::White());
}

void BoostsContent::BuildBonus(SceneObject* canvas, const GameCatalogue::Tables& tables) {
    // The object over the board, on the grass left above the cells.
    SceneObject* object = F::Node(BonusObject, nullptr, {-2.6f, 2.7f, 0});
    // This object lies in the world, not on the canvas: it has no parent and its size is in world
    // units, so it stands among the board's sprites.
    F::Sprite(*object, "icon_bonus", {1.0f, 1.0f}, SceneLayout::Order::Effect);
    object->SetActive(false);

    SceneObject* card = nullptr;
    SceneObject* root = Modal("BonusPanel", canvas, {620, 600}, card);
    auto& manager = SceneObject::Create("BonusManager")->AddComponent<BonusManager>();
    manager._BonusData = tables.bonus;
    manager._TransformBonus = object;
    // Width and height repeat the 1.0 by 1.0 sprite above; change them together, or the manager
    // reckons with a size that is not the one drawn.
    manager._WidthBonusCar = 1.0f;
    manager._HeightBonusCar = 1.0f;
    auto& ui = root->AddComponent<UIBonusManager>();
    manager._UiBonusManager = &ui;
    ui._TransformBonusHud = root;
    ui._LabelBonusReward = &LabelAt(card, "Title", {0, 225}, {520, 70}, 44);
    CloseButton(BonusClose, card, Call(ui, &UIBonusManager::Close));
    ui._IconReward = Icon(card, "", {0, 85}, 170)->GetComponent<Image>();
    ui._TextQuantity = &LabelAt(card, "Quantity", {0, -35}, {300, 60}, 44, kInk);
    SceneObject* video = WideButton(BonusWatchAds, card, {0, -170}, {420, 130}, Call(ui, &UIBonusManager::WatchAdsForReward));
    ui._LabelFree = &LabelAt(video, "Free", {0, 20}, {390, 50}, 34, Color::White());
    ui._LabelWatchAds = &LabelAt(video, "WatchAds", {0, -28}, {390, 40}, 22, Color::White());
}

void BoostsContent::BuildUnlock(SceneObject* canvas, const GameCatalogue::Tables& tables) {
    SceneObject* card = nullptr;
    SceneObject* root = Modal("UnlockPanel", canvas, {620, 720}, card);
    auto& manager = SceneObject::Create("UnlockManager")->AddComponent<UnlockManager>();
    manager._ItemNodeGroup = tables.planes;
    manager._ItemNodeImages = GameData::Current().Get<ItemNodeImage>(GameCatalogue::ItemImageUnlockFile);
    manager._ItemShopDetail = tables.shopDetail;
    auto& ui = root->AddComponent<UIUnlockManager>();
    manager._UiUnlockManager = &ui;
    ui._TransformUnlockHud = root;
    // Moved 25 to the left and kept to 470 wide: the title ends at 210, clear of the close button,
    // which begins at 232.
    ui._LabelUnlocked = &LabelAt(card, "Title", {-25, 300}, {470, 70}, 40);
    CloseButton(UnlockClose, card, Call(ui, &UIUnlockManager::Close));
    ui._IconItem = Icon(card, "", {0, 150}, 220)->GetComponent<Image>();
    ui._NameItem = &LabelAt(card, "Name", {0, 10}, {540, 60}, 40, kInk);
    // The two bars, each with its caption on the left.
    auto bar = [&](const char* name, float y, Ref<Text>& caption, Ref<Image>& fill) {
        // The references let this lambda fill in the UI component's own fields. The caption spans
        // -270 to -70 and the bar -60 to 240, so 10 lies between them.
        caption = &LabelAt(card, std::string(name) + "Label", {-170, y}, {200, 46}, 28, kInk);
        SceneObject* back = F::Element(std::string(name) + "Bar", card, {0.5f, 0.5f}, {90, y}, {300, 40});
        F::Picture(*back, "hud_exp_bar_bg");
        SceneObject* fillObject = F::Element("Fill", back, {0.5f, 0.5f}, {0, 0}, {300, 40});
        Image& image = F::Picture(*fillObject, "hud_exp_bar_fill");
        image.fillMethod = ImageFill::Horizontal;
        fill = &image;
    };
    bar("Earning", -80, ui._LabelEarning, ui._ProcessBarEarning);
    bar("Speed", -140, ui._LabelSpeed, ui._ProcessBarSpeed);
    SceneObject* share = F::Element(UnlockShare, card, {0.5f, 0.5f}, {0, -250}, {110, 110});
    F::PushButton(*share, "button_round", "button_round_pressed", Call(ui, &UIUnlockManager::Share));
    Icon(share, "icon_arrow_right", {0, 0}, 60);
    ui.ShareButton = share;
    share->SetActive(false);
}

void BoostsContent::BuildSpeedUpBadge(SceneObject* row, SceneObject* button, std::function<void()> open) {
    // The badge takes the button's place, so the button must have a RectTransform and be anchored
    // to the same corner of the same row as the holder. The position is read once: a button moved
    // later is not followed.
    const RectTransform* rect = button->GetComponent<RectTransform>();
    SceneObject* holder = F::Element("SpeedUpHub", row, {0, 0}, rect->AnchoredPosition(), {1, 1});
    // The hub sits on the holder, not on the badge itself, since the badge is switched off and on
    // and the hub has to stay active to do it.
    auto& hub = holder->AddComponent<UISpeedUpHub>();
    hub._TransformSpeedUpIcon = button;
    float size = rect->sizeDelta.x;
    SceneObject* time = F::Element(SpeedUpTime, holder, {0.5f, 0.5f}, {0, 0}, {size, size});
    F::PushButton(*time, "button_round", "button_round_pressed", std::move(open));
    Icon(time, "icon_speedup", {0, 16}, size * 0.45f);
    hub._TextProcessTimeOnHud = &LabelAt(time, "Time", {0, -26}, {size, 34}, 26, kGold);
    hub._TransformTimeProcess = time;
    time->SetActive(false);
}

Template BoostsContent::DisplaySpeedUp() {
    return {"FxUIDisplaySpeedUp", [](SceneObject& root) {
                auto& back = root.AddComponent<PoolComponent>();
                back.poolID = PoolEnums::PoolId::FxUIDisplaySpeedUp;
                // As long as the clip and both of its tweens: shorter, and the effect would go
                // back to the pool before it had faded.
                back.duration = 1.0f;
                auto& sprite = F::Sprite(root, "icon_speedup", {2.4f, 2.4f}, SceneLayout::Order::Effect);
                auto& player = root.AddComponent<AnimationPlayer>();
                // A pooled object is enabled again each time it is reused, which restarts the clip
                // without a call from outside.
                player.playOnEnable = true;
                // The renderer is on the same object as the player, so the clip may hold it as a
                // plain pointer. It also serves as the fade's tween target, which is why Kill is
                // called both for the node and for it.
                SpriteRenderer* s = &sprite;
                player.AddClip({"Show", 1.0f, false,
                                [s](SceneObject& o) {
                                    Transform& node = o.GetTransform();
                                    // A reused object still has the end state of its last run,
                                    // scale 1.3 and alpha 0, so old tweens are stopped and both
                                    // values set back first.
                                    Tween::Kill(node);
                                    Tween::Kill(s);
                                    node.SetLocalScale(Vector3::One() * 0.4f);
                                    // OutBack runs past 1.3 and settles back on it; the sprite of
                                    // 2.4 ends 3.12 units across.
                                    Tween::Scale(node, 1.3f, 1.0f).SetEase(Ease::OutBack);
                                    s->color.a = 1;
                                    // InQuad is slow at first: halfway through, a quarter of the
                                    // fade is done and alpha is still 0.75.
                                    Tween::Fade(s, [s] { return s->color; }, [s](Color c) { s->color = c; }, 0.0f, 1.0f)
                                        .SetEase(Ease::InQuad);
                                },
                                [s](SceneObject& o) {
                                    Tween::Kill(o.GetTransform());
                                    Tween::Kill(s);
                                }});
            }};
}

}  // namespace pelorin
