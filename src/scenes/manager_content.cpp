/*
 * Creates the main scene's managers, each on an object of its own, and hands them what they need
 * through their fields. Build goes from the event dispatchers to the message box; BuildMessageBox
 * makes the box's interface first, because MessageManager is given a pointer to it at the end.
 */
#include "scenes/manager_content.h"

#include "core/action_event_dispatcher.h"
#include "core/mission_event_dispatcher.h"
#include "core/time_manager.h"
#include "hud/message_manager.h"
#include "hud/ui_message_manager.h"
#include "localization/application_language.h"
#include "shell/application_manager.h"
#include "platform/scene_object.h"
#include "platform/ui/canvas.h"
#include "scenes/scene_factory.h"

namespace pelorin {

void ManagerContent::Build(const GameCatalogue::Tables& tables) {
    SceneObject::Create("ActionEventDispatcher")->AddComponent<ActionEventDispatcher>();
    SceneObject::Create("MissionEventDispatcher")->AddComponent<MissionEventDispatcher>();

    auto& app = SceneObject::Create("ApplicationManager")->AddComponent<ApplicationManager>();
    // The tables are set once AddComponent has returned, so nothing the manager does while it is
    // being added can count on them.
    app._LevelData = tables.levels;
    app._ItemNodeGroupData = tables.planes;
    app._Unit = tables.units;
    app._RandomReward = tables.rewardBoxes;
    app._RandomTouchBox = tables.touchBoxes;
    app._RewardIcon = tables.rewardIcons;

    SceneObject::Create("ApplicationLanguage")->AddComponent<ApplicationLanguage>();
    SceneObject::Create("TimeManager")->AddComponent<TimeManager>();
    BuildMessageBox();
}

void ManagerContent::BuildMessageBox() {
    SceneObject* canvasObject = SceneObject::Create("MessageCanvas");
    // Above the mission and settings canvases at 10 and the language canvas at 11, so a message
    // shows over an open panel, and below the loading panel at 100.
    canvasObject->AddComponent<Canvas>().sortingOrder = 20;
    auto& ui = canvasObject->AddComponent<UIMessageManager>();
    // Above the board's middle; it shows for about a second and takes no touches. The box takes
    // the size of each message it shows.
    SceneObject* box = SceneFactory::Element("MessageBox", canvasObject, {0.5f, 0.5f}, {0, 90}, {560, 150});
    SceneFactory::Picture(*box, "panel_bg");
    SceneObject* text = SceneFactory::Element("Message", box, {0.5f, 0.5f}, {0, 0}, {500, 110});
    ui._MessageText = &SceneFactory::Label(*text, "", 30, {0.2f, 0.25f, 0.4f, 1});
    ui._TransformBonusHud = box;
    // Only the box is hidden; UIMessageManager sits on the canvas, which stays active.
    box->SetActive(false);

    SceneObject::Create("MessageManager")->AddComponent<MessageManager>()._UiMessageManager = &ui;
}

}  // namespace pelorin
