#pragma once
// A small scene for the lucky wheel: the bus, the application manager, the speed-up manager and
// the wheel with its panel, on the fake clock and the in-memory store, with a scripted video and
// the alerts caught. Restart() rebuilds it from what the store holds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boosts/scripted_rewarded_ad.h"
#include "boosts/speed_up_manager.h"
#include "boosts/ui_wheel_lucky.h"
#include "boosts/wheel_lucky_manager.h"
#include "core/action_event_dispatcher.h"
#include "core/entry/game_action_manager_extension.h"
#include "core/entry/message_manager_extension.h"
#include "core/records/wheel_lucky_data.h"
#include "core/unit.h"
#include "persistence/player_data.h"
#include "shell/application_manager.h"
#include "testkit/test_world.h"

namespace pelorin::testing {

class WheelFixture {
    TestWorld world_;

public:
    using Id = RewardEnums::RewardId;

    explicit WheelFixture(std::vector<WheelLuckyData::WheelLuckyProperty> segments = {
                              {Id::X5RewardCoins, 60, 1, "fx_coin_burst"},
                              {Id::Diamonds, 5, 1, "icon_diamond"},
                              {Id::SpeedUp, 120, 1, "icon_speedup"},
                              {Id::Diamonds, 15, 1, "icon_diamond"}}) {
        units_._UnitProperties = {{0, "K"}, {1, "M"}};
        data_._WheelLuckyProperties = std::move(segments);
        messages_ = MessageManagerExtension::Entry::Install(
            {.ShowMessage = [this](const std::string& text) { messages.push_back(text); }});
        coins_ = GameActionManagerExtension::Entry::Install(
            {.SetMultiRewardCoins = [this](int seconds) { multiRewardSeconds += seconds; }});
        Build();
    }

    TestWorld& World() { return world_; }

    void Restart() {
        for (SceneObject* o : scene_)
            if (o) world_.GetEngine().Destroy(o);
        world_.Step();
        PlayerData::Reset();
        PlayerData::Load();
        Build();
    }

    // A spin through the panel's button and a video watched to the end.
    void SpinWithVideo() {
        ui->DoSpin();
        ads.Complete();
    }
    // Frames until the wheel stops and the reward view may be tapped (or the limit).
    void RunUntilTappable(int limit = 2000) {
        for (int i = 0; i < limit && !wheel->IsReadyToGetReward; ++i) world_.Step();
    }

    WheelLuckyManager* wheel = nullptr;
    UIWheelLucky* ui = nullptr;
    SpeedUpManager* speedUp = nullptr;
    ScriptedRewardedAd ads;
    WheelLuckyData data_;
    std::vector<std::string> messages;
    int multiRewardSeconds = 0;

private:
    void Build() {
        scene_.clear();
        world_.GetEngine().Build([&] {
            SceneObject* bus = SceneObject::Create("Bus");
            bus->AddComponent<ActionEventDispatcher>();
            auto* app = &SceneObject::Create("App")->AddComponent<ApplicationManager>();
            app->_Unit = &units_;
            speedUp = &SceneObject::Create("SpeedUpManager")->AddComponent<SpeedUpManager>();
            SceneObject* panel = SceneObject::Create("WheelPanel");
            ui = &panel->AddComponent<UIWheelLucky>();
            ui->_TransformWheelLuckyHud = panel;
            ui->_TextNumberSpin = &SceneObject::Create("Spins", panel)->AddComponent<Text>();
            ui->_TextNextTime = &SceneObject::Create("NextTime", panel)->AddComponent<Text>();
            SceneObject* reward = SceneObject::Create("Reward", panel);
            ui->_SpriteReward = &SceneObject::Create("Prize", reward)->AddComponent<Image>();
            ui->_TransformReward = reward;
            reward->SetActive(false);
            panel->SetActive(false);
            wheel = &SceneObject::Create("WheelLuckyManager")->AddComponent<WheelLuckyManager>();
            wheel->_UiWheelLucky = ui;
            wheel->_WheelLuckyData = &data_;
            wheel->_MaxPartItem = data_.GetSize();
            wheel->_SpeedRotation = 30;
            scene_ = {bus, &app->GetObject(), &speedUp->GetObject(), panel, &wheel->GetObject()};
        });
        world_.Step();
    }

    Unit units_;
    std::vector<SceneObject*> scene_;
    EntryToken messages_, coins_;
};

}  // namespace pelorin::testing
