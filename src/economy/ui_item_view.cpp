/*
 * Presents one plane row of the shop and carries out its purchase. The setters return the row so
 * they can be chained; they store the values, and UpdateUI then draws them as locked, hidden or
 * for sale. The price is a value below 1000 with a unit of thousands after normalization, grown by
 * the number of earlier purchases. A press checks the row, then the free place on the board, then
 * takes the payment, delivers the plane and raises the price for the next one.
 */
#include "economy/ui_item_view.h"

#include <cmath>
#include <cstdio>

#include "board/game_manager.h"
#include "core/entry/action_manager_extension.h"
#include "core/records/currency_image.h"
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

using CurrencyId = CurrencyEnums::CurrencyId;

namespace {
constexpr const char* Hidden = "????";
}

UIItemView& UIItemView::SetIconItem(const std::string& sprite) {
    if (Image* icon = _IconItem.Get()) icon->sprite = sprite;
    return *this;
}

// Must come before SetPrices, which looks up the number of purchases by this level.
UIItemView& UIItemView::SetLevel(int level) {
    _Level = level;
    if (Text* badge = _TextLevel.Get()) badge->text = std::to_string(level);
    return *this;
}

UIItemView& UIItemView::SetPrices(double prices, int unit, float coefficient, float discount) {
    int n = PlayerData::GetNumberBuyItemProfitCoefficient(_Level);
    _NumberTimeBuy = n;
    _PriceUnit = unit;
    _PriceCoefficient = coefficient;
    _DiscountPrice = discount;
    // The discount is taken off the base before the growth: 800 at 0.25 starts from 600, and two
    // earlier purchases at a coefficient of 1.5 make it 1350, that is 1.35 one unit up.
    _Prices = prices - static_cast<double>(discount) * prices;
    // Diamond prices do not grow: their rows carry no growth factor.
    if (n < 0 || coefficient <= 0) return *this;
    double c = coefficient;
    // The logarithm needs a positive price, so a free row takes the plain multiplication below.
    if (n >= 6 && _Prices > 0) {
        // Growth of base x c^n in one step in the thousands' logarithm, so a large saved count
        // costs no more than a small one; the last five powers are applied as before.
        int whole = n - 5;
        // Position of the grown price counted in powers of 1000. For a price of 100, a coefficient
        // of 10 and 7 purchases, whole is 2 and units is 2/3 + 2/3, about 1.33. The unit goes up
        // by 1 and the price becomes 10; the five powers left make it 1000000 in that unit, which
        // equals 100 x 10^7.
        double units = std::log(_Prices) / std::log(1000.0) + whole * std::log(c) / std::log(1000.0);
        double unitsUp = std::floor(units);
        _PriceUnit += static_cast<int>(unitsUp);
        _Prices = std::pow(1000.0, units - unitsUp);
        Helper::FixUnit(_Prices, _PriceUnit);
        n = 5;
    }
    _Prices *= std::pow(c, n);
    Helper::FixUnit(_Prices, _PriceUnit);
    return *this;
}

UIItemView& UIItemView::SetName(const std::string& names) {
    _Name = names;
    return *this;
}

UIItemView& UIItemView::SetEarning(float earning) {
    // Kept apart from the bar, because UpdateUI empties the bar while the row is locked and
    // restores it from here once it is unlocked.
    _Earning = earning;
    if (Image* bar = _ImageProcessEarning.Get()) bar->fillAmount = earning;
    return *this;
}

UIItemView& UIItemView::SetTiming(float timing) {
    _Timing = timing;
    if (Image* bar = _ImageProcessTime.Get()) bar->fillAmount = timing;
    return *this;
}

UIItemView& UIItemView::SetPosition(Vector3 localPosition) {
    if (auto* rect = GetObject().GetComponent<RectTransform>()) rect->SetAnchoredPosition({localPosition.x, localPosition.y});
    return *this;
}

UIItemView& UIItemView::SetCurrency(CurrencyId id) {
    _CurrencyId = id;
    return *this;
}

void UIItemView::SetCurrencyIcon(CurrencyId id) {
    if (Image* icon = _IconBuy.Get(); icon && _CurrencyImage) icon->sprite = _CurrencyImage->GetIconCurrency(id);
}

