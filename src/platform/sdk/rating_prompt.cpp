/*
 * Offers a rating as a modal on the shared stage and remembers in the preferences that the player
 * has rated. Show asks CanRequest first, so it does nothing without an engine, after a rating or
 * while another modal is up. Rate sets the mark and then runs the caller's action; Not now only
 * closes the card, so the prompt can be offered again.
 */
#include "platform/sdk/rating_prompt.h"

#include <memory>

#include "platform/engine.h"
#include "platform/localization/localization.h"
#include "platform/log.h"
#include "platform/sdk/sdk_stage.h"

namespace pelorin {

bool IsWebAddress(const std::string& address) {
    for (const char* scheme : {"http://", "https://"}) {
        std::string s = scheme;
        if (address.size() > s.size() && address.compare(0, s.size(), s) == 0) return true;
    }
    return false;
}

bool OverlayRatingPrompt::CanRequest() const {
    if (!Engine::HasCurrent()) return false;
    Engine& engine = Engine::Current();
    if (engine.GetServices().preferences->GetInt(RatedKey, 0) != 0) return false;
    // Find and not Get: asking must not build a stage, and without one no modal can be up.
    const SdkStage* stage = SdkStage::Find();
    return !stage || !stage->HasModal();
}

void OverlayRatingPrompt::Show(const std::string& storeUrl, std::function<void()> onRate) {
    if (!CanRequest()) return;
    Localization& texts = Localization::Instance();
    // Shared, so copies of the button's callback hold one action between them, and the exchange
    // below lets it run once at most.
    auto rate = std::make_shared<std::function<void()>>(std::move(onRate));
    SdkStage::ModalContent content;
    content.name = "RatingPrompt";
    content.title = texts.GetText("Text_label_rate_prompt");
    content.body = texts.GetText("Text_description_rate_prompt");
    content.picture = "ad_card_promo";
    content.buttons.emplace_back(texts.GetText("Text_label_rate"), [rate, storeUrl] {
        if (SdkStage* stage = SdkStage::Find()) stage->CloseModal();
        Services& services = Engine::Current().GetServices();
        if (IsWebAddress(storeUrl))
            services.application->OpenURL(storeUrl);
        else
            Log::Warning("[Rate] the store page is not a web address; not opened");
        services.preferences->SetInt(RatedKey, 1);
        services.preferences->Save();
        if (auto f = std::exchange(*rate, {})) f();
    });
    content.buttons.emplace_back(texts.GetText("Text_label_not_now"), [] {
        if (SdkStage* stage = SdkStage::Find()) stage->CloseModal();
    });
    SdkStage::Get().OpenModal(content);
}

}  // namespace pelorin
