/*
 * Gives each registered plane an endless path tween and steers its pace through that tween's time
 * scale, which a second tween ramps up from 0 or between normal and boost. Awake reads the markers
 * into _PositionPath and takes over the boost state, so planes must register after it. Each
 * completed loop pays through EarningManager. The handles of both tweens stay in _FlyingPlanes,
 * where OnSpeedUp and UnRegisterMoving find them again.
 */
#include "flight/game_moving_manager.h"

#include <algorithm>

#include "core/records/item_node_data.h"
#include "core/entry/speed_up_manager_extension.h"
#include "core/entry/action_manager_extension.h"
#include "core/contains.h"
#include "core/durations.h"
#include "flight/earning_manager.h"
#include "platform/engine.h"
#include "platform/transform.h"
#include "platform/tween/tween.h"

namespace pelorin {

namespace {
constexpr int PathSubdivisions = 20;
constexpr float ScaleOnJoin = 1.3f;
constexpr float MaxJoinDelay = 0.5f;
}  // namespace

void GameMovingManager::Awake() {
    Singleton::Awake();
    // The points are copied once, skipping markers that are gone, so moving a marker later does
    // not change the track.
    _PositionPath.clear();
    for (const Ref<SceneObject>& marker : _TransformsPathMoving)
        if (SceneObject* m = marker.Get()) _PositionPath.push_back(m->GetTransform().Position());
    Contains::StartIndexPoint = _StartIndexPoint;
    HandleSpeedUp = EventCallback::Bind<&GameMovingManager::OnSpeedUpEvent>(this);
    ActionManagerExtension::RegisterActionEvent(this, ActionEnums::ActionID::SpeedUp, HandleSpeedUp);
    _Speed = SpeedNormal;
    // Applies a boost that is already running; planes registered later read the _Speed and
    // _IsSpeedUp set here.
    OnSpeedUp(SpeedUpManagerExtension::IsEnableSpeedUp());
}

void GameMovingManager::OnSpeedUpEvent(const std::any& param) {
    // The pointer form of any_cast gives null for another type, so such an event is ignored
    // instead of throwing.
    if (const bool* on = std::any_cast<bool>(&param)) OnSpeedUp(*on);
}

std::vector<FlyingPlane>::iterator GameMovingManager::Find(const IMoving* iMoving) {
    return std::find_if(_FlyingPlanes.begin(), _FlyingPlanes.end(),
                        [iMoving](const FlyingPlane& plane) { return plane.moving == iMoving; });
}

void GameMovingManager::RegisterMoving(IMoving* iMoving, const ItemNodeData* itemNodeData,
                                       int indexPoint, float time) {
    // A second entry for the same flyer would run two laps on one node and pay for both.
    if (!iMoving || Find(iMoving) != _FlyingPlanes.end()) return;
    // An index, unlike a reference, survives a reallocation of the vector.
    std::size_t index = _FlyingPlanes.size();
    _FlyingPlanes.push_back(FlyingPlane::Of(iMoving));

    Transform& node = iMoving->GetTransform();
    TweenHandle lap;
    if (!_PositionPath.empty()) {
        node.SetPosition(_PositionPath[0]);
        PathOptions options;
        options.closed = true;
        options.subdivisions = PathSubdivisions;
        options.orientToPath = true;
        lap = Tween::Path(node, _PositionPath, time, options).SetEase(Ease::Linear).SetLoops(-1);
        // The lambda keeps the raw record pointer, so the record must outlive the lap.
        lap.OnLoop([itemNodeData] {
            if (!itemNodeData) return;
            if (EarningManager* earning = EarningManager::InstanceAwake()) earning->PayLap(*itemNodeData);
        });
    }

    // Starts at 1.3 and settles to 1; OutBack dips slightly below 1 on the way.
    node.SetLocalScale(Vector3::One() * ScaleOnJoin);
    Tween::Scale(node, 1.0f, Durations::DurationTimeScale).SetEase(Ease::OutBack);

    // Stopped first, so that the ramp below starts from 0.
    lap.SetTimeScale(0);
    TweenHandle accelerate;
    if (indexPoint >= 0) {
        accelerate = Tween::TimeScale(lap, _Speed, Durations::DurationTimeScale).SetEase(Ease::Linear);
        lap.GoToWaypoint(indexPoint);
    } else {
        Random& random = Engine::Current().GetServices().random;
        int count = static_cast<int>(_PositionPath.size());
        lap.GoToWaypoint(count > 0 ? random.Range(0, count) : 0);
        // The plane waits at its marker with its lap stopped, then accelerates in: the wait is
        // in real seconds, which a delay on the stopped lap's own clock would not be. The speed
        // is the one of the moment the wait ends, so a boost switched meanwhile is not undone.
        auto speed = [track = Ref<GameMovingManager>(this)] {
            const GameMovingManager* t = track.Get();
            return t ? t->_Speed : SpeedNormal;
        };
        accelerate = Tween::TimeScale(lap, speed, Durations::DurationTimeScale)
                         .SetEase(Ease::Linear)
                         .SetDelay(random.Range(0.0f, MaxJoinDelay));
    }
    _FlyingPlanes[index].lap = lap;
    _FlyingPlanes[index].ramp = accelerate;

    if (_IsSpeedUp)
        iMoving->EnableFx();
    else
        iMoving->DisableFx();
}

void GameMovingManager::UnRegisterMoving(IMoving* iMoving) {
    auto plane = Find(iMoving);
    if (plane == _FlyingPlanes.end()) return;
    // Read before the erase, which invalidates the iterator; a flyer already destroyed must not be
    // called.
    bool alive = plane->IsAlive();
    plane->lap.Kill(false);
    _FlyingPlanes.erase(plane);
    if (alive) iMoving->DisableFx();
}

void GameMovingManager::OnSpeedUp(bool on) {
    // At a time scale of 4.5, a 9 second lap takes 2 seconds.
    _Speed = on ? SpeedBoost : SpeedNormal;
    for (const FlyingPlane& plane : _FlyingPlanes) {
        if (!plane.IsAlive()) continue;
        if (on)
            plane.moving->EnableFx();
        else
            plane.moving->DisableFx();
    }
    _IsSpeedUp = on;
    for (FlyingPlane& plane : _FlyingPlanes) {
        // A plane still waiting to join keeps its wait; its ramp reads the new speed when it ends.
        if (plane.ramp.IsDelayed()) continue;
        // The latest switch wins over a join or a switch still ramping.
        plane.ramp.Kill();
        plane.ramp = Tween::TimeScale(plane.lap, _Speed, Durations::DurationTimeScale);
    }
}

}  // namespace pelorin
