/*
 * Fills the settings panel from the stored state and turns taps on its buttons into changes of
 * that state. Opening the panel places both switches, the flag and the labels; a tap on a switch
 * flips the stored flag, redraws from it and then informs the audio side. From Start to OnDestroy
 * the panel also listens for the language event and refills itself if it is open. Scene references
 * are looked up at each use, and a missing one is skipped.
 */
#include "settings/ui_setting_manager.h"

#include "core/contains.h"
#include "core/entry/action_manager_extension.h"
#include "localization/application_language.h"
#include "persistence/player_data.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/tween/tween.h"
#include "pools_audio/sound_manager_extension.h"
#include "settings/setting_manager.h"
#include "settings/ui_language_manager.h"

namespace pelorin {

namespace {
void TapOnButton(const Component* caller) {
    SoundManagerExtension::PlayAudioSound(caller, AudioEnums::SoundId::TapOnButton);
}
}  // namespace

void UISettingManager::Start() {
    // Kept in a member because OnDestroy has to hand the same callback back to end the
    // registration.
    onRefreshLanguage_ = EventCallback::Bind<&UISettingManager::OnRefreshLanguage>(this);
    ActionManagerExtension::RegisterActionEvent(this, ActionEnums::ActionID::RefreshLanguage, onRefreshLanguage_);
}

void UISettingManager::OnDestroy() {
    ActionManagerExtension::RemoveActionEvent(this, ActionEnums::ActionID::RefreshLanguage, onRefreshLanguage_);
}

// An open panel follows a language change at once; a closed one refills when it opens.
void UISettingManager::OnRefreshLanguage(const std::any&) {
    if (!IsShown()) return;
    RefreshLanguage();
    ShowFlag();
}

void UISettingManager::EnableHud() {
    if (SceneObject* root = _TransformSettingHud.Get()) root->SetActive(true);
    // No slide on opening: the knobs go straight to where the stored flags put them.
    RefreshMusicUI(false);
    RefreshSoundUI(false);
    ShowFlag();
    RefreshLanguage();
}

void UISettingManager::DisableHud() {
    if (SceneObject* root = _TransformSettingHud.Get()) root->SetActive(false);
}

bool UISettingManager::IsShown() const {
    const SceneObject* root = _TransformSettingHud.Get();
    // A missing root counts as closed, so language events are then ignored.
    return root && root->ActiveSelf();
}

void UISettingManager::ShowFlag() {
    Image* icon = _IconLanguage.Get();
    if (icon && _LanguageIcon)
        icon->sprite = _LanguageIcon->GetIcon(LanguageEnums::GetLanguageId(PlayerData::DefaultLanguage));
}

void UISettingManager::RefreshLanguage() {
    if (Text* t = _LabelLanguage.Get()) t->text = ApplicationLanguage::Text_label_language;
    if (Text* t = _LabelMusic.Get()) t->text = ApplicationLanguage::Text_label_music;
    if (Text* t = _LabelSettings.Get()) t->text = ApplicationLanguage::Text_label_settings;
    if (Text* t = _LabelSound.Get()) t->text = ApplicationLanguage::Text_label_sound;
}

// The two results mirror each other around the track's centre. With a track of 100 and a knob of
// 40, on gives 50 - 20 = 30 and off gives 20 - 50 = -30, so the knob's outer edge meets the
// track's end at 50 or -50.
float UISettingManager::KnobX(float trackWidth, float knobWidth, bool on) {
    return on ? trackWidth / 2 - knobWidth / 2 : knobWidth / 2 - trackWidth / 2;
}

void UISettingManager::PlaceKnob(RectTransform* knob, const RectTransform* track, Image* trackImage, bool on,
                                 bool isAnimation) {
    if (knob && track) {
        Transform& node = knob->GetTransform();
        // A slide left over from the previous tap is ended first, so two tweens do not pull the
        // knob towards opposite ends.
        Tween::Complete(node, false);
        float x = KnobX(track->Size().x, knob->Size().x, on);
        if (isAnimation)
            Tween::LocalMoveX(node, x, KnobSeconds);
        else
            node.SetLocalPosition({x, 0, 0});
    }
    // The track changes its sprite at once, without waiting for the slide, and does so even when
    // the knob is missing.
    if (trackImage) trackImage->sprite = on ? _SpriteActivePanel : _SpriteDeActivePanel;
}

void UISettingManager::RefreshSoundUI(bool isAnimation) {
    PlaceKnob(_TransformSound.Get(), _TransformPanelSound.Get(), _ImagePanelSound.Get(), Contains::IsSoundOn(),
              isAnimation);
}

void UISettingManager::RefreshMusicUI(bool isAnimation) {
    PlaceKnob(_TransformMusic.Get(), _TransformPanelMusic.Get(), _ImagePanelMusic.Get(), Contains::IsMusicOn(),
              isAnimation);
}

void UISettingManager::SetSound() {
    TapOnButton(this);
    // The flag is stored before the redraw because RefreshSoundUI reads it back from Contains; the
    // other order would slide the knob to the old side.
    bool on = !Contains::IsSoundOn();
    Contains::SetIsSoundOn(on);
    RefreshSoundUI(true);
    SoundManagerExtension::SetStateSound(on);
}

void UISettingManager::SetMusic() {
    TapOnButton(this);
    bool on = !Contains::IsMusicOn();
    Contains::SetIsMusicOn(on);
    RefreshMusicUI(true);
    SoundManagerExtension::SetStateMusic(on);
}

void UISettingManager::OpenLanguage() {
    TapOnButton(this);
    if (UILanguageManager* language = UILanguageManager::InstanceAwake()) language->EnableHud();
}

void UISettingManager::OpenTwitterFanpage() {
    TapOnButton(this);
    OpenAddress(_TwitterFanpage);
}

void UISettingManager::OpenFacebookFanpage() {
    TapOnButton(this);
    OpenAddress(_FacebookFanpage);
}

void UISettingManager::OpenAddress(const std::string& address) {
    // Only a web page goes to the browser: an empty setting or another scheme opens nothing.
    if (!Application::IsWebAddress(address)) {
        Log::Warning("[Setting] not opening \"" + address + "\": not an http(s) address");
        return;
    }
    GetObject().GetEngine().GetServices().application->OpenURL(address);
}

void UISettingManager::CloseHud() {
    TapOnButton(this);
    // Closing goes through SettingManager instead of this class's own DisableHud; without a
    // manager the tap only makes its sound.
    if (SettingManager* manager = SettingManager::InstanceAwake()) manager->DisableHud();
}

}  // namespace pelorin
