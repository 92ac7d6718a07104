#pragma once
// The small ability icons on the board with their factors (x1.25), the icons of the two timed
// bonuses shown while they run, the glow over the coin counter meanwhile, and the waits that end
// each bonus.
#include <any>
#include <functional>
#include <map>
#include <string>

#include "core/event_dispatcher.h"
#include "core/ids/equipment_enums.h"
#include "core/singleton.h"
#include "platform/ref.h"
#include "platform/routine.h"

namespace pelorin {

class EquipmentIconData;
class SceneObject;
class Text;

class UIEquipmentManager : public Singleton<UIEquipmentManager> {
public:
    const ::pelorin::EquipmentIconData* EquipmentIconData = nullptr;
    // Builds one icon under the grid: the object, its factor text.
    std::function<SceneObject*(SceneObject* parent, const std::string& icon, Text*& text)> _IconTemplate;
    Ref<SceneObject> _EquipmentTransformGrid;
    float _OffSetDistance = 70;
    Ref<SceneObject> FxMultiCoins;  // shown while a timed bonus runs
    std::map<std::string, Ref<SceneObject>> _IconTransform;
    std::map<std::string, Ref<Text>> _IconText;
    EventCallback HandleRefreshUIEquipments;
    EventCallback HandleRefreshUIFlight;
    RoutineHandle _HandleMultiReward;
    RoutineHandle _HandleFlightMultiReward;

    void Init();
    void RefreshStatusEquipments();
    void RefreshStatusFlightEquipments();
    void SetStateEquipmentIcon(EquipmentEnums::AbilityId id, bool state);
    void UpdateStateValueEquipments(const std::string& key);
    void OnRefreshUIEquipment(const std::any& param);
    void OnRefreshUIFlight(const std::any& param);
    void RegisterAction();
    void UnRegisterAction();

    void Start() override;
    void OnDestroy() override;

private:
    static std::string FactorText(EquipmentEnums::AbilityId id);
    Routine EndMultiReward(int seconds);
    Routine EndFlightMultiReward(int seconds);
};

}  // namespace pelorin
