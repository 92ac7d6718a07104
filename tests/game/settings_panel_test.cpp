// The settings and language panels in the real main scene, worked with the pointer as a player
// does: the switches and what they store, the dialog stack, the fan pages, a language pick that
// every text on screen follows, and the choice kept across a restart.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>

#include "board/game_manager.h"
#include "core/action_event_dispatcher.h"
#include "core/contains.h"
#include "core/entry/ad_placement_manager_extension.h"
#include "game/game_world.h"
#include "hud/ui_game_manager.h"
#include "hud/ui_message_manager.h"
#include "localization/application_language.h"
#include "persistence/player_data.h"
#include "platform/audio/audio_system.h"
#include "platform/ui/rect_transform.h"
#include "pools_audio/sound_manager.h"
#include "scenes/settings_content.h"
#include "settings/setting_manager.h"
#include "settings/ui_language_manager.h"
#include "settings/ui_setting_manager.h"
#include "shell/application_manager.h"
#include "testkit/temp_dir.h"

namespace pelorin {
namespace {

using testing::GameWorld;

// Reads the expected text straight from the language's JSON file, not through the localization
// classes, so the comparison does not rest on the code being tested. A file that cannot be opened
// or a key that is not in it makes the JSON library throw, which fails the test instead of
// comparing with an empty text.
std::string TableText(const std::string& code, const std::string& key) {
    std::ifstream in(std::string(PELORIN_DATA_DIR) + "/i18n/" + code + ".json");
    return nlohmann::json::parse(in).at(key).get<std::string>();
}

// A booted game on the main scene with its sounds and ad requests recorded. The ad hook captures
// `this`, so an instance has to stay where it was built. `audio` and `ui` are plain pointers to
// things that belong to the engine inside `game` and are good only as long as it lives.
struct SettingsGame {
    explicit SettingsGame(const std::string& save = {}, bool musicOn = true) : game(save) {
        audio = &game.World().GetEngine().System<AudioSystem>().UseOutput<RecordingAudioOutput>();
        // Written before Boot, so that the session starts with the music already stored as off.
        // With `musicOn` true nothing is written, and the setting keeps whatever the save holds.
        if (!musicOn) game.World().Prefs().SetInt("IsMusicOn", 0);
        // EXPECT and not ASSERT, because the ASSERT macros return from the function and cannot be
        // used in a constructor. The setup therefore goes on after a failed boot, with the failure
        // recorded.
        EXPECT_TRUE(game.Boot());
        game.OpenMainScene();
        // Stands in for the ad placement manager, to count the requests.
        AdPlacementManagerExtension::Hooks ads;
        ads.ShowInterstitialAd = [this] { ++interstitials; };
        adsEntry = AdPlacementManagerExtension::Entry::Install(std::move(ads));
        ui = game.World().GetEngine().FindObjectOfType<UISettingManager>();
    }
    EntryToken adsEntry;
    // A tap on the middle of a named interface element.
    void Tap(const std::string& name) {
        SceneObject* o = game.World().GetEngine().FindByName(name);
        // A failed ASSERT leaves only Tap, not the test that called it. The name is printed so the
        // failed tap can be told from the others.
        ASSERT_TRUE(o && o->ActiveInHierarchy()) << name;
        Vector2 at = o->GetComponent<RectTransform>()->ScreenRect().Center();
        game.World().PressScreen(at);
        game.World().ReleaseScreen();
        // The step gives the interface one frame to act on the release, so checks after a Tap see
        // the state one frame later, with animations just begun.
        game.World().Step();
    }
    // Counts from the start of the recording, so a test that wants the sounds of certain taps
    // takes the count before and after and compares the difference.
    int Taps() const {
        int n = 0;
        for (const auto& c : audio->calls)
            if (c.kind == RecordingAudioOutput::Kind::PlayOneShot && c.clip == "sounds/tap_on_button") ++n;
        return n;
    }
    float KnobX(const Ref<RectTransform>& knob) const { return knob->GetTransform().LocalPosition().x; }

