/*
 * Builds a small running game for mission tests, where events posted through the bus reach a real
 * manager and its results land in PlayerData and the preferences. SetUp prepares the buses and
 * default lists but no manager. A test may edit the lists or the stored values first, then calls
 * Start, which copies the lists in and lets the manager start. Calling Start again imitates a
 * restart, as the store is kept.
 */
#pragma once
// A scene with the two buses and a mission manager holding lists written in the test; the fake
// clock's day starts at 2026-01-01 00:00 UTC.
#include <memory>

#include "core/action_event_dispatcher.h"
#include "core/entry/mission_manager_extension.h"
#include "core/mission_event_dispatcher.h"
#include "missions/mission_manager.h"
#include "persistence/player_data.h"
#include "testkit/test_world.h"

namespace pelorin::testing {

inline MissionData::MissionProperty Stage(int level, int unlock, int quantity, int planeLevel,
                                          std::vector<MissionData::MissionReward> rewards) {
    return {level, unlock, quantity, planeLevel, std::move(rewards)};
}

inline MissionData Mission(MissionEnums::MissionId id, std::vector<MissionData::MissionProperty> stages) {
    MissionData m;
    m._MissionId = id;
    m._MissionProperties = std::move(stages);
    return m;
}

class MissionFixture : public ::testing::Test {
protected:
    using MissionId = MissionEnums::MissionId;
    using RewardId = RewardEnums::RewardId;

    void SetUp() override {
        // PlayerData is static and would otherwise carry diamonds and levels from one test into
        // the next.
        PlayerData::Reset();
        Engine& engine = world.GetEngine();
        engine.CreateObject("ActionEventDispatcher")->AddComponent<ActionEventDispatcher>();
        engine.CreateObject("MissionEventDispatcher")->AddComponent<MissionEventDispatcher>();
        daily = {Mission(MissionId::Merge, {Stage(0, 1, 3, 0, {{RewardId::Diamonds, 4}}),
                                           Stage(1, 1, 5, 0, {{RewardId::Diamonds, 6}})})};
        // The second normal mission opens at player level 2, so at level 1 its merges do not count
        // although the daily merge mission counts them.
        normal = {Mission(MissionId::GetBonus, {Stage(0, 1, 2, 0, {{RewardId::SpeedUp, 150}}),
                                               Stage(1, 3, 4, 0, {{RewardId::Diamonds, 9}})}),
                  Mission(MissionId::Merge, {Stage(0, 2, 1, 0, {{RewardId::Diamonds, 1}})})};
    }

    // A fresh manager, as after a restart: it reads the store when it starts.
    MissionManager& Start() {
        // The old manager is destroyed and a frame stepped before its successor exists, so two
        // managers never count the same event.
        if (SceneObject* old = manager ? &manager->GetObject() : nullptr) {
            world.GetEngine().Destroy(old);
            world.Step();
        }
        manager = &world.GetEngine().CreateObject("MissionManager")->AddComponent<MissionManager>();
        // The lists must be in place before the step below, in which the manager starts and
        // matches them with the stored progress.
        manager->DailyQuest = daily;
        manager->MissionData = normal;
        world.Step();
        return *manager;
    }

    void Post(MissionId id, int times = 1) {
        for (int i = 0; i < times; ++i) MissionManagerExtension::PostActionEvent(nullptr, id);
    }

    TestWorld world;
    std::vector<MissionData> daily, normal;
    MissionManager* manager = nullptr;
};

}  // namespace pelorin::testing
