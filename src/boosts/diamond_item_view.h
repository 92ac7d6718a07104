#pragma once
// The free offer of the diamond panel: a card that grants its diamonds for one watched video and
// shows a lock while the offer waits.
#include "core/records/diamond_offer_data.h"
#include "platform/component.h"
#include "platform/scene_object.h"
#include "platform/ui/text.h"

namespace pelorin {

class DiamondItemView : public Component {
public:
    static constexpr const char* PlacementWatchAdsAddDiamonds = "WatchAdsAddDiamonds";

    // Set in the scene.
    const DiamondOfferData* _Offer = nullptr;
    Ref<Text> _TextPrices;
    Ref<Text> _TextValue;
    Ref<Text> _TextSalePercents;
    Ref<SceneObject> _TransformSale;
    Ref<SceneObject> _TransformLock;
    bool IsLocked = false;

    int Value() const { return _Offer ? _Offer->Value : 0; }

    void Init();
    void SetStateUnLock(bool state);
    // The card's button.
    void DoBuy();
    void WatchAdsAddDiamonds();
};

}  // namespace pelorin