    GameWorld game;
    RecordingAudioOutput* audio = nullptr;
    UISettingManager* ui = nullptr;
    int interstitials = 0;
};

TEST(SettingsPanel, OpensFromTheGearWithTheStoredSwitchesAndClosesBack) {
    SettingsGame s({}, /*musicOn=*/false);
    ASSERT_NE(s.ui, nullptr);
    s.Tap("Settings");
    ASSERT_TRUE(s.ui->IsShown());
    // The dialog stack holds the manager, not the UISettingManager that draws the panel, so the
    // two are checked separately: IsShown for the view, CurrentDialog for the stack.
    EXPECT_EQ(ApplicationManager::Instance->CurrentDialog(), SettingManager::Instance.Get());
    EXPECT_FALSE(GameManager::Instance->_IsTouchReady);
    EXPECT_TRUE(s.game.Hud()._IsEnableHubCoins);
    // Music stored off: its knob at the left end on the off picture; sound on at the right end.
    EXPECT_FLOAT_EQ(s.KnobX(s.ui->_TransformMusic), -58);
    EXPECT_EQ(s.ui->_ImagePanelMusic->sprite, "switch_off");
    EXPECT_FLOAT_EQ(s.KnobX(s.ui->_TransformSound), 58);
    EXPECT_EQ(s.ui->_ImagePanelSound->sprite, "switch_on");
    EXPECT_EQ(s.ui->_LabelSettings->text, ApplicationLanguage::Text_label_settings);
    EXPECT_EQ(s.ui->_IconLanguage->sprite, "flag_en");

    s.Tap("Close");
    EXPECT_FALSE(s.ui->IsShown());
    EXPECT_EQ(ApplicationManager::Instance->CurrentDialog(), nullptr);
    EXPECT_TRUE(GameManager::Instance->_IsTouchReady);
    EXPECT_FALSE(s.game.Hud()._IsEnableHubCoins);
    // The total for one opening and one closing is a single ad request.
    EXPECT_EQ(s.interstitials, 1);
}

TEST(SettingsPanel, EachTapOnASwitchIsStoredAtOnceAndSlidesTheKnob) {
    SettingsGame s;
    s.Tap("Settings");
    // Taken after the tap on the gear, so that only the two taps on the sound switch enter the
    // difference checked below.
    const int tapsBefore = s.Taps();
    SoundManager* sound = SoundManager::Instance.Get();
    ASSERT_NE(sound, nullptr);

    s.Tap("PanelSound");
    // The default of -1 tells a switch stored as off (0) from one that was never stored.
    EXPECT_EQ(s.game.World().Prefs().GetInt("IsSoundOn", -1), 0);
    EXPECT_EQ(s.ui->_ImagePanelSound->sprite, "switch_off");
    EXPECT_GT(s.KnobX(s.ui->_TransformSound), -58);  // on its way, 0.1 s long
    // Long enough for both the knob's 0.1 s slide and the slower fade of the sound, which has to
    // end before the source is muted.
    s.game.World().StepSeconds(0.6);
    EXPECT_FLOAT_EQ(s.KnobX(s.ui->_TransformSound), -58);
    EXPECT_TRUE(sound->_SoundAudioSource->mute);  // faded out, then muted

    s.Tap("PanelSound");
    EXPECT_EQ(s.game.World().Prefs().GetInt("IsSoundOn", -1), 1);
    // Checked before any further time passes: switching on lifts the mute within the tap's own
    // frame, while switching off mutes only after the fade.
    EXPECT_FALSE(sound->_SoundAudioSource->mute);
    s.game.World().StepSeconds(0.6);
    EXPECT_FLOAT_EQ(s.KnobX(s.ui->_TransformSound), 58);
    // One tap sound for each of the two taps, so the tap that switches the sound off is still
    // heard.
    EXPECT_EQ(s.Taps() - tapsBefore, 2);

    s.Tap("PanelMusic");
    EXPECT_EQ(s.game.World().Prefs().GetInt("IsMusicOn", -1), 0);
    EXPECT_FALSE(Contains::IsMusicOn());
}

TEST(SettingsPanel, FanPagesOpenOnlyWebAddresses) {
    SettingsGame s;
    s.Tap("Settings");
    s.Tap("TwitterFanpage");
    s.Tap("FacebookFanpage");
    // The page addresses are fields of the panel, so the test can replace them after both real
    // pages have opened. One replacement is empty and the other has a scheme that is not http or
    // https.
    s.ui->_TwitterFanpage = "";
    s.Tap("TwitterFanpage");
    s.ui->_FacebookFanpage = "file:///etc/passwd";
    s.Tap("FacebookFanpage");
    // The whole list is compared, in order: the first two taps each opened their page and the two
    // later ones added nothing.
    EXPECT_EQ(s.game.World().App().opened,
              (std::vector<std::string>{SettingsContent::TwitterFanpage, SettingsContent::FacebookFanpage}));
    EXPECT_EQ(s.game.World().Logs().Count("[Setting] not opening \"\": not an http(s) address"), 1);
}

TEST(LanguagePanel, APickSavesTheCodeAndEveryShownTextFollowsInOneRefresh) {
    testing::TempDir dir("pelorin-language");
    const std::string save = (dir / "save.db").string();
    {
        // The inner block destroys this game before the second one opens the same save file.
        SettingsGame s(save);
        int refreshes = 0;
        // Registered once the main scene is up, so the counter starts at 0 for the pick and later
        // shows that one pick raises the event exactly once.
        ActionEventDispatcher::Instance->RegisterEvent(ActionEnums::ActionID::RefreshLanguage,
                                                       EventCallback([&](const std::any&) { ++refreshes; }));
        s.Tap("Settings");
        s.Tap("IconLanguage");  // the flag opens the language panel, which replaces settings
        UILanguageManager* panel = UILanguageManager::Instance.Get();
        ASSERT_TRUE(panel && panel->IsShown());
        EXPECT_FALSE(s.ui->IsShown());
        EXPECT_EQ(ApplicationManager::Instance->CurrentDialog(), panel);
        // Replacing the settings panel with the language panel asks for an ad just as closing it
        // with its button does.
        EXPECT_EQ(s.interstitials, 1);

        // One button per language of the package, in its order; only the current one disabled.
        std::vector<std::string> names, disabled;
        for (const Ref<Button>& b : panel->_ListLanguages) {
            std::string name = b->GetObject().Find("Name")->GetComponent<Text>()->text;
            names.push_back(name);
            if (!b->interactable) disabled.push_back(name);
        }
        EXPECT_EQ(names, (std::vector<std::string>{"Deutsch", "English", "Français", "日本語", "Русский", "中文"}));
        EXPECT_EQ(disabled, std::vector<std::string>{"English"});

        // Kept to prove that the pick changed them. The challenge label is also compared with the
        // Japanese table, while the profit line only has to differ from what it was.
        const std::string challengeBefore = s.game.Hud()._Text_Challenge->text;
        const std::string profitBefore = s.game.Hud()._TextProfitPerSec->text;
        // Index 3 is 日本語 in the order checked above, and index 1 is English. The button is reached
        // through the list, so the press is aimed by hand in the way Tap does it.
        Button* japanese = panel->_ListLanguages[3].Get();
        const Vector2 at = japanese->GetObject().GetComponent<RectTransform>()->ScreenRect().Center();
        s.game.World().PressScreen(at);
        s.game.World().ReleaseScreen();
        s.game.World().Step();

        EXPECT_EQ(s.game.World().Prefs().GetString("PlayerLanguage"), "ja");
        EXPECT_EQ(refreshes, 1);
        EXPECT_EQ(s.game.Hud()._Text_Challenge->text, TableText("ja", "Text_label_Challenge"));
        EXPECT_NE(s.game.Hud()._Text_Challenge->text, challengeBefore);
        EXPECT_NE(s.game.Hud()._TextProfitPerSec->text, profitBefore);
        EXPECT_EQ(panel->_LabelLanguage->text, TableText("ja", "Text_label_language"));
        // The disabled button marks the current language, so it moves: Japanese can no longer be
        // picked and English can.
        EXPECT_FALSE(japanese->interactable);
        EXPECT_TRUE(panel->_ListLanguages[1]->interactable);

        // The settings panel was closed; it shows the new language when it opens again.
        s.Tap("Close");
        s.Tap("Settings");
        EXPECT_EQ(s.ui->_LabelSettings->text, TableText("ja", "Text_label_settings"));
        EXPECT_EQ(s.ui->_IconLanguage->sprite, "flag_ja");
    }
    // No language is picked in this second session, yet the first text it shows on the main scene
    // must already be Japanese.
    SettingsGame again(save);
    EXPECT_EQ(PlayerData::DefaultLanguage, "ja");
    EXPECT_EQ(again.game.Hud()._Text_Challenge->text, TableText("ja", "Text_label_Challenge"));
}

TEST(LanguagePanel, AMessageOnScreenFollowsAPick) {
    SettingsGame s;
    ApplicationManager::Instance->AlertNoMorePark();
    const Text* message = s.game.World().GetEngine().FindObjectOfType<UIMessageManager>()->_MessageText.Get();
    EXPECT_EQ(message->text, TableText("en", "Text_description_no_more_park"));
    // Changes the language without the panel and without stepping a frame, so the message that is
    // already up must be rewritten within this call.
    ApplicationLanguage::Instance->ChangeLanguage("ru");
    EXPECT_EQ(message->text, TableText("ru", "Text_description_no_more_park"));
}

}  // namespace
}  // namespace pelorin
