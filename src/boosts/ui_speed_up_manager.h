#pragma once
// The speed-up panel: the stock as a bar and a countdown, the free (video) and diamond offers,
// and the two lists of badge listeners that follow the boost.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace pelorin {

class UISpeedUpManager : public Component {
public:
    using StateListener = std::shared_ptr<std::function<void(bool)>>;
    using TimeListener = std::shared_ptr<std::function<void(const std::string&)>>;

    // Set in the scene; any may be missing.
    Ref<SceneObject> _TransformSpeedUpHud;  // panel root
    Ref<Text> _TextFree;
    Ref<Text> _TextDiamonds;
    Ref<Text> _TextDescription;
    Ref<Image> _ImageProcessTime;  // filled bar
    Ref<Text> _TextProcessTime;
    Ref<Text> _DescriptionAddSeconds;
    Ref<Text> _LabelSpeedUp;
    Ref<Text> _LabelFree;
    Ref<Text> _DescriptionSpeedIn;
    Ref<Text> _LabelWatchAds;
    // The two offers; dimmed while the stock is full, since a grant would add nothing.
    Ref<Button> _ButtonFree;
    Ref<Button> _ButtonDiamonds;
    bool IsEnable = false;

    std::vector<StateListener> HandleStateSpeedUpHub;
    std::vector<TimeListener> HandleStateSpeedUpTime;

    void Init();
    void EnableHub();
    void DisableHub();
    // Bar, countdown and badge texts from the stock.
    void UpdateTimeProcess();
    void EnableTimeProcess();
    void DisableTimeProcess();
    void RefreshLanguage();

    // Buttons.
    void Close();
    void FreeSpeedUp();
    void BuySpeedUpDiamonds();

private:
    void RefreshOffers();
};

}  // namespace pelorin
