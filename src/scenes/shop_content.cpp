/*
 * Assembles the shop, the coca exchange and the equipment badges as scene objects, then hands
 * their parts to the components that run them. Build makes the equipment manager first, then the
 * badge canvas, the shop and the exchange. The helpers make one piece each and write the images
 * and texts they create into the references passed in, so a view can fill the empty labels later.
 * No row is made at build time: the shop's UI manager receives two functions that each make one
 * row under a given parent. Both panels end up inactive, while the canvases that carry their UI
 * components stay active.
 */
#include "scenes/shop_content.h"

#include <functional>
#include <string>

#include "economy/coca_manager.h"
#include "economy/equipment_manager.h"
#include "economy/shop_manager.h"
#include "economy/ui_coca_manager.h"
#include "economy/ui_equipment_manager.h"
#include "economy/ui_item_view.h"
#include "economy/ui_other_view.h"
#include "economy/ui_shop_manager.h"
#include "platform/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/number_field.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scenes/scene_factory.h"
#include "scenes/scene_layout.h"
#include "settings/top_safe_area.h"

namespace pelorin {

namespace {

using F = SceneFactory;

constexpr Color kInk{0.16f, 0.2f, 0.35f, 1};
constexpr Color kSoftInk{0.35f, 0.42f, 0.6f, 1};
// The rows, the pages and the header all follow from these sizes. Five rows of 150 with a gap of
// 14 make a page 820 high, and the header takes what is left of the panel, so taller rows shrink
// the header.
constexpr float RowWidth = 620;
constexpr float RowHeight = 150;
constexpr float RowGap = 14;
constexpr Vector2 PageSize{RowWidth, 5 * (RowHeight + RowGap)};  // five rows in view
constexpr float PanelHeight = 1140;                                // under the HUD's top bar
constexpr float PageBottom = 150;

// Turns a member function into a button callback. The component is held through a Ref and looked
// up at each press, so a press after the component is gone does nothing instead of calling through
// a stale pointer.
template <class T>
std::function<void()> On(T& component, void (T::*operation)()) {
    Ref<T> ref(&component);
    return [ref, operation] {
        if (T* c = ref.Get()) (c->*operation)();
    };
}

// Shared by both kinds of row, so their buy buttons get the same normal, pressed and disabled
// pictures. The callback is moved into the button.
Button& BuyButton(SceneObject& button, std::function<void()> onClick) {
    Button& b = F::PushButton(button, "button_wide", "button_wide_pressed", std::move(onClick));
    b.disabledSprite = "button_disabled";
    return b;
}

// The price on a buy button: the currency icon, then the amount.
void PriceOn(SceneObject* button, Ref<Image>& icon, Ref<Text>& price) {
    // On the 172 wide button the icon covers 12 to 56 from the left edge. The price runs from 60
    // to 164, so a longer amount has hardly any room to grow.
    SceneObject* i = F::Element("Currency", button, {0, 0.5f}, {34, 3}, {44, 44});
    icon = &F::Picture(*i, "icon_coin");
    SceneObject* p = F::Element("Price", button, {0, 0.5f}, {60, 3}, {104, 44}, {0, 0.5f});
    price = &F::Label(*p, "", 28, Color::White(), TextAnchor::MiddleLeft);
}

// The picture box on the left of a row and the level badge over its corner.
void PictureBox(SceneObject* row, Ref<Image>& picture, Ref<Text>& badge) {
    SceneObject* p = F::Element("Icon", row, {0, 0.5f}, {76, 2}, {108, 108});
    picture = &F::Picture(*p, "");
    SceneObject* b = F::Element("LevelBadge", row, {0, 0.5f}, {30, 44}, {46, 46});
    F::Picture(*b, "shop_badge");
    // The number is a child of the badge and not of the row, so it keeps its place when the badge
    // is moved.
    SceneObject* t = F::Element("Level", b, {0.5f, 0.5f}, {0, -1}, {46, 40});
    badge = &F::Label(*t, "1", 22, kInk);
}

// Builds one item row and returns the view that lives on it. The row is put at its parent's
// centre, so whoever asks for several rows has to place them.
UIItemView* ItemRow(SceneObject* parent, const CurrencyImage* currencies) {
    SceneObject* row = F::Element("UIItemView", parent, {0.5f, 0.5f}, {0, 0}, {RowWidth, RowHeight});
    F::Picture(*row, "shop_row");
    auto& view = row->AddComponent<UIItemView>();
    view._CurrencyImage = currencies;
    PictureBox(row, view._IconItem, view._TextLevel);
    SceneObject* name = F::Element("Name", row, {0, 0.5f}, {150, 40}, {270, 44}, {0, 0.5f});
    view._TextName = &F::Label(*name, "", 28, kInk, TextAnchor::MiddleLeft);
    // Adds a caption and its bar at height y and hands both back by reference. The label argument
    // only names the scene object; the visible text starts empty. The bar runs from 272 to 422,
    // which leaves 16 units before the buy button's edge at 438.
    auto bar = [&](const char* label, float y, Ref<Text>& labelText, Ref<Image>& fill) {
        SceneObject* l = F::Element(label, row, {0, 0.5f}, {150, y}, {120, 30}, {0, 0.5f});
        labelText = &F::Label(*l, "", 19, kSoftInk, TextAnchor::MiddleLeft);
        SceneObject* back = F::Element("Bar", row, {0, 0.5f}, {272, y}, {150, 18}, {0, 0.5f});
        F::Picture(*back, "hud_exp_bar_bg");
        SceneObject* f = F::Element("Fill", back, {0.5f, 0.5f}, {0, 0}, {150, 18});
        Image& image = F::Picture(*f, "hud_exp_bar_fill");
        // The fill picture has the bar's full size and is cut horizontally, so progress is a
        // filled share and the object is never resized.
        image.fillMethod = ImageFill::Horizontal;
        image.fillOrigin = 0;
        fill = &image;
    };
    bar("LabelSpeed", -4, view._LabelSpeed, view._ImageProcessTime);
    bar("LabelEarning", -40, view._LabelEarning, view._ImageProcessEarning);
    SceneObject* buy = F::Element("Buy", row, {1, 0.5f}, {-96, 0}, {172, 84});
    // The callback captures a Ref and not the local view reference, so it may outlive the row: it
    // then finds null and does nothing.
    Ref<UIItemView> ref(&view);
    view._BuyButton = &BuyButton(*buy, [ref] {
        if (UIItemView* v = ref.Get()) v->TouchDown();
    });
    PriceOn(buy, view._IconBuy, view._TextPrices);
    // Over the picture's lower corner, inside the row, so no cover hides it.
    SceneObject* banner = F::Element("Banner", row, {0, 0.5f}, {104, -46}, {76, 34});
    F::Picture(*banner, "shop_banner");
    SceneObject* discount = F::Element("Discount", banner, {0.5f, 0.5f}, {-4, 0}, {68, 30});
    view._TextDiscount = &F::Label(*discount, "", 20);
    // The banner starts hidden, so the view gets the whole object to switch. The discount text is
    // its child and shows and hides with it.
    view._TransformBanner = banner;
    banner->SetActive(false);
    return &view;
}

// Uses the same frame as ItemRow, with a description in place of the two bars and an owned mark
// that can stand where the buy button is.
UIOtherView* OtherRow(SceneObject* parent, const CurrencyImage* currencies) {
    SceneObject* row = F::Element("UIOtherView", parent, {0.5f, 0.5f}, {0, 0}, {RowWidth, RowHeight});
    F::Picture(*row, "shop_row");
    auto& view = row->AddComponent<UIOtherView>();
    view._CurrencyImage = currencies;
    PictureBox(row, view._IconItem, view._TextLevel);
    SceneObject* name = F::Element("Name", row, {0, 0.5f}, {150, 30}, {270, 44}, {0, 0.5f});
    view._TextName = &F::Label(*name, "", 28, kInk, TextAnchor::MiddleLeft);
    SceneObject* description = F::Element("Description", row, {0, 0.5f}, {150, -20}, {270, 40}, {0, 0.5f});
    view._TextDescriptions = &F::Label(*description, "", 21, kSoftInk, TextAnchor::MiddleLeft);
    SceneObject* buy = F::Element("Buy", row, {1, 0.5f}, {-96, 0}, {172, 84});
    Ref<UIOtherView> ref(&view);
    view._BuyButton = &BuyButton(*buy, [ref] {
        if (UIOtherView* v = ref.Get()) v->OnBuyOther();
    });
    PriceOn(buy, view._IconBuy, view._TextPrices);
    view._TransformBuyActive = buy;
    // Owned has the same anchor, offset and size as Buy, so the two would overlap if both were
    // active. The row starts with Buy showing, and the view holds both objects to swap them.
    SceneObject* owned = F::Element("Owned", row, {1, 0.5f}, {-96, 0}, {172, 84});
    F::Picture(*owned, "shop_owned");
    view._LabelOwned = &F::Label(*F::Element("Label", owned, {0.5f, 0.5f}, {0, 0}, {160, 60}), "", 26,
                                 {0.18f, 0.5f, 0.24f, 1});
    view._TransformOwnedActive = owned;
    owned->SetActive(false);
    return &view;
}

// A page of the list: the visible rectangle and the content that moves inside it.
SceneObject* Page(const std::string& name, SceneObject* panel, Ref<SceneObject>& content) {
    // The pivot is the centre, so the offset is 150 + 820 / 2 = 560 and the page spans 150 to 970
    // above the panel's bottom. No mask is added here; the header and footer covers hide the rows
    // that leave this span.
    SceneObject* page = F::Element(name, panel, {0.5f, 0}, {0, PageBottom + PageSize.y / 2}, PageSize);
    content = F::Element("Content", page, {0.5f, 0.5f}, {0, 0}, {RowWidth, 0});
    return page;
}

// A tab button with its selected and unselected looks.
void Tab(SceneObject* header, float x, UIShopManager& ui, void (UIShopManager::*open)(), Ref<SceneObject>& on,
         Ref<SceneObject>& off, Ref<Text>& label) {
    SceneObject* tab = F::Element("Tab", header, {0.5f, 0}, {x, 46}, {300, 76});
    // Both looks fill the same rectangle, but only the unselected one carries the button, so a tab
    // can be opened only while that look is active.
    SceneObject* offLook = F::Element("DeActive", tab, {0.5f, 0.5f}, {0, 0}, {300, 76});
    F::PushButton(*offLook, "shop_tab_off", "", On(ui, open));
    SceneObject* onLook = F::Element("Active", tab, {0.5f, 0.5f}, {0, 0}, {300, 76});
    F::Picture(*onLook, "shop_tab_on", true);
    SceneObject* text = F::Element("Label", tab, {0.5f, 0.5f}, {0, 0}, {280, 60});
    Text& t = F::Label(*text, "", 30, Color::White());
    // The label lies over both looks and must not take touches, or the button beneath it would
    // miss them.
    t.raycastTarget = false;
    on = onLook;
    off = offLook;
    label = &t;
}

}  // namespace

void ShopContent::Build(const GameCatalogue::Tables& tables) {
    auto& equipment = SceneObject::Create("EquipmentManager")->AddComponent<EquipmentManager>();
    equipment._EquipmentData = tables.equipmentForSale;
    equipment._EquipmentMultiRewardCoins = tables.multiRewardCoins;
    BuildEquipmentIcons(tables);
    BuildShop(tables);
    BuildCoca();
}

void ShopContent::BuildEquipmentIcons(const GameCatalogue::Tables& tables) {
    using L = SceneLayout;
    SceneObject* canvas = SceneObject::Create("UIEquipmentManager");
    canvas->AddComponent<Canvas>().sortingOrder = 1;
    auto& ui = canvas->AddComponent<UIEquipmentManager>();
    ui.EquipmentIconData = tables.equipmentIcons;
    // The step of 104 is 6 more than the 98 width of a badge made by the template below.
    ui._OffSetDistance = 104;
    ui._EquipmentTransformGrid = F::Element("Grid", canvas, {0, 1}, {62, -282}, {0, 0});
    // The multiplier badges sit under the top bar and move down with it.
    ui._EquipmentTransformGrid->AddComponent<TopSafeArea>()._TransformArea = ui._EquipmentTransformGrid;
    // Makes one badge on request. It returns the root object and hands the factor's text back
    // through the reference argument, so the caller needn't search the children. It captures
    // nothing and can be called long after this method has ended.
    ui._IconTemplate = [](SceneObject* parent, const std::string& icon, Text*& text) {
        SceneObject* o = F::Element("EquipmentIcon", parent, {0.5f, 0.5f}, {0, 0}, {98, 52});
        F::Picture(*o, "hud_counter");
        F::Picture(*F::Element("Icon", o, {0, 0.5f}, {20, 0}, {36, 36}), icon);
        text = &F::Label(*F::Element("Factor", o, {0.5f, 0.5f}, {16, 0}, {62, 40}), "", 18);
        return o;
    };
    // The glow behind the board's coin counter while a timed bonus runs.
    SpriteRenderer& glow = F::SpriteChild("FxMultiCoins", nullptr, L::CoinCounterPosition, "fx_multi_coins",
                                          {3.6f, 1.0f}, L::Order::CoinText - 2);
    // The glow has no parent, so TopSafeArea finds no canvas above it and converts its shift with
    // the main camera's units.
    ui.FxMultiCoins = &glow.GetObject();
    glow.GetObject().AddComponent<TopSafeArea>()._TransformArea = &glow.GetObject();
    glow.GetObject().SetActive(false);
}

void ShopContent::BuildShop(const GameCatalogue::Tables& tables) {
    SceneObject* canvas = SceneObject::Create("UIShopManager");
    canvas->AddComponent<Canvas>().sortingOrder = 10;
    auto& ui = canvas->AddComponent<UIShopManager>();
    ui._MainCamera = Camera::Main();
    // These are the constants that sized the pages: a row pitch of 150 + 14 = 164 fits the 820
    // high page five times. Other numbers here would break that fit.
    ui._Height = RowHeight;
    ui._Distance = RowGap;
    ui._ItemNodeImage = tables.planeShop;
    ui._EquipmentImage = tables.equipment;
    ui._ItemShopDetail = tables.shopDetail;
    ui._ItemNodeGroupData = tables.planes;
    ui._EquipmentGroupData = tables.equipmentForSale;
    ui._ItemDiamondPrices = tables.diamondPrices;
    // Copied to a local so that the row functions capture the pointer and not the tables
    // reference, which may be dead when a row is made. The currency table itself has to live as
    // long as those functions.
    const CurrencyImage* currencies = tables.currencies;
    ui._UiItemView = [currencies](SceneObject* parent) { return ItemRow(parent, currencies); };
    ui._UiOtherView = [currencies](SceneObject* parent) { return OtherRow(parent, currencies); };

    SceneObject* panel = F::Element("ShopPanel", canvas, {0.5f, 0}, {0, 0}, {720, PanelHeight}, {0.5f, 0});
    F::Picture(*panel, "shop_panel_bg", true);
    ui._TransformShop = panel;
    ui._TransformTabItem = Page("TabItem", panel, ui._RectContentViewItem);
    ui._TransformTabOther = Page("TabOther", panel, ui._RectContentViewOther);

    // Drawn after the pages, so rows scrolled past the page's edges go under them.
    float headerHeight = PanelHeight - PageBottom - PageSize.y - 18;
    // The height is 1140 - 150 - 820 - 18 = 152. Hung 18 below the panel's top, the header covers
    // 970 to 1122, so its lower edge meets the page's upper edge.
    SceneObject* header = F::Element("Header", panel, {0.5f, 1}, {0, -18}, {684, headerHeight}, {0.5f, 1});
    F::Picture(*header, "shop_cover");
    SceneObject* title = F::Element("Title", header, {0.5f, 1}, {0, -34}, {500, 56});
    ui._LabelShop = &F::Label(*title, "", 40, kInk);
    // Tabs 300 wide at -156 and 156 leave a gap of 12. Each call must pass the looks that belong
    // to its own operation, or the wrong tab would light up.
    Tab(header, -156, ui, &UIShopManager::EnableTabItem, ui._TransformTabItemsActive, ui._TransformTabItemsDeActive,
        ui._LabelItem);
    Tab(header, 156, ui, &UIShopManager::EnableTabOther, ui._TransformTabOtherActive, ui._TransformTabOtherDeActive,
        ui._LabelOther);

    // Reaches from 18 up to 150, where the pages begin, so a change of PageBottom resizes the
    // footer and opens no gap.
    SceneObject* footer = F::Element("Footer", panel, {0.5f, 0}, {0, 18}, {684, PageBottom - 18}, {0.5f, 0});
    F::Picture(*footer, "shop_cover");
    SceneObject* close = F::Element("Close", footer, {0.5f, 0.5f}, {0, 0}, {96, 96});
    F::PushButton(*close, "button_round", "button_round_pressed", On(ui, &UIShopManager::Close));
    F::Picture(*F::Element("Icon", close, {0.5f, 0.5f}, {0, 3}, {56, 56}), "icon_close");
    // Only the panel is switched off. The canvas stays active, so its UI manager is still enabled
    // while the shop is closed.
    panel->SetActive(false);

    // Linked last, when the UI manager already has its data, pages and tabs.
    SceneObject::Create("ShopManager")->AddComponent<ShopManager>()._UiShopManager = &ui;
}

void ShopContent::BuildCoca() {
    SceneObject* canvas = SceneObject::Create("UICocaManager");
    canvas->AddComponent<Canvas>().sortingOrder = 10;
    auto& ui = canvas->AddComponent<UICocaManager>();
    auto& coca = SceneObject::Create("CocaManager")->AddComponent<CocaManager>();
    coca._UiCocaManager = &ui;

    SceneObject* panel = F::Element("CocaPanel", canvas, {0.5f, 0.5f}, {0, 40}, {640, 620});
    F::Picture(*panel, "panel_bg", true);
    ui._TransformHud = panel;
    ui._LabelCurrencyExchange =
        &F::Label(*F::Element("Title", panel, {0.5f, 1}, {0, -72}, {560, 60}), "", 40, kInk);
    // The rate: one coca for 10K coins.
    SceneObject* rate = F::Element("Rate", panel, {0.5f, 1}, {0, -140}, {400, 56});
    F::Picture(*F::Element("Coca", rate, {0.5f, 0.5f}, {-150, 0}, {50, 50}), "icon_coca");
    // This is fixed text, not worked out from the rate the exchange uses, so the two have to be
    // changed together.
    F::Label(*F::Element("Text", rate, {0.5f, 0.5f}, {0, 0}, {220, 50}), "1 = 10K", 30, kInk);
    F::Picture(*F::Element("Coin", rate, {0.5f, 0.5f}, {150, 0}, {50, 50}), "icon_coin");

    SceneObject* row = F::Element("Amount", panel, {0.5f, 0.5f}, {0, 40}, {560, 96});
    // Makes one button of the amount row. A label pointer marks a button whose caption is filled
    // in later: it is wider (116, not 92), has smaller type (22, not 44) and hands its text back.
    // With null the given caption stays. Capturing by reference works because the lambda is called
    // only inside this method, while On copies the operation and holds the component in a Ref.
    auto small = [&](const char* name, float x, const char* caption, void (UICocaManager::*op)(), Ref<Text>* label) {
        SceneObject* b = F::Element(name, row, {0.5f, 0.5f}, {x, 0}, {label ? 116.0f : 92.0f, 84});
        F::PushButton(*b, "button_round", "button_round_pressed", On(ui, op));
        Text& t = F::Label(*F::Element("Label", b, {0.5f, 0.5f}, {0, 3}, {label ? 108.0f : 88.0f, 60}), caption,
                           label ? 22 : 44);
        t.raycastTarget = false;
        if (label) *label = &t;
    };
    small("Min", -226, "", &UICocaManager::Min, &ui._LabelMin);
    small("Minus", -118, "-", &UICocaManager::Minus, nullptr);
    small("Plus", 118, "+", &UICocaManager::Plus, nullptr);
    small("Max", 226, "", &UICocaManager::Max, &ui._LabelMax);
    // The field covers -65 to 65. Minus ends at -72 and Plus starts at 72, so it can grow by only
    // 7 on each side.
    SceneObject* field = F::Element("IPValueExchange", row, {0.5f, 0.5f}, {0, 0}, {130, 84});
    auto& number = field->AddComponent<NumberField>();
    number.background = "field_light";  // the amount is pure blue or red on it
    number.color = {1, 1, 1, 1};
    number.fontSize = 40;
    number.raycastTarget = false;
    ui._IPValueExchange = &number;

    SceneObject* cost = F::Element("Cost", panel, {0.5f, 0.5f}, {0, -50}, {400, 56});
    F::Picture(*F::Element("Coin", cost, {0.5f, 0.5f}, {-120, 0}, {46, 46}), "icon_coin");
    ui._TextCost = &F::Label(*F::Element("Text", cost, {0.5f, 0.5f}, {20, 0}, {220, 50}), "", 32, kInk);

    SceneObject* exchange = F::Element("Exchange", panel, {0.5f, 0}, {0, 150}, {300, 96});
    F::PushButton(*exchange, "button_wide", "button_wide_pressed", On(ui, &UICocaManager::Exchange));
    Text& label = F::Label(*F::Element("Label", exchange, {0.5f, 0.5f}, {0, 4}, {280, 70}), "", 32);
    label.raycastTarget = false;
    ui._LabelExchange = &label;

    SceneObject* close = F::Element("Close", panel, {1, 1}, {-40, -40}, {76, 76});
    // Closing goes to the manager's DisableHud, unlike the other buttons of this panel, which call
    // the UI component. The manager is looked up at the press, and without one the press does
    // nothing.
    F::PushButton(*close, "button_round", "button_round_pressed", [] {
        if (CocaManager* c = CocaManager::InstanceAwake()) c->DisableHud();
    });
    F::Picture(*F::Element("Icon", close, {0.5f, 0.5f}, {0, 3}, {44, 44}), "icon_close");
    panel->SetActive(false);
}

}  // namespace pelorin
