/*
 * Keeps the values of one row next to the widgets that show them. Chained setters fill it in, and
 * UpdateView must follow, because ability, percent and price reach the screen there.
 */
#pragma once
// One equipment row of the shop: a level of one ability, its price or the owned marker.
#include <string>

#include "core/ids/currency_enums.h"
#include "core/ids/equipment_enums.h"
#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace pelorin {

class Button;
class CurrencyImage;
class Image;
class SceneObject;
class Text;

class UIOtherView : public Component {
public:
    Ref<Image> _IconItem;
    Ref<Image> _IconBuy;
    Ref<Text> _TextName;
    Ref<Text> _TextPrices;
    Ref<Text> _TextDescriptions;
    Ref<Button> _BuyButton;
    // Borrowed, and may be null; the currency icon then stays as it is.
    const CurrencyImage* _CurrencyImage = nullptr;
    Ref<SceneObject> _TransformBuyActive;
    Ref<SceneObject> _TransformOwnedActive;
    Ref<Text> _LabelOwned;
    Ref<Text> _TextLevel;  // the level badge
    EquipmentEnums::AbilityId _AbilityId = EquipmentEnums::AbilityId::None;
    CurrencyEnums::CurrencyId _CurrencyId = CurrencyEnums::CurrencyId::Cash;
    int _Level = 0;
    // Amount and its unit, to be read and changed together.
    double _Prices = 0;
    int _PriceUnit = 0;
    // A fraction: 0.15 is shown as 15 percent.
    float _PercentAbility = 0;

    UIOtherView& SetIconItem(const std::string& icon);
    UIOtherView& SetCurrency(CurrencyEnums::CurrencyId id);
    UIOtherView& SetLevel(int level);
    UIOtherView& SetPrices(double prices, int unit);
    UIOtherView& SetName(const std::string& names);
    UIOtherView& SetAbility(EquipmentEnums::AbilityId abilityId);
    UIOtherView& SetPercentAbility(float percent);
    UIOtherView& SetPosition(Vector3 localPosition);
    int GetLevel() const { return _Level; }

    void UpdateView();
    void OnBuyOther();  // the buy button
    // Grants the level with no check of its own; OnBuyOther checks first.
    void OnBuyCompleted();
    void RefreshLanguage();
    bool IsAffordable() const;
};

}  // namespace pelorin
