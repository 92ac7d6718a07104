/*
 * Holds what the panel needs to show many records with few rows: scene references and record
 * tables set from outside, the scroll and drag state, and a ring of rows with its indices for each
 * tab. Start builds everything through Init. EnableHud and DisableShop then open and close the
 * panel, and the tab switches choose which list a drag moves. The refresh methods redraw rows in
 * place and leave the scroll position alone.
 */
#pragma once
// The shop panel: two tabs (planes and equipment), each a list of five recycled rows that scroll
// with the finger, the currency band of the plane rows and the labels.
#include <any>
#include <functional>
#include <vector>

#include "core/event_dispatcher.h"
#include "core/ids/direction_enums.h"
#include "core/singleton.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace pelorin {

class Camera;
class EquipmentGroupData;
class EquipmentImage;
class ItemDiamondPrices;
class ItemNodeData;
class ItemNodeGroupData;
class ItemNodeImage;
class ItemShopDetail;
class SceneObject;
class Text;
class UIItemView;
class UIOtherView;

class UIShopManager : public Singleton<UIShopManager> {
public:
    // Set by the scene.
    Ref<Camera> _MainCamera;
    Ref<SceneObject> _TransformShop;
    Ref<SceneObject> _RectContentViewItem;
    Ref<SceneObject> _RectContentViewOther;
    // Row height and the gap between rows, in content units; one step down the list is 150 + 14 =
    // 164.
    float _Height = 150;
    float _Distance = 14;
    // Makes a row under the given parent. An empty function leaves the list without rows, and a
    // null result is skipped.
    std::function<UIItemView*(SceneObject* parent)> _UiItemView;
    std::function<UIOtherView*(SceneObject* parent)> _UiOtherView;
    Ref<SceneObject> _TransformTabOther;
    Ref<SceneObject> _TransformTabItem;
    Ref<SceneObject> _TransformTabItemsActive;
    Ref<SceneObject> _TransformTabItemsDeActive;
    Ref<SceneObject> _TransformTabOtherActive;
    Ref<SceneObject> _TransformTabOtherDeActive;
    // Borrowed tables, any of which may be null; rows then get fallback values or keep what they
    // had.
    const ItemNodeImage* _ItemNodeImage = nullptr;
    const EquipmentImage* _EquipmentImage = nullptr;
    const ItemShopDetail* _ItemShopDetail = nullptr;
    const ItemNodeGroupData* _ItemNodeGroupData = nullptr;
    const EquipmentGroupData* _EquipmentGroupData = nullptr;
    const ItemDiamondPrices* _ItemDiamondPrices = nullptr;
    Ref<Text> _LabelShop;
    Ref<Text> _LabelItem;
    Ref<Text> _LabelOther;

    // Filled at run time.
    Vector3 _SizeDeltaContentView;
    Vector3 _SizeDeltaOtherView;
    Vector3 _StartPosition;
    bool _IsShopItemEnable = false;
    bool _IsShopOtherEnable = false;
    bool _IsRenderer = false;
    bool _IsBeginDrag = false;
    bool _IsReady = false;
    // Ring order, not screen order: recycling moves a row but not its slot, so the top row is at
    // _FirstIndexViewItem.
    std::vector<Ref<UIItemView>> _ItemViews;
    std::vector<Ref<UIOtherView>> _OtherViews;
    float _MaxHeightGridsItems = 0;
    float _MaxHeightGridsOther = 0;
    Vector3 _PositionContentViewItem;
    Vector3 _PositionContentViewOther;
    Vector3 _PreviousTouchPosition;
    Vector3 _LastTouchPosition;
    int _MaxItem = 5;
    int _MaxLengthDataItem = 0;
    int _MaxLengthDataOther = 0;
    // The records at the top and bottom of the window, then the ring slots that hold them.
    int _FirstIndexItem = 0, _LastIndexItem = 0, _FirstIndexViewItem = 0, _LastIndexViewItem = 0;
    int _FirstIndexOther = 0, _LastIndexOther = 0, _FirstIndexViewOther = 0, _LastIndexViewOther = 0;
    // Levels below this use their own price; from here up to _MinLevelSeeDetails they cost
    // diamonds, and from there on they are not for sale.
    int _MinLevelDiamonds = 0;
    int _MinLevelSeeDetails = 0;
    // The smallest and largest y that a drag may give the content.
    float _LimitTopPositionGridItem = 0, _LimitBottomPositionGridItem = 0;
    float _LimitTopPositionGridOther = 0, _LimitBottomPositionGridOther = 0;
    DirectionEnums::DirectionId _DirectionId = DirectionEnums::DirectionId::None;
    // A fraction: 0.1 takes a tenth off the regular plane prices.
    float _DiscountPercent = 0;
    EventCallback HandleUpdateDiscountBuy;

    void Init();
    void EnableHud();
    void DisableShop();
    void Close();
    void EnableTabItem();
    void EnableTabOther();
    void RefreshItemView();
    void RefreshOtherView();
    void RefreshInteractItemView();
    void RefreshLanguage();
    void OnUpdateDiscountBuy(const std::any& obj);

    Vector3 GetPositionWithIndex(int index);
    bool IsOutOfView(Vector3 position) const;
    bool IsOutOfViewOther(Vector3 position) const;
    Vector3 ConvertScreenTouchToPosition() const;

    // The recycled rows, in ring order.
    UIItemView* ItemView(int ring) const;
    UIOtherView* OtherView(int ring) const;

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // Fills a plane row from the record at `index` by the band rule (building, refreshing and
    // recycling all use it).
    void FillItem(UIItemView& row, int index);
    void FillOther(UIOtherView& row, int index);

private:
    void InitConfig();
    void InitView();
    void InitOther();
    void RefreshBand();
    void ApplyStep();
    void RecycleItems();
    void RecycleOther();
    float ContentY(const Ref<SceneObject>& content) const;
    void MoveContent(const Ref<SceneObject>& content, float y);
    bool initialised_ = false;
};

}  // namespace pelorin
