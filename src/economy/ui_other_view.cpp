/*
 * Shows one level of an ability as owned, for sale or locked, and sells it. The setters store what
 * the row stands for; UpdateView then asks EquipmentManager for the state and redraws the widgets
 * from the stored values. A touch goes to OnBuyOther, which repeats the state check and settles
 * the price before OnBuyCompleted records the level and posts events to other displays. Rows are
 * reused for other records, so a redraw can't rely on what the widgets showed before.
 */
#include "economy/ui_other_view.h"

#include <cmath>

#include "core/entry/action_manager_extension.h"
#include "core/records/currency_image.h"
#include "economy/equipment_manager.h"
#include "economy/shop_manager.h"
#include "economy/shop_payment.h"
#include "localization/application_language.h"
#include "persistence/helper.h"
#include "persistence/player_data.h"
#include "platform/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "pools_audio/sound_manager_extension.h"
#include "shell/application_manager.h"

namespace pelorin {

using AbilityId = EquipmentEnums::AbilityId;
using CurrencyId = CurrencyEnums::CurrencyId;

namespace {

// Replaces just the first "{0}": "+{0}%" with "15" gives "+15%". A format without the mark comes
// back unchanged.
std::string Fill(const std::string& format, const std::string& value) {
    std::string text = format;
    if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, value);
    return text;
}

}  // namespace

UIOtherView& UIOtherView::SetIconItem(const std::string& icon) {
    if (Image* image = _IconItem.Get()) image->sprite = icon;
    return *this;
}

UIOtherView& UIOtherView::SetCurrency(CurrencyId id) {
    _CurrencyId = id;
    if (Image* icon = _IconBuy.Get(); icon && _CurrencyImage) icon->sprite = _CurrencyImage->GetIconCurrency(id);
    return *this;
}

UIOtherView& UIOtherView::SetLevel(int level) {
    _Level = level;
    if (Text* badge = _TextLevel.Get()) badge->text = std::to_string(level);
    return *this;
}

UIOtherView& UIOtherView::SetPrices(double prices, int unit) {
    _Prices = prices;
    _PriceUnit = unit;
    // Amount and unit belong together. Both are stored before FixNumber gets them, and CanPay,
    // Charge and AppendFromUnit later take the same pair.
    Helper::FixNumber(_Prices, _PriceUnit);
    return *this;
}

UIOtherView& UIOtherView::SetName(const std::string& names) {
    if (Text* name = _TextName.Get()) name->text = names;
    return *this;
}

UIOtherView& UIOtherView::SetAbility(AbilityId abilityId) {
    _AbilityId = abilityId;
    return *this;
}

UIOtherView& UIOtherView::SetPercentAbility(float percent) {
    _PercentAbility = percent;
    return *this;
}

UIOtherView& UIOtherView::SetPosition(Vector3 localPosition) {
    if (auto* rect = GetObject().GetComponent<RectTransform>()) rect->SetAnchoredPosition({localPosition.x, localPosition.y});
    return *this;
}

bool UIOtherView::IsAffordable() const { return ShopPayment::CanPay(_CurrencyId, _Prices, _PriceUnit); }

