/*
 * Turns rewards into saved player state and into icons that fly across the board. SetExp adds
 * experience and calls LevelUp, which saves the new level and then refreshes the HUD, the level
 * parameters and the board before the banner shows what grew. Coins and diamonds share Fly, which
 * takes their timing, sound and arrival order from a Flight. The two bonus methods update a timed
 * bonus first and then post an event, so listeners read the new values.
 */
#include "hud/game_action_manager.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "core/entry/ctavrik_trace_extension.h"
#include "board/game_manager.h"
#include "core/entry/action_manager_extension.h"
#include "core/contains.h"
#include "core/game_config.h"
#include "core/ids/equipment_enums.h"
#include "core/entry/equipment_manager_extension.h"
#include "core/entry/game_action_manager_extension.h"
#include "economy/coin_bonus_window.h"
#include "hud/level_up_banner.h"
#include "hud/ui_game_manager.h"
#include "shell/application_manager.h"
#include "persistence/helper.h"
#include "persistence/player_data.h"
#include "platform/engine.h"
#include "platform/tween/tween.h"
#include "pools_audio/pool_extension.h"
#include "pools_audio/sound_manager_extension.h"

namespace pelorin {

namespace {

using PoolId = PoolEnums::PoolId;

// After the start delay an icon grows, waits and moves. The tenth diamond starts at 9 * 0.2 / 3 =
// 0.6 s and arrives 0.2 + 0.2 + 1.0 s later, at 2.0 s; a tenth coin arrives at 1.3 s.
constexpr GameActionManager::Flight DiamondFlight{PoolId::FxItem_Diamond, AudioEnums::SoundId::Diamonds, false,
                                                  0.2f, 0.2f / 3, 0.2f, 1.0f};
// Coins grow in and fly faster, start as far apart as the diamonds, and shake the board's coin
// counter.
constexpr GameActionManager::Flight CoinFlight{PoolId::FxItem_Coins, AudioEnums::SoundId::Coins, true,
                                               0.1f, 0.2f / 3, 0.1f, 0.5f};

}  // namespace

void GameActionManager::Awake() {
    Singleton::Awake();
    // Only the instance that holds the singleton installs the entry, so a duplicate does not take
    // it over.
    if (Instance.Get() == this)
        entry_ = GameActionManagerExtension::Entry::Install({.SetMultiRewardCoins = [this](int time) { SetMultiRewardCoins(time); }});
}

// Adds experience and raises at most one level per call. With 100 needed, 80 held and 50 gained,
// the level rises and 30 remain; a gain of 250 also raises one level and leaves 230. At the top
// level the gain is dropped.
void GameActionManager::SetExp(int exp) {
    if (PlayerData::Level >= GameConfig::_MaxLevel) return;
    // A new level and the experience left over are one state.
    auto together = PlayerData::Together();
    // Summed wide: a large gain on a large pool must not wrap around.
    std::int64_t total = std::int64_t{PlayerData::Exp} + exp;
    bool levelUp = total >= Contains::ExpNeedReach;
    // The threshold is subtracted before LevelUp, which reloads the level parameters, so the test
    // and the subtraction use the same value.
    if (levelUp) total -= Contains::ExpNeedReach;
    // A negative gain cannot take the pool below 0, and a sum beyond the int range stops at its
    // maximum.
    PlayerData::Exp = static_cast<int>(std::clamp<std::int64_t>(total, 0, std::numeric_limits<int>::max()));
    if (levelUp) LevelUp();
    PlayerData::SaveExp();
    if (UIGameManager* hud = UIGameManager::InstanceAwake()) hud->UpdateTextExp();
}

void GameActionManager::LevelUp() {
    PlayerData::Level =
        static_cast<int>(std::clamp<std::int64_t>(std::int64_t{PlayerData::Level} + 1, 0, GameConfig::_MaxLevel));
    PlayerData::SaveLevel();
    CtavrikTraceExtension::RecordEvent("PlayerLv" + std::to_string(PlayerData::Level), 1, true);
    if (UIGameManager* hud = UIGameManager::InstanceAwake()) hud->UpdateTextLevel();
    // The parameters of the new level are loaded before the board is refreshed, so the board calls
    // below run with them in place.
    if (ApplicationManager* app = ApplicationManager::InstanceAwake()) app->LoadLevelParameter();
    if (GameManager* board = GameManager::InstanceAwake()) {
        // The sizes are copied before the board calls, since the banner needs the old and new
        // numbers side by side.
        const int cells = board->_MaxNodeActive, slots = board->_MaxBaseActive;
        board->InstanceBaseActive();
        board->InstanceBase();
        board->UpdateBaseActiveForEarning();
        board->UpdateFreeList();
        if (LevelUpBanner* banner = LevelUpBanner::Instance.Get())
            banner->Show(PlayerData::Level, cells, board->_MaxNodeActive, slots, board->_MaxBaseActive);
    }
}

void GameActionManager::InstanceFxFireWork(Vector3 position) {
    SceneObject* firework = PoolExtension::GetPool(PoolId::FxExplose_Firework, false);
    if (!firework) return;
    // The position is set while the object is still inactive, so the firework does not show at the
    // place of its last use.
    firework->GetTransform().SetPosition(position);
    firework->SetActive(true);
}

void GameActionManager::InstanceFxDiamonds(Vector3 startPosition, Vector3 endPosition, int quantity,
                                           std::function<void()> OnCompleted) {
    // At most ten diamonds fly, however large the reward. A quantity of 0 or less flies nothing,
    // and OnCompleted is then not called.
    Fly(DiamondFlight, startPosition, endPosition, std::clamp(quantity, 0, MaxFlyingDiamonds), std::move(OnCompleted));
}

void GameActionManager::InstanceFxCoins(Vector3 startPosition, Vector3 endPosition, int quantity,
                                        std::function<void()> OnCompleted) {
    // Unlike diamonds, the coin count is not capped here: the caller's quantity is the number of
    // icons.
    Fly(CoinFlight, startPosition, endPosition, quantity, std::move(OnCompleted));
}

void GameActionManager::Fly(const Flight& flight, Vector3 startPosition, Vector3 endPosition, int n,
                            std::function<void()> OnCompleted) {
    Random& random = Engine::Current().GetServices().random;
    // The icons outlive this call and may outlive the manager, so the callbacks look it up through
    // the Ref instead of using `this`.
    Ref<GameActionManager> manager(this);
    for (int i = 0; i < n; ++i) {
        SceneObject* icon = PoolExtension::GetPool(flight.pool, true);
        if (!icon) continue;
        float a = random.Range(-Scatter, Scatter);
        float b = random.Range(-Scatter, Scatter);
        Transform& node = icon->GetTransform();
        node.SetPosition({startPosition.x + a, startPosition.y + b, 0});
        node.SetLocalScale(Vector3::Zero());
        // All icons of a flight share the same durations and start one after another, so the one
        // started last also arrives last.
        bool last = i == n - 1;
        // `flight` is captured by reference and used long after Fly returns, so it must be a
        // constant with static lifetime, as the two above are.
        auto arrive = [&flight, manager, last, OnCompleted](SceneObject& arrived) {
            PoolExtension::SetPool(flight.pool, &arrived);
            if (GameActionManager* m = manager.Get()) m->InstanceFxFireWork(arrived.GetTransform().Position());
            // Coins run the completion before the shake and the sound; diamonds play the sound
            // first.
            if (flight.shakeCoins) {
                if (last && OnCompleted) OnCompleted();
                if (GameManager* board = GameManager::InstanceAwake()) board->ShakeCoins();
                SoundManagerExtension::PlayAudioSound(manager.Get(), flight.sound);
            } else {
                SoundManagerExtension::PlayAudioSound(manager.Get(), flight.sound);
                if (last && OnCompleted) OnCompleted();
            }
        };
        // The move is created only when the growth has finished, so its delay counts from that
        // point and not from the launch.
        Tween::Scale(node, 1.0f, flight.scaleTime)
            .SetEase(Ease::InBack)
            .SetDelay(i * flight.startStep)
            .OnComplete(icon, [&flight, endPosition, arrive](SceneObject& o) {
                Tween::Move(o.GetTransform(), endPosition, flight.moveTime)
                    .SetDelay(flight.moveDelay)
                    .SetEase(Ease::InBack)
                    .OnComplete(&o, arrive);
            });
    }
}

void GameActionManager::SetMultiRewardCoins(int time) {
    CoinBonusWindow::Grant(time);
    ActionManagerExtension::PostActionEvent(
        this, ActionEnums::ActionID::RefreshUIEquipments,
        std::string(EquipmentEnums::GetKey(EquipmentEnums::AbilityId::MultiRewardCoins)));
}

// Restarts the clock of the flight bonus. The length is not a parameter: it is whatever
// TotalTimeFlightMultiRewardCoins already holds, limited to the allowed range, and a length of 0
// switches the bonus off.
void GameActionManager::SetDoubleMultiRewardCoins() {
    auto together = PlayerData::Together();
    PlayerData::_LastTimeFlightMultiRewardCoins = Helper::GetUtcTimeString();
    PlayerData::SaveLastTimeFlightMultiRewardCoins();
    // The flight window is held to the coin bonus's 120 seconds as well.
    PlayerData::TotalTimeFlightMultiRewardCoins =
        std::clamp(PlayerData::TotalTimeFlightMultiRewardCoins, 0, GameConfig::MaxTimeMultiRewardCoins);
    PlayerData::SaveTotalTimeFlightMultiRewardCoins();
    // The shared value is the extra fraction: the double bonus adds one.
    Contains::FlightMultiRewardCoins =
        PlayerData::TotalTimeFlightMultiRewardCoins >= 1 ? CoinBonusWindow::ExtraOf(2.0f) : 0.0f;
    ActionManagerExtension::PostActionEvent(
        this, ActionEnums::ActionID::RefreshUIFlight,
        std::string(EquipmentEnums::GetKey(EquipmentEnums::AbilityId::FlightMultiRewardCoins)));
}

}  // namespace pelorin
