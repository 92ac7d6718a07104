/*
 * Wires the speed-up, offline and diamond managers to their panels in code, so a test calls a
 * manager and reads the outcome from a panel field, PlayerData or the store. The constructor fills
 * the tables, then Build() creates the objects; components point at those tables, so a test may
 * change a table after the scene exists. Restart() runs Build() again and replaces the component
 * pointers, while the tables, the scripted video and the recorded posts carry over. A pointer
 * copied from the fixture before a restart must not be used after it.
 */
#pragma once
// A small scene for the boosts: the bus, the application manager (dialog stack, amount texts) and
// the three boost managers with their panels, on the fake clock and the in-memory store, with a
// scripted rewarded video. Restart() rebuilds the scene from what the store holds, as a new start.
#include <gtest/gtest.h>

#include <any>
#include <vector>

#include "boosts/diamond_item_view.h"
#include "boosts/diamond_manager.h"
#include "boosts/offline_manager.h"
#include "boosts/speed_up_manager.h"
#include "boosts/ui_diamond_manager.h"
#include "boosts/ui_offline_manager.h"
#include "boosts/ui_speed_up_hub.h"
#include "boosts/ui_speed_up_manager.h"
#include "boosts/scripted_rewarded_ad.h"
#include "core/action_event_dispatcher.h"
#include "core/entry/action_manager_extension.h"
#include "core/records/diamond_offer_data.h"
#include "core/records/offline_data.h"
#include "core/unit.h"
#include "persistence/player_data.h"
#include "pools_audio/pool_manager.h"
#include "pools_audio/pool_register.h"
#include "shell/application_manager.h"
#include "testkit/test_world.h"

namespace pelorin::testing {

class BoostsFixture {
    TestWorld world_;  // first: it clears the process state the members below set up

public:
    BoostsFixture() {
        // A label's number is one below the unit it is shown for: 600 at unit 1 reads "600K",
        // since unit 0 is plain coins.
        units_._UnitProperties = {{0, "K"}, {1, "M"}, {2, "B"}};
        // First hour, last hour, percent: full pay through hour 1, half from hour 2, and time
        // beyond 8 hours is not paid. The offline tests compute their amounts from these numbers.
        offline_._OfflineProperties = {{0, 1, 100}, {2, 8, 50}};
        offer_.Value = 5;
        Build();
    }

    TestWorld& World() { return world_; }
    Engine& GetEngine() { return world_.GetEngine(); }

    // The scene goes and comes back; the saved values are read again from the store.
    void Restart() {
        for (SceneObject* o : scene_)
            if (o) GetEngine().Destroy(o);
        // Runs one frame between the destruction and the rebuild. The clock moves by that frame
        // too, which a test with an exact wait has to allow for.
        world_.Step();
        // Cleared before loading, so a value that was never saved cannot survive the restart.
        PlayerData::Reset();
        PlayerData::Load();
        Build();
    }

    // The speed-up effects shown so far (taken from their pool and not given back).
    int SpeedUpEffectsShown() {
        int shown = 0;
        // Starting rfind at 0 makes it a prefix test, so a copy whose name carries a suffix still
        // counts. Inactive copies are left out.
        for (const auto& o : world_.GetEngine().Objects())
            if (o->Name().rfind("FxUIDisplaySpeedUp", 0) == 0 && o->ActiveSelf() && !o->IsDestroyed()) ++shown;
        return shown;
    }

    SpeedUpManager& SpeedUp() { return *speedUp; }
    OfflineManager& Offline() { return *offline; }
    DiamondManager& Diamonds() { return *diamonds; }

    std::vector<bool> speedUpPosts;  // the SpeedUp events, in order
    SpeedUpManager* speedUp = nullptr;
    UISpeedUpManager* speedUpUi = nullptr;
    UISpeedUpHub* badge = nullptr;
    OfflineManager* offline = nullptr;
    UIOfflineManager* offlineUi = nullptr;
    DiamondManager* diamonds = nullptr;
    UIDiamondManager* diamondUi = nullptr;
    DiamondItemView* offerView = nullptr;
    ApplicationManager* app = nullptr;
    ScriptedRewardedAd ads;
    OfflineData offline_;
    DiamondOfferData offer_;

private:
    static Text* NewText(const char* name, SceneObject* parent) {
        return &SceneObject::Create(name, parent)->AddComponent<Text>();
    }

