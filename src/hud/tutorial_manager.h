#pragma once
// The first-run lesson and the timed hints. The lesson greets the player with three cards, then
// a pointing hand shows how to drop a box, merge, send a plane flying and call it back, while
// the HUD (and in some steps the board) is locked to the shown action; its end is saved under
// "TutorialId-1" and starts the banner. With IsAutoTutorials, a hint appears whenever the board
// has not been touched for _TimeForRecallBack seconds.
#include <string>
#include <vector>

#include "core/entry/entry_point.h"
#include "core/ids/tutorial_enums.h"
#include "core/singleton.h"
#include "platform/render/animation_player.h"
#include "platform/scene_object.h"
#include "platform/ui/group_opacity.h"
#include "platform/ui/text.h"

namespace pelorin {

class TutorialManager : public Singleton<TutorialManager> {
public:
    using TutorialId = TutorialEnums::TutorialId;

    // Set in the scene.
    Ref<AnimationPlayer> _AnimationHand;
    std::string _AnimationPress = "Press";
    std::string _AnimationNormal = "Normal";
    Ref<SceneObject> _TransformHand;  // an interface element over the HUD
    bool IsAutoTutorials = false;
    float _TimeForRecallBack = 10;
    Ref<SceneObject> _TransformBoardMessage;
    Ref<GroupOpacity> _PanelMaskMessage;
    Ref<SceneObject> _TransformCars;
    Ref<SceneObject> _TransformMessagePanel;
    Ref<Text> _TextMessageDisplay;

    TutorialId _TutorialId = TutorialId::None;
    bool IsPostCompleted = false;
    bool IsTapAnyWhere = false;
    float _TimeRecall = 0;
    bool _IsShowingMessage = false;

    // What the hand shows, in world positions, for whoever follows it.
    enum class HandMode { Hidden, Press, Normal, Moving };
    HandMode _HandMode = HandMode::Hidden;
    Vector3 _HandStart, _HandEnd;

    // Starts a lesson; nothing when it is the one running. HowToPlayGame runs the first-run
    // lesson; 2 to 5 run that step unlocked, and the running lesson is None again when it ends;
    // None stops pointing. False for an id that is no lesson.
    bool ExecuteTutorial(TutorialId id);
    // The texts as message cards, one after the other; nothing while cards are up.
    void ExecuteMessage(std::vector<std::string> message);
    void PostCompleted(TutorialId id);
    void PostTapAnyWhere();
    void SetStateCompleted(bool state) { IsPostCompleted = state; }

    void SetHandPress(Vector3 position);
    void SetHandNormal(Vector3 position);
    void SetHandMoving(Vector3 start_position, Vector3 end_position);
    void DisableHand();

    void OnCompletedTutorial();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    EntryToken entry_;
    void InstallHooks();
    bool IsDialogOpen() const;
    bool IsPlaneFlying() const;
    void LockUi(bool locked);
    void LockGame(bool locked);
    void PlaceHand(Vector3 world);
    void ShowHand();

    Routine HowToPlayGame();
    Routine RunStep(TutorialId id);  // unlocked; back to None at its end
    Routine StepTouchBox(bool locked);
    Routine StepMerge(bool locked);
    Routine StepEarningCoins(bool locked);
    Routine StepTouchItemBack(bool locked);
    Routine WaitForAction(bool locked);
    Routine _EnumeratorMessage(std::vector<std::string> message);
    Routine HintLoop();

    int uiLocks_ = 0, gameLocks_ = 0;
    RoutineHandle lesson_;
};

}  // namespace pelorin
