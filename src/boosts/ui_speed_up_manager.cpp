/*
 * Draws the saved stock of boost seconds and tells the badges about it. UpdateTimeProcess reads
 * the stock from PlayerData, refreshes the panel if it is open, then sends the time text to the
 * listeners; EnableTimeProcess and DisableTimeProcess send them the on/off state. Button taps go
 * to SpeedUpManager, which changes the stock.
 */
#include "boosts/ui_speed_up_manager.h"

#include <algorithm>

#include "boosts/speed_up_manager.h"
#include "core/game_config.h"
#include "localization/application_language.h"
#include "persistence/helper.h"
#include "persistence/player_data.h"

namespace pelorin {

namespace {

void SetText(const Ref<Text>& label, const std::string& text) {
    if (Text* t = label.Get()) t->text = text;
}

// Fills in the first {0} only: "Add another {0} seconds" with 150 gives "Add another 150 seconds".
// A pattern without the mark comes back unchanged.
std::string WithSeconds(std::string pattern, int seconds) {
    if (auto at = pattern.find("{0}"); at != std::string::npos) pattern.replace(at, 3, std::to_string(seconds));
    return pattern;
}

}  // namespace

void UISpeedUpManager::Init() {
    SetText(_TextFree, "Free");
    SetText(_TextDiamonds, std::to_string(GameConfig::_DiamondBuySpeedUp));
    SetText(_TextDescription, WithSeconds("Add another {0} seconds", GameConfig::TimeSpeedUp));
}

void UISpeedUpManager::EnableHub() {
    if (SceneObject* root = _TransformSpeedUpHud.Get()) root->SetActive(true);
    // Opening does not draw the bar or the offers; they are brought up to date by the next
    // UpdateTimeProcess.
    IsEnable = true;
    RefreshLanguage();
}

void UISpeedUpManager::DisableHub() {
    if (SceneObject* root = _TransformSpeedUpHud.Get()) root->SetActive(false);
    IsEnable = false;
}

void UISpeedUpManager::UpdateTimeProcess() {
    const std::string text = Helper::ConvertToTime(PlayerData::TotalTimeSpeedUp);
    // Only the panel's part depends on it being open; the badges below are told either way. With a
    // cap of 480, a stock of 120 fills a quarter of the bar.
    if (IsEnable) {
        if (Image* bar = _ImageProcessTime.Get())
            bar->fillAmount = static_cast<float>(PlayerData::TotalTimeSpeedUp) / GameConfig::MaxTimeSpeedUp;
        SetText(_TextProcessTime, text);
        RefreshOffers();
    }
    // A listener may unregister itself while it is told.
    std::vector<TimeListener> listeners = HandleStateSpeedUpTime;
    for (const TimeListener& listener : listeners)
        if (listener && *listener) (*listener)(text);
}

void UISpeedUpManager::EnableTimeProcess() {
    // The copy also shares ownership of the callbacks, so one removed during the loop stays alive
    // and is still called in this round.
    std::vector<StateListener> listeners = HandleStateSpeedUpHub;
    for (const StateListener& listener : listeners)
        if (listener && *listener) (*listener)(true);
}

void UISpeedUpManager::DisableTimeProcess() {
    std::vector<StateListener> listeners = HandleStateSpeedUpHub;
    for (const StateListener& listener : listeners)
        if (listener && *listener) (*listener)(false);
}

void UISpeedUpManager::RefreshLanguage() {
    SetText(_DescriptionAddSeconds, WithSeconds(ApplicationLanguage::Text_description_add_seconds, GameConfig::TimeSpeedUp));
    SetText(_LabelFree, ApplicationLanguage::Text_label_free);
    SetText(_LabelSpeedUp, ApplicationLanguage::Text_label_speed_up);
    SetText(_DescriptionSpeedIn, ApplicationLanguage::Text_description_speed_in);
    SetText(_LabelWatchAds, ApplicationLanguage::Text_label_watch_ads);
}

void UISpeedUpManager::RefreshOffers() {
    // Room means below the cap, not room for a whole grant: at 470 of 480 the offers stay open, at
    // 480 they close. The diamond offer also needs the full price, and having exactly that much is
    // enough.
    bool room = PlayerData::TotalTimeSpeedUp < static_cast<int>(GameConfig::MaxTimeSpeedUp);
    if (Button* free = _ButtonFree.Get()) free->interactable = room;
    if (Button* diamonds = _ButtonDiamonds.Get())
        diamonds->interactable = room && PlayerData::Diamonds >= GameConfig::_DiamondBuySpeedUp;
}

void UISpeedUpManager::Close() {
    // Goes through the manager rather than DisableHub, because the manager is the dialog that was
    // opened.
    if (SpeedUpManager* manager = SpeedUpManager::InstanceAwake()) manager->DisableHud();
}

void UISpeedUpManager::FreeSpeedUp() {
    if (SpeedUpManager* manager = SpeedUpManager::InstanceAwake()) manager->FreeSpeedUp();
}

void UISpeedUpManager::BuySpeedUpDiamonds() {
    if (SpeedUpManager* manager = SpeedUpManager::InstanceAwake()) manager->BuySpeedUpDiamonds();
}

}  // namespace pelorin