    void Build() {
        // After a restart the old entries point at destroyed objects.
        scene_.clear();
        GetEngine().Build([&] {
            SceneObject* bus = SceneObject::Create("Bus");
            bus->AddComponent<ActionEventDispatcher>();
            app = &SceneObject::Create("App")->AddComponent<ApplicationManager>();
            app->_Unit = &units_;
            SceneObject* pools = SceneObject::Create("Pools");
            pools->AddComponent<PoolManager>();
            auto& effects = SceneObject::Create("PoolRegister", pools)->AddComponent<PoolRegister>();
            // The builder is empty because the tests recognise the effect by name alone; that name
            // has to begin with the text SpeedUpEffectsShown() looks for.
            effects.poolData = {{PoolEnums::PoolId::FxUIDisplaySpeedUp, {"FxUIDisplaySpeedUp", [](SceneObject&) {}}, 1, true}};
            scene_ = {bus, &app->GetObject(), pools};

            SceneObject* speedPanel = SceneObject::Create("SpeedUpPanel");
            speedUpUi = &speedPanel->AddComponent<UISpeedUpManager>();
            speedUpUi->_TransformSpeedUpHud = speedPanel;
            speedUpUi->_TextProcessTime = NewText("Time", speedPanel);
            speedUpUi->_ImageProcessTime = &SceneObject::Create("Bar", speedPanel)->AddComponent<Image>();
            // The panels start closed, so a test that finds one open knows that something opened
            // it. The badge is left active.
            speedPanel->SetActive(false);
            speedUp = &SceneObject::Create("SpeedUpManager")->AddComponent<SpeedUpManager>();
            speedUp->_UiSpeedUpManager = speedUpUi;
            SceneObject* hub = SceneObject::Create("Badge");
            SceneObject* icon = SceneObject::Create("Icon", hub);
            SceneObject* time = SceneObject::Create("Time", hub);
            badge = &hub->AddComponent<UISpeedUpHub>();
            badge->_TransformSpeedUpIcon = icon;
            badge->_TransformTimeProcess = time;
            badge->_TextProcessTimeOnHud = NewText("Text", time);

            SceneObject* offlinePanel = SceneObject::Create("OfflinePanel");
            offlineUi = &offlinePanel->AddComponent<UIOfflineManager>();
            offlineUi->_TransformBonusHud = offlinePanel;
            offlineUi->_TextRevenue = NewText("Revenue", offlinePanel);
            offlinePanel->SetActive(false);
            offline = &SceneObject::Create("OfflineManager")->AddComponent<OfflineManager>();
            offline->_UiOfflineManager = offlineUi;
            offline->_OfflineData = &offline_;

            SceneObject* diamondPanel = SceneObject::Create("DiamondPanel");
            diamondUi = &diamondPanel->AddComponent<UIDiamondManager>();
            diamondUi->_TransformHud = diamondPanel;
            diamondUi->_TextNextTimeViewFree = NewText("NextTime", diamondPanel);
            offerView = &SceneObject::Create("Offer", diamondPanel)->AddComponent<DiamondItemView>();
            offerView->_Offer = &offer_;
            diamondUi->_ItemViewFree = offerView;
            diamondPanel->SetActive(false);
            diamonds = &SceneObject::Create("DiamondManager")->AddComponent<DiamondManager>();
            diamonds->_UiDiamondManager = diamondUi;

            // Parents only: the texts, the bar, the icon and the offer view are not listed, so
            // Restart() relies on children going with their parent.
            for (SceneObject* o : {speedPanel, &speedUp->GetObject(), hub, offlinePanel, &offline->GetObject(),
                                   diamondPanel, &diamonds->GetObject()})
                scene_.push_back(o);
        });
        // Registered once the scene is up, because it needs the new manager and the bus, and again
        // after each rebuild. Posts sent during the build come too early to be recorded. A payload
        // that is not a bool would make any_cast throw.
        ActionManagerExtension::RegisterActionEvent(speedUp, ActionEnums::ActionID::SpeedUp,
                                                    EventCallback([this](const std::any& on) {
                                                        speedUpPosts.push_back(std::any_cast<bool>(on));
                                                    }));
    }

    Unit units_;
    std::vector<SceneObject*> scene_;
};

}  // namespace pelorin::testing
