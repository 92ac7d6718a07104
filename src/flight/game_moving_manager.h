#pragma once
// The flight track: markers placed in the scene, one endless path animation per flying plane,
// and the fast mode of the speed-up boost.
#include <any>
#include <vector>

#include "core/event_dispatcher.h"
#include "core/singleton.h"
#include "flight/flying_plane.h"
#include "flight/i_moving.h"
#include "platform/scene_object.h"
#include "platform/tween/tween_handle.h"

namespace pelorin {

class ItemNodeData;

class GameMovingManager : public Singleton<GameMovingManager> {
public:
    static constexpr float SpeedNormal = 1.0f;
    static constexpr float SpeedBoost = 4.5f;

    // Set in the scene.
    std::vector<Ref<SceneObject>> _TransformsPathMoving;  // the markers, in track order
    int _StartIndexPoint = 0;                              // where a launched plane joins

    std::vector<Vector3> _PositionPath;
    // The planes on the track, in the order they joined.
    std::vector<FlyingPlane> _FlyingPlanes;
    float _Speed = SpeedNormal;
    bool _IsSpeedUp = false;
    EventCallback HandleSpeedUp;

    // `time` is the lap in seconds at time scale 1; a negative `indexPoint` joins at a random
    // marker after a random delay.
    void RegisterMoving(IMoving* iMoving, const ItemNodeData* itemNodeData, int indexPoint, float time);
    void UnRegisterMoving(IMoving* iMoving);
    bool IsMovingCars() const { return !_FlyingPlanes.empty(); }
    void OnSpeedUp(bool on);

    void Awake() override;

private:
    void OnSpeedUpEvent(const std::any& param);
    std::vector<FlyingPlane>::iterator Find(const IMoving* iMoving);
};

}  // namespace pelorin
