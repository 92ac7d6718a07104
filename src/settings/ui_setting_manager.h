#pragma once
// The settings panel: the sound and music switches, the flag of the current language (it opens
// the language panel), the two fan pages, and the close button.
#include <string>

#include "core/event_dispatcher.h"
#include "core/records/language_icon.h"
#include "platform/component.h"
#include "platform/ref.h"
#include "platform/scene_object.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace pelorin {

class UISettingManager : public Component {
public:
    static constexpr float KnobSeconds = 0.1f;

    // Set in the scene.
    Ref<SceneObject> _TransformSettingHud;
    std::string _TwitterFanpage, _FacebookFanpage;
    Ref<RectTransform> _TransformSound, _TransformMusic;            // the knobs
    Ref<RectTransform> _TransformPanelSound, _TransformPanelMusic;  // their tracks
    Ref<Image> _ImagePanelMusic, _ImagePanelSound;
    std::string _SpriteActivePanel, _SpriteDeActivePanel;
    Ref<Text> _LabelSettings, _LabelLanguage, _LabelMusic, _LabelSound;
    const LanguageIcon* _LanguageIcon = nullptr;
    Ref<Image> _IconLanguage;

    void EnableHud();
    void DisableHud();
    bool IsShown() const;
    void RefreshLanguage();
    void RefreshSoundUI(bool isAnimation);
    void RefreshMusicUI(bool isAnimation);

    // Buttons.
    void SetSound();
    void SetMusic();
    void OpenLanguage();
    void OpenTwitterFanpage();
    void OpenFacebookFanpage();
    void CloseHud();

    // The knob's local x in its track: the right end when on, the left end when off.
    static float KnobX(float trackWidth, float knobWidth, bool on);

    void Start() override;
    void OnDestroy() override;

private:
    void PlaceKnob(RectTransform* knob, const RectTransform* track, Image* trackImage, bool on, bool isAnimation);
    void ShowFlag();
    void OpenAddress(const std::string& address);
    void OnRefreshLanguage(const std::any&);

    EventCallback onRefreshLanguage_;
};

}  // namespace pelorin
