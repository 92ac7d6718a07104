/*
 * Builds the settings panel and the language panel, each a hidden hub on its own canvas, and
 * points their UI managers at the parts that change. Both panels start from Sheet, which dims the
 * screen and adds the sheet that holds the controls, and both turn taps into manager calls through
 * Call. The managers sit on the canvases and not on the hubs, so they stay active while their
 * panels are hidden. The flag on the settings panel calls OpenLanguage, and the same `flags` go to
 * both managers.
 */
#include "scenes/settings_content.h"

#include <functional>
#include <string>

#include "localization/i18n.h"
#include "localization/language_label.h"
#include "platform/engine.h"
#include "platform/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scenes/scene_factory.h"
#include "settings/setting_manager.h"
#include "settings/ui_language_manager.h"
#include "settings/ui_setting_manager.h"

namespace pelorin {

namespace {

using F = SceneFactory;
constexpr Color kInk{0.16f, 0.2f, 0.35f, 1};
constexpr Color kDim{0.05f, 0.04f, 0.12f, 0.55f};

// Binds a member function to its component for use as a tap handler. The closure holds a Ref and
// not the reference, and checks it on each run, so a tap after the target is gone does nothing.
// `operation` must take no arguments and return void.
template <class T>
std::function<void()> Call(T& target, void (T::*operation)()) {
    Ref<T> ref(&target);
    return [ref, operation] {
        if (T* t = ref.Get()) (t->*operation)();
    };
}

// The dimmed screen and the sheet of a panel; answers the sheet.
SceneObject* Sheet(SceneObject* hub, Vector2 size) {
    auto& dim = F::Picture(*hub, "", true, kDim);  // takes the touches meant for what lies below
    (void)dim;
    SceneObject* sheet = F::Element("Sheet", hub, {0.5f, 0.5f}, {0, 0}, size);
    F::Picture(*sheet, "panel_bg", true);
    return sheet;
}

void CloseButton(SceneObject* sheet, std::function<void()> onClick) {
    SceneObject* close = F::Element("Close", sheet, {1, 1}, {-36, -36}, {84, 84});
    F::PushButton(*close, "button_round", "button_round_pressed", std::move(onClick));
    SceneObject* cross = F::Element("Cross", close, {0.5f, 0.5f}, {0, 3}, {60, 60});
    F::Label(*cross, "✕", 40);
}

// A label on the left of a row.
Text& RowLabel(const std::string& name, SceneObject* sheet, float y) {
    // Runs from x = -260 to 10 on the sheet, which leaves 40 before the switch track at 50. The
    // text starts empty, and the callers store the answered label in the manager.
    SceneObject* label = F::Element(name, sheet, {0.5f, 0.5f}, {-125, y}, {270, 70});
    return F::Label(*label, "", 36, kInk, TextAnchor::MiddleLeft);
}

}  // namespace

void SettingsContent::Build(const LanguageIcon* flags) {
    BuildSettings(flags);
    BuildLanguage(flags);
}

void SettingsContent::BuildSettings(const LanguageIcon* flags) {
    SceneObject* canvas = SceneObject::Create("UISettingManager");
    canvas->AddComponent<Canvas>().sortingOrder = 10;
    auto& ui = canvas->AddComponent<UISettingManager>();
    ui._TwitterFanpage = TwitterFanpage;
    ui._FacebookFanpage = FacebookFanpage;
    ui._SpriteActivePanel = "switch_on";
    ui._SpriteDeActivePanel = "switch_off";
    ui._LanguageIcon = flags;

    SceneObject* hub = F::Element("SettingHud", canvas, {0.5f, 0.5f}, {0, 0}, {720, 1280});
    ui._TransformSettingHud = hub;
    SceneObject* sheet = Sheet(hub, {620, 800});
    SceneObject* title = F::Element("Title", sheet, {0.5f, 1}, {0, -80}, {420, 80});
    ui._LabelSettings = &F::Label(*title, "", 46, kInk);
    CloseButton(sheet, Call(ui, &UISettingManager::CloseHud));

    // The two switches: the whole track takes the tap.
    auto row = [&](const char* name, float y, Ref<Text>& label, Ref<RectTransform>& track, Ref<Image>& trackImage,
                   Ref<RectTransform>& knob, void (UISettingManager::*onTap)()) {
        // The Ref parameters are references to the manager's own fields, so the assignments in
        // this lambda wire the manager directly.
        label = &RowLabel(std::string("Label") + name, sheet, y);
        SceneObject* t = F::Element(std::string("Panel") + name, sheet, {0.5f, 0.5f}, {150, y}, {200, 84});
        F::PushButton(*t, "switch_on", "", Call(ui, onTap));
        trackImage = t->GetComponent<Image>();
        track = t->GetComponent<RectTransform>();
        // The knob starts in the middle of the track, which stands for neither on nor off. At 84
        // wide in a track of 200, its centre can move 58 to either side before it passes the end.
        SceneObject* k = F::Element(std::string("Knob") + name, t, {0.5f, 0.5f}, {0, 0}, {84, 84});
        F::Picture(*k, "switch_knob");
        knob = k->GetComponent<RectTransform>();
    };
    row("Sound", 200, ui._LabelSound, ui._TransformPanelSound, ui._ImagePanelSound, ui._TransformSound,
        &UISettingManager::SetSound);
    row("Music", 80, ui._LabelMusic, ui._TransformPanelMusic, ui._ImagePanelMusic, ui._TransformMusic,
        &UISettingManager::SetMusic);

    ui._LabelLanguage = &RowLabel("LabelLanguage", sheet, -50);
    SceneObject* flag = F::Element("IconLanguage", sheet, {0.5f, 0.5f}, {150, -50}, {150, 100});
    // This flag is only the starting picture; the manager gets the image and the flags, so it can
    // show another.
    F::PushButton(*flag, "flag_en", "", Call(ui, &UISettingManager::OpenLanguage));
    ui._IconLanguage = flag->GetComponent<Image>();

    SceneObject* fans = F::Element("LabelFanPages", sheet, {0.5f, 0.5f}, {0, -175}, {520, 56});
    F::Label(*fans, "Fan pages", 32, kInk);
    fans->AddComponent<LanguageLabel>().key = "Text_label_fan_pages";
    auto fanButton = [&](const char* name, float x, const char* tag, const char* caption,
                         void (UISettingManager::*onTap)()) {
        // The buttons are 250 wide, so centres at -135 and 135 leave 20 between them, and the left
        // edge at -260 lines up with the row labels.
        SceneObject* b = F::Element(name, sheet, {0.5f, 0.5f}, {x, -275}, {250, 96});
        F::PushButton(*b, "button_wide", "button_wide_pressed", Call(ui, onTap));
        SceneObject* text = F::Element("Caption", b, {0.5f, 0.5f}, {0, 6}, {220, 60});
        F::Label(*text, caption, 30);
        text->AddComponent<i18n>().m_tag = tag;
    };
    fanButton("TwitterFanpage", -135, "label_twitter", "Twitter", &UISettingManager::OpenTwitterFanpage);
    fanButton("FacebookFanpage", 135, "label_facebook", "Facebook", &UISettingManager::OpenFacebookFanpage);
    hub->SetActive(false);

    auto& manager = SceneObject::Create("SettingManager")->AddComponent<SettingManager>();
    manager._UiSettingManager = &ui;
}

void SettingsContent::BuildLanguage(const LanguageIcon* flags) {
    SceneObject* canvas = SceneObject::Create("UILanguageManager");
    // One above the settings canvas at 10, so the language panel covers the settings panel it is
    // opened from.
    canvas->AddComponent<Canvas>().sortingOrder = 11;
    SceneObject* hub = F::Element("LanguageHud", canvas, {0.5f, 0.5f}, {0, 0}, {720, 1280});
    SceneObject* sheet = Sheet(hub, {620, 800});
    SceneObject* title = F::Element("Title", sheet, {0.5f, 1}, {0, -80}, {420, 80});
    SceneObject* group = F::Element("GroupButtonLanguage", sheet, {0.5f, 0.5f}, {0, -40}, {560, 560});

    auto& ui = canvas->AddComponent<UILanguageManager>();
    ui._LanguageIcon = flags;
    ui._TransformHub = hub;
    ui._GroupButtonLanguage = group;
    ui._LabelLanguage = &F::Label(*title, "", 46, kInk);
    ui._ButtonSpacing = {260, 180};
    // A recipe for one button; the group itself is left empty here. A copy starts with the same
    // flag as the others, a blank name and no tap handler, so these are for the code that makes
    // the copies to set.
    ui._TransformButtonLanguage = {"ButtonLanguage", [](SceneObject& root) {
                                       auto& rect = root.AddComponent<RectTransform>();
                                       rect.sizeDelta = {168, 112};
                                       F::Picture(root, "flag_en", true);
                                       root.AddComponent<Button>();
                                       SceneObject* name =
                                           F::Element("Name", &root, {0.5f, 0}, {0, -26}, {240, 44});
                                       // The name hangs below the flag, from 4 to 48 units under
                                       // it. With buttons 180 apart from centre to centre and 112
                                       // tall there are 68 between flags, so 20 stay free under a
                                       // name.
                                       F::Label(*name, "", 30, kInk);
                                   }};
    CloseButton(sheet, Call(ui, &UILanguageManager::Close));
    hub->SetActive(false);
}

}  // namespace pelorin