void UIOtherView::UpdateView() {
    EquipmentManager* equipment = EquipmentManager::InstanceAwake();
    Button* button = _BuyButton.Get();
    Text* price = _TextPrices.Get();
    // Without an EquipmentManager the row counts as not owned and ends in the locked look below.
    bool owned = equipment && equipment->IsBuyCompleted(_AbilityId, _Level);
    if (SceneObject* o = _TransformOwnedActive.Get()) o->SetActive(owned);
    if (SceneObject* o = _TransformBuyActive.Get()) o->SetActive(!owned);
    if (owned) {
        RefreshLanguage();
    } else if (equipment && equipment->IsUnlockedToBuy(_AbilityId, _Level)) {
        // The locked branch may have left the lock icon here, so the currency's icon is set again
        // when the level comes up for sale.
        if (Image* icon = _IconBuy.Get(); icon && _CurrencyImage)
            icon->sprite = _CurrencyImage->GetIconCurrency(_CurrencyId);
        ApplicationManager* app = ApplicationManager::InstanceAwake();
        if (price && app) price->text = app->AppendFromUnit(_Prices, _PriceUnit, false);
        bool affordable = IsAffordable();
        // A short balance disables the button for Coca prices alone. With the other currencies it
        // stays live, and the price colour is what shows that CanPay said no.
        if (button) button->interactable = _CurrencyId == CurrencyId::Coca ? affordable : true;
        if (price) price->color = affordable ? Color::White() : Color{1, 0.55f, 0.5f, 1};
    } else {
        if (Image* icon = _IconBuy.Get(); icon && _CurrencyImage)
            icon->sprite = _CurrencyImage->GetIconCurrency(CurrencyId::Lock);
        if (button) button->interactable = false;
        if (price) {
            price->text = "????";
            price->color = Color::White();
        }
    }
    if (Text* description = _TextDescriptions.Get()) {
        // The ability value is a fraction: 0.15 reads "15", and 0.126 is rounded to "13".
        // Abilities other than the two below keep the text they had.
        std::string percent = std::to_string(static_cast<int>(std::lround(_PercentAbility * 100)));
        if (_AbilityId == AbilityId::IncreaseEarnCoins)
            description->text = Fill(ApplicationLanguage::Text_description_earning_shop, percent);
        else if (_AbilityId == AbilityId::DiscountBuy)
            description->text = Fill(ApplicationLanguage::Text_description_discount_shop, percent);
    }
}

void UIOtherView::OnBuyOther() {
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
    EquipmentManager* equipment = EquipmentManager::InstanceAwake();
    // Only the next level of an ability is for sale, checked again on the touch.
    if (!equipment || equipment->IsBuyCompleted(_AbilityId, _Level) || !equipment->IsUnlockedToBuy(_AbilityId, _Level))
        return;
    if (_CurrencyId == CurrencyId::Ads) {
        OnBuyCompleted();
        return;
    }
    // A failed charge leaves before the level is recorded, so nothing is granted.
    if (!ShopPayment::Charge(_CurrencyId, _Prices, _PriceUnit)) return;
    OnBuyCompleted();
    ShopPayment::RefreshCounter(this, _CurrencyId);
}

void UIOtherView::OnBuyCompleted() {
    // The level is recorded before the events go out, because handlers such as
    // UIShopManager::OnUpdateDiscountBuy read the percent back from EquipmentManager.
    if (EquipmentManager* equipment = EquipmentManager::InstanceAwake()) equipment->SetAbility(_AbilityId, _Level);
    if (_AbilityId == AbilityId::DiscountBuy)
        ActionManagerExtension::PostActionEvent(this, ActionEnums::ActionID::UpdateDiscountBuy);
    if (_AbilityId == AbilityId::IncreaseEarnCoins) {
        ActionManagerExtension::PostActionEvent(this, ActionEnums::ActionID::UpdateEarningCoins);
        ActionManagerExtension::PostActionEvent(this, ActionEnums::ActionID::RefreshUIEquipments,
                                                std::string(EquipmentEnums::GetKey(AbilityId::IncreaseEarnCoins)));
    }
    // Owning this level can open the next one for sale, so other rows need a redraw too.
    if (ShopManager* shop = ShopManager::InstanceAwake()) shop->RefreshOtherView();
    ActionManagerExtension::PostActionEvent(this, ActionEnums::ActionID::RefreshUICoca);
}

// Sets just the owned label; the translated description is filled in by UpdateView, which also
// calls this for an owned row.
void UIOtherView::RefreshLanguage() {
    if (Text* label = _LabelOwned.Get()) label->text = ApplicationLanguage::Text_label_owned;
}

}  // namespace pelorin
