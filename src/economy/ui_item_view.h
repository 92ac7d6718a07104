#pragma once
// One plane row of the shop: picture, name, bars, price with its currency, the discount banner
// and the buy button.
#include <string>

#include "core/ids/currency_enums.h"
#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace pelorin {

class Button;
class CurrencyImage;
class Image;
class SceneObject;
class Text;

class UIItemView : public Component {
public:
    // Set by the row template.
    Ref<Image> _IconItem;
    Ref<Image> _IconBuy;
    Ref<Image> _ImageProcessEarning;
    Ref<Image> _ImageProcessTime;
    Ref<Text> _TextName;
    Ref<Text> _TextPrices;
    const CurrencyImage* _CurrencyImage = nullptr;
    Ref<Button> _BuyButton;
    Ref<SceneObject> _TransformBanner;
    Ref<Text> _TextDiscount;
    Ref<Text> _LabelSpeed;
    Ref<Text> _LabelEarning;
    Ref<Text> _TextLevel;  // the level badge
    // Filled by the panel.
    int _Level = 0;
    double _Prices = 0;
    int _PriceUnit = 0;
    float _Earning = 0;
    float _Timing = 0;
    std::string _Name;
    float _PriceCoefficient = 1;
    float _DiscountPrice = 0;
    bool _IsUnlock = false;
    bool _IsCanBuy = false;
    int _NumberTimeBuy = 0;
    CurrencyEnums::CurrencyId _CurrencyId = CurrencyEnums::CurrencyId::Cash;

    UIItemView& SetIconItem(const std::string& sprite);
    UIItemView& SetLevel(int level);
    // The price after this level's saved purchases: (1 - discount) x base x coefficient^n.
    UIItemView& SetPrices(double prices, int unit, float coefficient, float discount);
    UIItemView& SetName(const std::string& names);
    UIItemView& SetEarning(float earning);
    UIItemView& SetTiming(float timing);
    UIItemView& SetPosition(Vector3 localPosition);
    UIItemView& SetCurrency(CurrencyEnums::CurrencyId id);
    int GetLevel() const { return _Level; }

    void UpdateUI(bool isUnlock, bool isCanBuy);
    // Enabled only when unlocked, for sale, and the balance of its currency pays the price.
    void RefreshInteract();
    void RefreshLanguage();
    bool IsAffordable() const;

    void TouchDown();  // the buy button
    void OnBuyCompleted();
    void OnIncreaseNumberTimeBuy();

private:
    void SetCurrencyIcon(CurrencyEnums::CurrencyId id);
};

}  // namespace pelorin
