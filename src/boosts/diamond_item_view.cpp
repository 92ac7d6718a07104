/*
 * Fills in the card of the free diamond offer and pays it out after a video. A press on the card
 * goes through DoBuy to the ad layer, and its callback reaches WatchAdsAddDiamonds, which grants,
 * saves the time and locks the card. DiamondManager then works out the wait from that saved time.
 */
#include "boosts/diamond_item_view.h"

#include <memory>
#include <utility>

#include "board/diamond_grant.h"
#include "board/i_board_hud.h"
#include "board/i_reward_effects.h"
#include "boosts/boost_tally.h"
#include "boosts/diamond_manager.h"
#include "core/entry/action_manager_extension.h"
#include "core/entry/ad_placement_manager_extension.h"
#include "localization/application_language.h"
#include "persistence/helper.h"
#include "persistence/player_data.h"
#include "pools_audio/sound_manager_extension.h"

namespace pelorin {

// An empty price shows the localized free label, and an empty sale text hides the badge. Without
// an offer the value reads 0.
void DiamondItemView::Init() {
    std::string price = _Offer ? _Offer->Price : std::string();
    if (Text* t = _TextPrices.Get()) t->text = price.empty() ? ApplicationLanguage::Text_label_free : price;
    if (Text* t = _TextValue.Get()) t->text = std::to_string(Value());
    std::string sale = _Offer ? _Offer->SalePercents : std::string();
    if (Text* t = _TextSalePercents.Get()) t->text = sale;
    if (SceneObject* badge = _TransformSale.Get()) badge->SetActive(!sale.empty());
}

// The argument is true for unlocked, the opposite of IsLocked. The lock object is switched only
// when its state differs.
void DiamondItemView::SetStateUnLock(bool state) {
    IsLocked = !state;
    if (SceneObject* lock = _TransformLock.Get(); lock && lock->ActiveSelf() != IsLocked) lock->SetActive(IsLocked);
}

void DiamondItemView::DoBuy() {
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
    if (IsLocked) return;
    // One grant per request, and none once the offer is locked by an earlier grant.
    auto pending = std::make_shared<bool>(true);
    Ref<DiamondItemView> self(this);
    AdPlacementManagerExtension::ShowRewardedAd(PlacementWatchAdsAddDiamonds, [self, pending] {
        // exchange reads the flag and clears it in one step, so a second report of the same video
        // finds false and stops.
        if (!std::exchange(*pending, false)) return;
        DiamondItemView* view = self.Get();
        if (view && !view->IsLocked) view->WatchAdsAddDiamonds();
    });
}

void DiamondItemView::WatchAdsAddDiamonds() {
    int count = Value();
    GrantDiamonds(this, count);
    BoostTally::freeDiamonds += count;
    // The time has to be set before RefreshTime below, which derives the new countdown from it.
    PlayerData::_LastTimeWatchAdsForFreeDiamonds = Helper::GetUtcTimeString();
    PlayerData::SaveLastTimeWatchAdsForFreeDiamonds();
    SetStateUnLock(false);
    if (DiamondManager* manager = DiamondManager::InstanceAwake()) manager->RefreshTime();
}

}  // namespace pelorin