void UIItemView::UpdateUI(bool isUnlock, bool isCanBuy) {
    // Both flags are stored before anything is drawn, since RefreshInteract and TouchDown decide
    // by them later without being told the state again.
    _IsUnlock = isUnlock;
    _IsCanBuy = isCanBuy;
    Image* icon = _IconItem.Get();
    Text* name = _TextName.Get();
    Text* price = _TextPrices.Get();
    Button* button = _BuyButton.Get();
    SceneObject* banner = _TransformBanner.Get();
    if (!isUnlock) {
        if (icon) icon->color = {0, 0, 0, 0.3f};
        if (name) name->text = Hidden;
        if (price) {
            price->text = Hidden;
            price->color = Color::White();
        }
        if (Image* bar = _ImageProcessEarning.Get()) bar->fillAmount = 0;
        if (Image* bar = _ImageProcessTime.Get()) bar->fillAmount = 0;
        SetCurrencyIcon(CurrencyId::Lock);
        if (button) button->interactable = false;
        if (banner) banner->SetActive(false);
    } else {
        if (icon) icon->color = Color::White();
        if (name) name->text = _Name;
        if (isCanBuy) {
            ApplicationManager* app = ApplicationManager::InstanceAwake();
            if (price && app) {
                // Shown with at least four digits where the unit allows (1.3K reads 1300), as
                // the equipment rows do, so that prices of one unit do not all read "1K".
                double shown = _Prices;
                int shownUnit = _PriceUnit;
                Helper::FixNumber(shown, shownUnit);
                price->text = app->AppendFromUnit(shown, shownUnit, false);
            }
            SetCurrencyIcon(_CurrencyId);
            bool discounted = _DiscountPrice > 0 && _CurrencyId != CurrencyId::Diamonds;
            if (banner) banner->SetActive(discounted);
            if (Text* d = _TextDiscount.Get(); d && discounted) {
                char text[16];
                // Rounded instead of cut, so a float product just under a whole number does not
                // lose a percent; two digits at least, so 0.05 reads 05%.
                std::snprintf(text, sizeof text, "%02d%%", static_cast<int>(std::lround(_DiscountPrice * 100)));
                d->text = text;
            }
        } else {
            if (price) price->text = Hidden;
            SetCurrencyIcon(CurrencyId::Lock);
            if (banner) banner->SetActive(false);
        }
        if (Image* bar = _ImageProcessEarning.Get()) bar->fillAmount = _Earning;
        if (Image* bar = _ImageProcessTime.Get()) bar->fillAmount = _Timing;
        if (button) button->interactable = isCanBuy;
        RefreshInteract();
    }
    RefreshLanguage();
}

bool UIItemView::IsAffordable() const { return ShopPayment::CanPay(_CurrencyId, _Prices, _PriceUnit); }

void UIItemView::RefreshInteract() {
    // Can be called alone after the balance changes: it narrows the button to what the balance
    // covers and tints a price out of reach, leaving texts and icons as UpdateUI set them.
    if (Button* button = _BuyButton.Get()) button->interactable = _IsUnlock && _IsCanBuy && IsAffordable();
    if (Text* price = _TextPrices.Get(); price && _IsUnlock && _IsCanBuy)
        price->color = IsAffordable() ? Color::White() : Color{1, 0.55f, 0.5f, 1};
}

void UIItemView::RefreshLanguage() {
    if (Text* label = _LabelSpeed.Get()) label->text = ApplicationLanguage::Text_label_speed;
    if (Text* label = _LabelEarning.Get()) label->text = ApplicationLanguage::Text_label_earning;
}

void UIItemView::TouchDown() {
    // Checked again here: a row refreshed while locked or hidden must not sell.
    if (!_IsUnlock || !_IsCanBuy) return;
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
    GameManager* board = GameManager::InstanceAwake();
    // The place is checked before the payment, so a full board costs the player nothing.
    if (!board || !board->IsFreeIndexGrid()) {
        if (ApplicationManager* app = ApplicationManager::InstanceAwake()) app->AlertNoMorePark();
        return;
    }
    if (_CurrencyId == CurrencyId::Ads) {
        OnBuyCompleted();
        return;
    }
    // Checks and takes the price in one call; on false nothing was taken and no plane is
    // delivered.
    if (!ShopPayment::Charge(_CurrencyId, _Prices, _PriceUnit)) return;
    OnBuyCompleted();
    // Diamond prices never grow.
    if (_CurrencyId != CurrencyId::Diamonds) OnIncreaseNumberTimeBuy();
    // Comes last, so the counter redraws after the plane is delivered and the price has grown.
    ShopPayment::RefreshCounter(this, _CurrencyId);
}

void UIItemView::OnBuyCompleted() {
    if (GameManager* board = GameManager::InstanceAwake()) board->SetBoxReward(_Level);
    ++ShopManager::BoughtThisRun;
    // The payment has already lowered the balance, so the other rows must check again whether they
    // can be afforded.
    if (ShopManager* shop = ShopManager::InstanceAwake()) shop->RefreshInteractItemView();
}

void UIItemView::OnIncreaseNumberTimeBuy() {
    ++_NumberTimeBuy;
    // One multiplication is enough here, because the stored price already holds the growth of the
    // earlier purchases. Saving the raised count lets SetPrices arrive at the same price when the
    // row is built again, apart from rounding.
    _Prices *= _PriceCoefficient;
    Helper::FixUnit(_Prices, _PriceUnit);
    PlayerData::SaveItemProfitCoefficient(_Level, _NumberTimeBuy);
    // Both flags are known to be true, since TouchDown returns early otherwise; the call redraws
    // the new price and checks it against the reduced balance.
    UpdateUI(true, true);
}

}  // namespace pelorin
