/*
 * Fills and shows the rate panel, opens the platform's rating prompt from it and grants diamonds
 * when the prompt calls back. Awake makes EnableHub reachable by two routes, the rate entry and
 * the panel directory, and OnDestroy withdraws both. After that, control runs from
 * ClickOpenRateView through the prompt to RateCallBack, where a stored mark decides whether the
 * grant is made.
 */
#include "ads_tracking/rate_script.h"

#include "board/diamond_grant.h"
#include "board/i_board_hud.h"
#include "board/i_reward_effects.h"
#include "core/entry/action_manager_extension.h"
#include "core/entry/rate_script_extension.h"
#include "persistence/player_data.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/localization/localization.h"
#include "platform/scene_object.h"
#include "platform/ui/text.h"
#include "pools_audio/sound_manager_extension.h"
#include "shell/panel_directory.h"

namespace pelorin {

void RateScript::Awake() {
    Ref<RateScript> self(this);
    entry_ = RateScriptExtension::Entry::Install({
        .CanRequest = [self] {
            RateScript* r = self.Get();
            return r && r->CanRequest();
        },
        .EnableHub = [self] {
            if (RateScript* r = self.Get()) r->EnableHub();
        },
    });
    panel_ = PanelDirectory::Offer("rate", [self] {
        if (RateScript* r = self.Get()) r->EnableHub();
    });
}

void RateScript::OnDestroy() {
    entry_.Reset();
    panel_.Reset();
}

void RateScript::EnableHub() {
    Localization& texts = Localization::Instance();
    // A label that isn't set or no longer exists is skipped, and the others are still filled.
    auto fill = [](const Ref<Text>& label, std::string text) {
        if (Text* t = label.Get()) t->text = std::move(text);
    };
    std::string body = texts.GetText("Text_description_rate_panel");
    // Only the first placeholder is replaced, 3 being its length: with a reward of 50, "Get {0}
    // gems" becomes "Get 50 gems". A text without the placeholder is shown as it is.
    if (auto at = body.find("{0}"); at != std::string::npos) body.replace(at, 3, std::to_string(rewardDiamond));
    fill(_TextTitle, texts.GetText("Text_label_rate_panel"));
    fill(_TextBody, body);
    fill(_TextRate, texts.GetText("Text_label_rate"));
    fill(_TextLater, texts.GetText("Text_label_not_now"));
    if (SceneObject* root = _TransformRatepHud.Get()) root->SetActive(true);
    IsEnable = true;
}

void RateScript::DisableHub() {
    if (SceneObject* root = _TransformRatepHud.Get()) root->SetActive(false);
    IsEnable = false;
}

void RateScript::OpenRateView() {
    if (SceneObject* root = _TransformRatepHud.Get()) root->SetActive(true);
}

bool RateScript::CanRequest() const {
    RatingPrompt* prompt = GetObject().GetEngine().GetServices().rating.get();
    return prompt && prompt->CanRequest();
}

void RateScript::ClickLater() {
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
    DisableHub();
}

void RateScript::ClickOpenRateView() {
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
    RatingPrompt* prompt = GetObject().GetEngine().GetServices().rating.get();
    // Leaving before DisableHub keeps the panel open when no prompt can be shown, so the player
    // can still press Later.
    if (!prompt || !prompt->CanRequest()) return;
    Ref<RateScript> self(this);
    prompt->Show(storeUrl, [self] {
        if (RateScript* r = self.Get()) r->RateCallBack();
    });
    DisableHub();
}

void RateScript::RateCallBack() {
    Preferences& store = *GetObject().GetEngine().GetServices().preferences;
    // The mark is stored before the grant, so a repeated callback reads 1 and pays nothing.
    if (store.GetInt(PaidKey, 0) != 0) return;
    store.SetInt(PaidKey, 1);
    GrantDiamonds(this, rewardDiamond);
}

}  // namespace pelorin
