/*
 * Scrolls lists that can hold more records than row objects by moving a few rows around. Init
 * measures the pages, then builds and fills the rows. After EnableHud, Update samples the finger
 * and LateUpdate turns a sample into one ApplyStep, which moves the open tab's content and lets
 * Recycle carry a row from one end to the other. Each tab has its own ring, indices and limits,
 * while the drag state is shared. Plane rows also depend on the discount and the level band, so a
 * change in either means filling them again.
 */
#include "economy/ui_shop_manager.h"

#include <cmath>

#include "core/entry/action_manager_extension.h"
#include "core/records/equipment_group_data.h"
#include "core/records/equipment_image.h"
#include "core/records/item_diamond_prices.h"
#include "core/records/item_node_group_data.h"
#include "core/records/item_node_image.h"
#include "core/records/item_shop_detail.h"
#include "economy/equipment_manager.h"
#include "economy/shop_manager.h"
#include "economy/ui_item_view.h"
#include "economy/ui_other_view.h"
#include "localization/application_language.h"
#include "persistence/player_data.h"
#include "platform/camera.h"
#include "platform/input.h"
#include "platform/scene_object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "pools_audio/sound_manager_extension.h"

namespace pelorin {

using CurrencyId = CurrencyEnums::CurrencyId;
using DirectionId = DirectionEnums::DirectionId;

namespace {

Vector2 SizeOf(const Ref<SceneObject>& object) {
    SceneObject* o = object.Get();
    RectTransform* rect = o ? o->GetComponent<RectTransform>() : nullptr;
    return rect ? rect->Size() : Vector2{};
}

void Show(const Ref<SceneObject>& object, bool on) {
    if (SceneObject* o = object.Get()) o->SetActive(on);
}

// Record index of the row at ring position `ring`, given the top row's ring and record.
int RecordOf(int ring, int firstView, int firstIndex, int count) {
    // Adding count keeps the remainder from going negative. With 5 rows, top ring 2 and top record
    // 7, ring 1 is the bottom row: 7 + (1 - 2 + 5) % 5 = 11.
    return firstIndex + (ring - firstView + count) % count;
}

}  // namespace

void UIShopManager::Start() {
    // Init fills the plane rows while the discount is still 0; the direct call at the end reads
    // the current percent and fills them again. The handler is kept in a field so that OnDestroy
    // can remove the same one.
    Init();
    HandleUpdateDiscountBuy = EventCallback::Bind<&UIShopManager::OnUpdateDiscountBuy>(this);
    ActionManagerExtension::RegisterActionEvent(this, ActionEnums::ActionID::UpdateDiscountBuy,
                                                HandleUpdateDiscountBuy);
    OnUpdateDiscountBuy({});
}

void UIShopManager::OnDestroy() {
    ActionManagerExtension::RemoveActionEvent(this, ActionEnums::ActionID::UpdateDiscountBuy, HandleUpdateDiscountBuy);
    Singleton::OnDestroy();
}

// Does its work once, however often it is called. The order matters: InitConfig counts the records
// that both builders read, and InitView sets _MaxItem before InitOther loops up to it.
void UIShopManager::Init() {
    if (initialised_) return;
    initialised_ = true;
    InitConfig();
    InitView();
    InitOther();
    EnableTabItem();
}

float UIShopManager::ContentY(const Ref<SceneObject>& content) const {
    SceneObject* o = content.Get();
    RectTransform* rect = o ? o->GetComponent<RectTransform>() : nullptr;
    return rect ? rect->AnchoredPosition().y : 0;
}

void UIShopManager::MoveContent(const Ref<SceneObject>& content, float y) {
    SceneObject* o = content.Get();
    RectTransform* rect = o ? o->GetComponent<RectTransform>() : nullptr;
    if (!rect) return;
    Vector2 p = rect->AnchoredPosition();
    rect->SetAnchoredPosition({p.x, y});
}

void UIShopManager::InitConfig() {
    _MaxLengthDataItem = _ItemNodeGroupData ? _ItemNodeGroupData->GetSize() : 0;
    _MaxLengthDataOther = _EquipmentGroupData ? _EquipmentGroupData->GetSize() : 0;
    // Works out one tab's scroll range and visibility bound. With a page 600 high, 10 records,
    // rows of 150 and gaps of 14, h is 300, size.y 450, scrollable 1640 - 600 = 1040 and bottom
    // 1040 + 450 - 150 = 1340, so the content moves between 300 and 1340.
    auto configure = [this](const Ref<SceneObject>& page, const Ref<SceneObject>& content, Vector3& position,
                            Vector3& size, float& top, float& bottom, float& scrollable, int n) {
        Vector2 s = SizeOf(page);
        float h = std::fabs(s.y / 2);
        position = {0, ContentY(content), 0};
        position.y = h;
        MoveContent(content, h);
        size = {std::fabs(s.x / 2), h, 0};
        top = h;
        // From here y is half the page plus one row, the distance at which the out-of-view tests
        // give a row up.
        size.y = _Height + h;
        scrollable = (_Height + _Distance) * static_cast<float>(n) - s.y;
        bottom = scrollable + size.y - _Height;
    };
    configure(_TransformTabItem, _RectContentViewItem, _PositionContentViewItem, _SizeDeltaContentView,
              _LimitTopPositionGridItem, _LimitBottomPositionGridItem, _MaxHeightGridsItems, _MaxLengthDataItem);
    configure(_TransformTabOther, _RectContentViewOther, _PositionContentViewOther, _SizeDeltaOtherView,
              _LimitTopPositionGridOther, _LimitBottomPositionGridOther, _MaxHeightGridsOther, _MaxLengthDataOther);
}

void UIShopManager::InitView() {
    _MaxItem = 5;
    _ItemViews.clear();
    // FillItem compares levels with the band, so the band must be known before the first row is
    // filled.
    RefreshBand();
    for (int index = 0; index < _MaxItem && index < _MaxLengthDataItem && _UiItemView; ++index) {
        UIItemView* row = _UiItemView(_RectContentViewItem.Get());
        if (!row) continue;
        row->SetPosition(GetPositionWithIndex(index));
        FillItem(*row, index);
        _ItemViews.emplace_back(row);
    }
    // The index pair counts records, the view pair counts slots in the ring. With 3 records the
    // last index is still 4, past n - 1, and the first is 0, so neither end can recycle.
    _FirstIndexItem = 0;
    _LastIndexItem = _MaxItem - 1;
    _FirstIndexViewItem = 0;
    _LastIndexViewItem = _MaxItem - 1;
}

void UIShopManager::InitOther() {
    _OtherViews.clear();
    for (int index = 0; index < _MaxItem && index < _MaxLengthDataOther && _UiOtherView; ++index) {
        UIOtherView* row = _UiOtherView(_RectContentViewOther.Get());
        if (!row) continue;
        row->SetPosition(GetPositionWithIndex(index));
        FillOther(*row, index);
        _OtherViews.emplace_back(row);
    }
    _FirstIndexOther = 0;
    _LastIndexOther = _MaxItem - 1;
    _FirstIndexViewOther = 0;
    _LastIndexViewOther = _MaxItem - 1;
}

void UIShopManager::RefreshBand() {
    if (!_ItemNodeGroupData || _ItemNodeGroupData->GetSize() == 0) return;
    const ItemNodeData* r = _ItemNodeGroupData->GetDataItemWithLevel(PlayerData::LastLevelUnlocked);
    // BuyFromLevel 6 gives 7 and 9: levels up to 6 keep their own price, 7 and 8 cost diamonds,
    // and 9 upwards are shown but not for sale. Without a record b is 0.
    int b = r ? r->BuyFromLevel : 0;
    _MinLevelDiamonds = b + 1;
    _MinLevelSeeDetails = b + 3;
}

void UIShopManager::FillItem(UIItemView& row, int index) {
    const ItemNodeData* d = _ItemNodeGroupData ? _ItemNodeGroupData->GetDataWithIndex(index) : nullptr;
    if (!d) return;
    int level = d->Level;
    row.SetLevel(level);
    if (_ItemNodeImage) row.SetIconItem(_ItemNodeImage->GetSpriteWithLevel(level));
    if (_ItemShopDetail) {
        const auto& detail = _ItemShopDetail->GetItem(level);
        row.SetEarning(detail.Earning).SetTiming(detail.Speed).SetName(detail.Name);
    } else {
        row.SetEarning(0).SetTiming(0).SetName("????");
    }
    bool canBuy = true;
    if (level < _MinLevelDiamonds) {
        row.SetPrices(d->Prices, d->PricesUnit, d->PricesCoefficient, _DiscountPercent).SetCurrency(d->CurrencyId);
    } else if (level < _MinLevelSeeDetails) {
        int price = _ItemDiamondPrices ? _ItemDiamondPrices->GetPrice(level) : -1;
        // Diamond prices go in with no discount. A missing table gives -1, which turns the sale
        // off just below.
        row.SetPrices(price, 0, 0, 0).SetCurrency(CurrencyId::Diamonds);
        canBuy = price >= 0;  // a level with no diamond price is not for sale
    } else {
        row.SetPrices(d->Prices, d->PricesUnit, d->PricesCoefficient, _DiscountPercent).SetCurrency(d->CurrencyId);
        canBuy = false;
    }
    row.UpdateUI(PlayerData::LastLevelUnlocked >= level, canBuy);
}

void UIShopManager::FillOther(UIOtherView& row, int index) {
    const EquipmentData* e = _EquipmentGroupData ? _EquipmentGroupData->GetDataWithIndex(index) : nullptr;
    if (!e) return;
    row.SetLevel(e->Level);
    if (_EquipmentImage) row.SetIconItem(_EquipmentImage->GetSpriteWithAbility(e->AbilityId, e->Level));
    row.SetCurrency(e->CurrencyId).SetName(e->Name).SetPrices(e->Price, e->PriceUnit).SetAbility(e->AbilityId);
    row.SetPercentAbility(e->Value);
    // Reads the level, currency, price, ability and percent set above, so it has to come last.
    row.UpdateView();
}

UIItemView* UIShopManager::ItemView(int ring) const {
    return ring >= 0 && ring < static_cast<int>(_ItemViews.size()) ? _ItemViews[ring].Get() : nullptr;
}

UIOtherView* UIShopManager::OtherView(int ring) const {
    return ring >= 0 && ring < static_cast<int>(_OtherViews.size()) ? _OtherViews[ring].Get() : nullptr;
}

void UIShopManager::EnableHud() {
    Show(_TransformShop, true);
    // From here Update accepts touches. The rows are refreshed on opening because balances or
    // unlocked levels may have changed while the panel was hidden.
    _IsReady = true;
    RefreshItemView();
    RefreshOtherView();
    RefreshLanguage();
}

void UIShopManager::DisableShop() {
    Show(_TransformShop, false);
    _IsReady = false;
    // Dropping a drag in progress makes the next opening wait for a new press instead of going on
    // from an old touch position.
    _IsBeginDrag = false;
    _IsRenderer = false;
}

void UIShopManager::Close() {
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
    if (ShopManager* shop = ShopManager::InstanceAwake()) shop->DisableShop();
}

// Each tab head is a pair of objects, one for the selected look and one for the idle look,
// switched in opposition. The content is not moved, so a tab keeps its scroll place. ApplyStep
// reads _IsShopItemEnable to pick its list.
void UIShopManager::EnableTabItem() {
    Show(_TransformTabItem, true);
    Show(_TransformTabOther, false);
    Show(_TransformTabItemsActive, true);
    Show(_TransformTabOtherDeActive, true);
    Show(_TransformTabItemsDeActive, false);
    Show(_TransformTabOtherActive, false);
    _IsShopItemEnable = true;
    _IsShopOtherEnable = false;
}

void UIShopManager::EnableTabOther() {
    Show(_TransformTabItem, false);
    Show(_TransformTabOther, true);
    Show(_TransformTabItemsActive, false);
    Show(_TransformTabOtherDeActive, false);
    Show(_TransformTabItemsDeActive, true);
    Show(_TransformTabOtherActive, true);
    _IsShopItemEnable = false;
    _IsShopOtherEnable = true;
}

void UIShopManager::RefreshItemView() {
    // The last unlocked level may have moved the band since the previous fill.
    RefreshBand();
    int n = static_cast<int>(_ItemViews.size());
    for (int ring = 0; ring < n; ++ring)
        if (UIItemView* row = _ItemViews[ring].Get())
            FillItem(*row, RecordOf(ring, _FirstIndexViewItem, _FirstIndexItem, n));
}

void UIShopManager::RefreshOtherView() {
    // The rows keep their records; just their state is asked for again, so FillOther is not
    // needed.
    for (auto& ref : _OtherViews)
        if (UIOtherView* row = ref.Get()) row->UpdateView();
}

void UIShopManager::RefreshInteractItemView() {
    for (auto& ref : _ItemViews)
        if (UIItemView* row = ref.Get()) row->RefreshInteract();
}

void UIShopManager::RefreshLanguage() {
    if (Text* t = _LabelItem.Get()) t->text = ApplicationLanguage::Text_label_item;
    if (Text* t = _LabelOther.Get()) t->text = ApplicationLanguage::Text_label_other;
    if (Text* t = _LabelShop.Get()) t->text = ApplicationLanguage::Text_label_shop;
    for (auto& ref : _ItemViews)
        if (UIItemView* row = ref.Get()) row->RefreshLanguage();
    for (auto& ref : _OtherViews)
        if (UIOtherView* row = ref.Get()) row->RefreshLanguage();
}

void UIShopManager::OnUpdateDiscountBuy(const std::any&) {
    // Zero stands when there is no EquipmentManager, so an old percent doesn't linger. The percent
    // enters the prices through FillItem, hence the refill.
    _DiscountPercent = 0;
    if (EquipmentManager* equipment = EquipmentManager::InstanceAwake())
        _DiscountPercent = equipment->GetPercents(EquipmentEnums::AbilityId::DiscountBuy);
    RefreshItemView();
}

Vector3 UIShopManager::GetPositionWithIndex(int index) {
    // Half a row down, then one row and one gap per index: with 150 and 14, index 0 is at -75 and
    // index 2 at -(75 + 328) = -403.
    _StartPosition = {0, -(_Height / 2 + static_cast<float>(index) * (_Height + _Distance)), 0};
    return _StartPosition;
}

bool UIShopManager::IsOutOfView(Vector3 position) const {
    // With a bound of 450, row 0 at -75 is out once the content passes 525.
    float y = ContentY(_RectContentViewItem) + position.y;
    return y < -_SizeDeltaContentView.y || y > _SizeDeltaContentView.y;
}

bool UIShopManager::IsOutOfViewOther(Vector3 position) const {
    float y = ContentY(_RectContentViewOther) + position.y;
    return y < -_SizeDeltaOtherView.y || y > _SizeDeltaOtherView.y;
}

Vector3 UIShopManager::ConvertScreenTouchToPosition() const {
    Vector2 screen = GetObject().GetEngine().GetInput().PointerPosition();
    const Camera* camera = _MainCamera.Get();
    // Without a camera, 100 pixels make one unit, which ApplyStep multiplies back by 100.
    if (!camera) return {screen.x / 100, screen.y / 100, 0};
    return camera->ScreenToWorldPoint({screen.x, screen.y, 0});
}

void UIShopManager::Update() {
    if (!_IsReady) return;
    const Input& input = GetObject().GetEngine().GetInput();
    if (!_IsBeginDrag) {
        // A press just sets the starting point; movement counts from a later frame on.
        if (input.PointerDown()) {
            _IsBeginDrag = true;
            _PreviousTouchPosition = {0, ConvertScreenTouchToPosition().y, 0};
            _DirectionId = DirectionId::None;
        }
        return;
    }
    if (input.PointerHeld()) {
        _LastTouchPosition = {0, ConvertScreenTouchToPosition().y, 0};
        _IsRenderer = true;
    }
    // Testing the held state as well ends the drag even if the release itself was not seen.
    if (input.PointerUp() || !input.PointerHeld()) _IsBeginDrag = false;
}

void UIShopManager::LateUpdate() {
    if (!_IsReady || !_IsRenderer) return;
    ApplyStep();
}

void UIShopManager::ApplyStep() {
    float last = _LastTouchPosition.y, previous = _PreviousTouchPosition.y;
    _DirectionId = last < previous ? DirectionId::Down : last > previous ? DirectionId::Up : DirectionId::None;
    float delta = last - previous;
    // The next step measures from here, so this must follow the direction and delta above. A
    // finger going from 1.0 to 1.2 moves the content up by 0.2 * 100 = 20.
    _PreviousTouchPosition = _LastTouchPosition;
    const Ref<SceneObject>& content = _IsShopItemEnable ? _RectContentViewItem : _RectContentViewOther;
    float top = _IsShopItemEnable ? _LimitTopPositionGridItem : _LimitTopPositionGridOther;
    float bottom = _IsShopItemEnable ? _LimitBottomPositionGridItem : _LimitBottomPositionGridOther;
    float y = ContentY(content) + delta * 100;
    if (y < top) y = top;
    else if (y > bottom) y = bottom;
    // The content has to be at its new place before recycling, since the visibility test reads its
    // position.
    MoveContent(content, y);
    if (_IsShopItemEnable) _PositionContentViewItem.y = y;
    else _PositionContentViewOther.y = y;
    _IsRenderer = false;
    if (_IsShopItemEnable) RecycleItems();
    else RecycleOther();
}

namespace {

// One recycling step of a tab: at most one row moves from one end to the other.
template <class View, class Fill, class OutOfView, class Place>
void Recycle(DirectionEnums::DirectionId direction, std::vector<Ref<View>>& views, int& first, int& last,
             int& firstView, int& lastView, int n, Fill fill, OutOfView outOfView, Place place) {
    int count = static_cast<int>(views.size());
    if (count == 0) return;
    auto position = [](View& row) {
        RectTransform* rect = row.GetObject().template GetComponent<RectTransform>();
        Vector2 p = rect ? rect->AnchoredPosition() : Vector2{};
        return Vector3{p.x, p.y, 0};
    };
    // Moving down uncovers earlier records, so the bottom row is taken, provided it is out of
    // sight. As a step moves one row at most, later steps in the same direction catch up after a
    // fast drag.
    if (direction == DirectionEnums::DirectionId::Down && first > 0) {
        View* row = views[lastView].Get();
        if (!row || !outOfView(position(*row))) return;
        // Both record indices shift together, so the window keeps its length; the row then gets
        // the place and data of the new first record.
        --first;
        --last;
        row->SetPosition(place(first));
        fill(*row, first);
        // The slot that held the last row is now the first. With 5 rows, first 0 and last 4 become
        // 4 and 3.
        firstView = firstView == 0 ? count - 1 : firstView - 1;
        lastView = lastView == 0 ? count - 1 : lastView - 1;
    } else if (direction == DirectionEnums::DirectionId::Up && last < n - 1) {
        // The mirror case: the top row goes below the last one, until last reaches record n - 1.
        View* row = views[firstView].Get();
        if (!row || !outOfView(position(*row))) return;
        ++first;
        ++last;
        row->SetPosition(place(last));
        fill(*row, last);
        firstView = firstView == count - 1 ? 0 : firstView + 1;
        lastView = lastView == count - 1 ? 0 : lastView + 1;
    }
}

}  // namespace

void UIShopManager::RecycleItems() {
    Recycle(
        _DirectionId, _ItemViews, _FirstIndexItem, _LastIndexItem, _FirstIndexViewItem, _LastIndexViewItem,
        _MaxLengthDataItem, [this](UIItemView& row, int index) { FillItem(row, index); },
        [this](Vector3 p) { return IsOutOfView(p); }, [this](int index) { return GetPositionWithIndex(index); });
}

void UIShopManager::RecycleOther() {
    Recycle(
        _DirectionId, _OtherViews, _FirstIndexOther, _LastIndexOther, _FirstIndexViewOther, _LastIndexViewOther,
        _MaxLengthDataOther, [this](UIOtherView& row, int index) { FillOther(row, index); },
        [this](Vector3 p) { return IsOutOfViewOther(p); }, [this](int index) { return GetPositionWithIndex(index); });
}

}  // namespace pelorin
