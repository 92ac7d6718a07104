/*
 * Runs lessons as coroutines that point a hand at the board or the HUD and wait for the player.
 * ExecuteTutorial starts a lesson and HintLoop starts hints after a quiet spell; both use the same
 * step routines, and _TutorialId tells which lesson is running, None meaning that a hint may
 * start. A step waits until no dialog is open, asks the board or the HUD for positions, places the
 * hand, then waits for IsPostCompleted or IsTapAnyWhere, which calls from outside set. Locks are
 * counted so that OnDestroy can release those still held.
 */
#include "hud/tutorial_manager.h"

#include <array>

#include "board/game_manager.h"
#include "core/entry/action_manager_extension.h"
#include "core/entry/ad_manager_extension.h"
#include "core/vector.h"
#include "flight/game_moving_manager.h"
#include "hud/ui_game_manager.h"
#include "localization/application_language.h"
#include "persistence/player_data.h"
#include "persistence/tutorial_manager_extension.h"
#include "platform/camera.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "shell/application_manager.h"

namespace pelorin {

namespace {

using ActionID = ActionEnums::ActionID;

// The lessons HintLoop draws from. Its random range ends at 3, which has to follow the size of
// this array.
constexpr std::array<TutorialEnums::TutorialId, 3> Hints{
    TutorialEnums::TutorialId::HowToTouchBox, TutorialEnums::TutorialId::HowToMerge,
    TutorialEnums::TutorialId::HowToEarningCoins};

// Vector3Null stands for "no such plane" in the board's answers; a step that gets it ends before
// it locks the HUD or shows the hand.
bool IsNoPosition(Vector3 p) { return p == Vector::Vector3Null; }

void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (SceneObject* o = object.Get(); o && o->ActiveSelf() != shown) o->SetActive(shown);
}

}  // namespace

void TutorialManager::Awake() {
    Singleton::Awake();
    if (Instance.Get() == this) InstallHooks();
}

// The one place the tutorial's entry points are installed.
void TutorialManager::InstallHooks() {
    // The hooks hold a Ref and look the manager up at each call, so a call that comes after it is
    // gone does nothing instead of using a dangling pointer.
    Ref<TutorialManager> self(this);
    entry_ = TutorialManagerExtension::Entry::Install({
        .ExecuteTutorial = [self](TutorialId id) { if (TutorialManager* t = self.Get()) t->ExecuteTutorial(id); },
        .PostCompletedTutorial = [self](TutorialId id) { if (TutorialManager* t = self.Get()) t->PostCompleted(id); },
        .PostTapAnyWhere = [self] { if (TutorialManager* t = self.Get()) t->PostTapAnyWhere(); },
        .SetStateCompleted = [self](bool state) { if (TutorialManager* t = self.Get()) t->SetStateCompleted(state); },
    });
}

void TutorialManager::Start() {
    DisableHand();
    SetShown(_TransformBoardMessage, false);
    // The hint loop is started nowhere else, so setting IsAutoTutorials after Start has no effect.
    if (IsAutoTutorials) StartRoutine(HintLoop());
}

void TutorialManager::OnDestroy() {
    // HintLoop reads this flag on each pass and ends when it is false.
    IsAutoTutorials = false;
    if (Instance.Get() == this) {
        entry_.Reset();
        // A lesson cut short must not leave the HUD or the board locked behind it.
        while (uiLocks_ > 0) LockUi(false);
        while (gameLocks_ > 0) LockGame(false);
    }
    Singleton::OnDestroy();
}

// ---- Entry points ----------------------------------------------------------------------------

bool TutorialManager::ExecuteTutorial(TutorialId id) {
    int value = static_cast<int>(id);
    if (value < 0 || value >= TutorialEnums::GetSizeTutorial()) return false;
    // Asking again for the running lesson leaves it at its present step.
    if (id == _TutorialId) return true;
    _TutorialId = id;
    // The old routine has to stop first, or two lessons would move the same hand and wait on the
    // same flags.
    if (lesson_.IsValid()) StopRoutine(lesson_);
    lesson_ = {};
    switch (id) {
        case TutorialId::HowToPlayGame:
            lesson_ = StartRoutine(HowToPlayGame());
            break;
        case TutorialId::HowToTouchBox:
        case TutorialId::HowToMerge:
        case TutorialId::HowToEarningCoins:
        case TutorialId::HowToTouchItemBack:
            lesson_ = StartRoutine(RunStep(id));
            break;
        default:
            _TutorialId = TutorialId::None;
            DisableHand();
            break;
    }
    return true;
}

void TutorialManager::PostCompleted(TutorialId id) {
    // Reports for another lesson are ignored. During the first-run lesson the id stays
    // HowToPlayGame through all its steps, so actions must be reported under that id, not under
    // the id of the single step.
    if (id == _TutorialId) IsPostCompleted = true;
}

void TutorialManager::PostTapAnyWhere() {
    // A touch does two things: it starts the quiet time before the next hint anew, and it releases
    // a message card or an unlocked step that is waiting.
    _TimeRecall = 0;
    IsTapAnyWhere = true;
}

void TutorialManager::OnCompletedTutorial() {
    // The id is the key of the saved entry, so it must be saved before it is set to None.
    PlayerData::SaveTutorial(static_cast<int>(_TutorialId), true);
    _TutorialId = TutorialId::None;
}

void TutorialManager::ExecuteMessage(std::vector<std::string> message) {
    if (_IsShowingMessage) return;
    // The routine takes the vector by value and so owns the texts for as long as the cards run,
    // after the caller has returned.
    StartRoutine(_EnumeratorMessage(std::move(message)));
}

// ---- Helpers ---------------------------------------------------------------------------------

bool TutorialManager::IsDialogOpen() const {
    const ApplicationManager* app = ApplicationManager::Instance.Get();
    // Without an ApplicationManager no dialog counts as open, so the steps do not wait forever.
    return app && app->IsDialogEnable;
}

bool TutorialManager::IsPlaneFlying() const {
    const GameMovingManager* track = GameMovingManager::InstanceAwake();
    return track && track->IsMovingCars();
}

void TutorialManager::LockUi(bool locked) {
    // The count only serves OnDestroy. Listeners get a plain bool, true meaning that interaction
    // is allowed, so the latest post decides whatever the count is; each lock needs its own
    // unlock.
    uiLocks_ += locked ? 1 : -1;
    ActionManagerExtension::PostActionEvent(this, ActionID::SetStateInteractUI, !locked);
}

void TutorialManager::LockGame(bool locked) {
    gameLocks_ += locked ? 1 : -1;
    ActionManagerExtension::PostActionEvent(this, ActionID::SetStateInteractGame, !locked);
}

// ---- The hand --------------------------------------------------------------------------------

void TutorialManager::PlaceHand(Vector3 world) {
    SceneObject* hand = _TransformHand.Get();
    const Camera* camera = Camera::Main();
    const Canvas* canvas = hand ? hand->GetComponentInParent<Canvas>() : nullptr;
    if (!hand || !camera || !canvas) return;
    Vector3 screen = camera->WorldToScreenPoint(world);
    Vector2 centre = RectTransform::FrameOf(canvas->GetObject()).ScreenRect().Center();
    float scale = canvas->ScaleFactor();
    // Guards the divisions by scale below.
    if (scale <= 0) return;
    RectTransform& rect = RectTransform::Of(*hand);
    // Turns screen pixels into canvas units measured from the canvas centre. With centre x 500 and
    // scale 2, a point at screen x 700 gives (700 - 500) / 2 = 100.
    rect.SetAnchoredPosition({(screen.x - centre.x) / scale, (screen.y - centre.y) / scale});
    // Near an edge (the get-reward bar lies at the bottom) the hand moves in so it stays whole.
    Rect on = rect.ScreenRect();
    Rect all = RectTransform::FrameOf(canvas->GetObject()).ScreenRect();
    // The shift is in pixels and is divided by the scale when applied: a hand that sticks out 30
    // pixels on the left gets shift.x = 30, which is 15 units at scale 2. If it sticks out on both
    // sides, the right or top edge wins, as it is tested later.
    Vector2 shift{0, 0};
    if (on.x < all.x) shift.x = all.x - on.x;
    if (on.x + on.width > all.x + all.width) shift.x = all.x + all.width - on.x - on.width;
    if (on.y < all.y) shift.y = all.y - on.y;
    if (on.y + on.height > all.y + all.height) shift.y = all.y + all.height - on.y - on.height;
    rect.SetAnchoredPosition(rect.AnchoredPosition() + shift * (1.0f / scale));
}

void TutorialManager::ShowHand() {
    SetShown(_TransformHand, true);
    // Ends an endless slide left from SetHandMoving, which would otherwise drag the hand away from
    // its new place.
    if (SceneObject* hand = _TransformHand.Get()) Tween::Kill(hand->GetTransform());
}

void TutorialManager::SetHandPress(Vector3 position) {
    ShowHand();
    PlaceHand(position);
    _HandMode = HandMode::Press;
    _HandStart = _HandEnd = position;
    if (AnimationPlayer* a = _AnimationHand.Get()) a->Play(_AnimationPress);
}

void TutorialManager::SetHandNormal(Vector3 position) {
    ShowHand();
    PlaceHand(position);
    _HandMode = HandMode::Normal;
    _HandStart = _HandEnd = position;
    if (AnimationPlayer* a = _AnimationHand.Get()) a->Play(_AnimationNormal);
}

void TutorialManager::SetHandMoving(Vector3 start_position, Vector3 end_position) {
    ShowHand();
    _HandMode = HandMode::Moving;
    _HandStart = start_position;
    _HandEnd = end_position;
    SceneObject* hand = _TransformHand.Get();
    if (!hand) return;
    // The hand is put at the end first only to read the local position there, then at the start.
    // Both ends thus go through PlaceHand and its edge correction, and the slide runs in the
    // hand's local space.
    PlaceHand(end_position);
    Vector3 end = hand->GetTransform().LocalPosition();
    PlaceHand(start_position);
    Transform& node = hand->GetTransform();
    // Slides to the end in a second and jumps back, again and again.
    Tween::LocalMove(node, end, 1.0f).SetLoops(-1);
    if (AnimationPlayer* a = _AnimationHand.Get()) a->Play(_AnimationNormal);
}

void TutorialManager::DisableHand() {
    _HandMode = HandMode::Hidden;
    if (SceneObject* hand = _TransformHand.Get()) Tween::Kill(hand->GetTransform());
    SetShown(_TransformHand, false);
}

// ---- Steps -----------------------------------------------------------------------------------

// Locked: the reported action; unlocked: any touch of the board, 0.3 s after the hand showed.
Routine TutorialManager::WaitForAction(bool locked) {
    if (locked) {
        // Cleared before the wait, so a report from an earlier step does not end this one at once.
        IsPostCompleted = false;
        co_await WaitUntil{[this] { return IsPostCompleted; }};
    } else {
        co_await WaitForSeconds{0.3};
        // Cleared after the pause, so the touch that came before or during it does not count.
        IsTapAnyWhere = false;
        co_await WaitUntil{[this] { return IsTapAnyWhere; }};
    }
}

Routine TutorialManager::StepTouchBox(bool locked) {
    co_await WaitUntil{[this] { return !IsDialogOpen(); }};
    co_await WaitForSeconds{0.5};
    // Asked again because a dialog may have opened during the half second.
    co_await WaitUntil{[this] { return !IsDialogOpen(); }};
    GameManager* board = GameManager::InstanceAwake();
    UIGameManager* hud = UIGameManager::InstanceAwake();
    // Leaving here, before any lock is taken, keeps the locks balanced; the same holds for the
    // early exits of the other steps.
    if (!board || !hud || !board->IsFreeIndexGrid()) co_return;
    if (locked) {
        LockUi(true);
        LockGame(true);
    }
    SetHandPress(hud->GetPositionTouchBox());
    if (locked) {
        co_await WaitForAction(true);
        co_await WaitForSeconds{0.25};
        // The board is looked up again, since it may have gone during the waits above.
        if (GameManager* b = GameManager::InstanceAwake()) b->ForceUnlockAllBoxes();
        LockUi(false);
        LockGame(false);
    } else {
        co_await WaitForAction(false);
    }
    DisableHand();
}

Routine TutorialManager::StepMerge(bool locked) {
    co_await WaitUntil{[this] { return !IsDialogOpen(); }};
    co_await WaitForSeconds{0.5};
    co_await WaitUntil{[this] { return !IsDialogOpen(); }};
    GameManager* board = GameManager::InstanceAwake();
    if (!board) co_return;
    board->ForceUnlockAllBoxes();
    // The pair is looked up after the boxes are unlocked, so the answer reflects the board as it
    // is after that call.
    std::vector<Vector3> pair = board->GetRandomFreeToUseItemNode();
    if (pair.size() < 2) co_return;
    // Only the HUD is locked here: the player has to drag on the board to do what the hand shows.
    if (locked) LockUi(true);
    SetHandMoving(pair[0], pair[1]);
    co_await WaitForAction(locked);
    if (locked) LockUi(false);
    DisableHand();
}

Routine TutorialManager::StepEarningCoins(bool locked) {
    co_await WaitUntil{[this] { return !IsDialogOpen(); }};
    co_await WaitForSeconds{0.5};
    co_await WaitUntil{[this] { return !IsDialogOpen(); }};
    GameManager* board = GameManager::InstanceAwake();
    if (!board) co_return;
    board->ForceUnlockAllBoxes();
    Vector3 plane = board->GetPositionFreeItemNode();
    if (IsNoPosition(plane)) co_return;
    if (locked) LockUi(true);
    SetHandMoving(plane, board->GetPositionStartLine());
    co_await WaitForAction(locked);
    if (locked) LockUi(false);
    DisableHand();
}

Routine TutorialManager::StepTouchItemBack(bool locked) {
    co_await WaitUntil{[this] { return !IsDialogOpen(); }};
    co_await WaitForSeconds{0.5};
    GameManager* board = GameManager::InstanceAwake();
    if (!board) co_return;
    board->ForceUnlockAllBoxes();
    Vector3 flying = board->GetPositionBusyItemNode();
    if (IsNoPosition(flying)) co_return;
    SetHandPress(flying);
    if (locked) LockUi(true);
    co_await WaitForAction(locked);
    if (locked) LockUi(false);
    DisableHand();
}

Routine TutorialManager::RunStep(TutorialId id) {
    switch (id) {
        case TutorialId::HowToTouchBox: co_await StepTouchBox(false); break;
        case TutorialId::HowToMerge: co_await StepMerge(false); break;
        case TutorialId::HowToEarningCoins: co_await StepEarningCoins(false); break;
        case TutorialId::HowToTouchItemBack: co_await StepTouchItemBack(false); break;
        default: break;
    }
    // Also reached when a step gives up early, so a lesson that could not be shown does not block
    // later hints.
    _TutorialId = TutorialId::None;
}

// ---- The first-run lesson --------------------------------------------------------------------

Routine TutorialManager::HowToPlayGame() {
    std::vector<std::string> cards{ApplicationLanguage::Text_description_welcome_racer,
                                   ApplicationLanguage::Text_description_racing,
                                   ApplicationLanguage::Text_description_go_go};
    co_await _EnumeratorMessage(std::move(cards));
    // A locked step waits for its reported action, but one that cannot be shown, for example with
    // no free cell, returns at once and the lesson goes on to the next.
    co_await StepTouchBox(true);
    co_await StepTouchBox(true);
    if (!IsPlaneFlying()) {
        co_await StepMerge(true);
        co_await StepEarningCoins(true);
    }
    // Asked anew rather than in an else branch, because the earning step just before may have sent
    // a plane off.
    if (IsPlaneFlying()) {
        co_await WaitForSeconds{3};
        co_await StepTouchItemBack(true);
    }
    co_await StepTouchBox(true);
    co_await StepTouchBox(true);
    if (!IsPlaneFlying()) co_await StepMerge(true);
    if (!IsPlaneFlying()) {
        co_await StepMerge(true);
        co_await StepEarningCoins(true);
    }
    OnCompletedTutorial();
    // With an empty handle, the next ExecuteTutorial has no finished routine to stop.
    lesson_ = {};
    AdManagerExtension::ExecuteBanner(this);
}

// ---- Message cards ---------------------------------------------------------------------------

Routine TutorialManager::_EnumeratorMessage(std::vector<std::string> message) {
    // Set before the first wait, so a second ExecuteMessage is refused even while this one still
    // waits for a dialog to close.
    _IsShowingMessage = true;
    co_await WaitUntil{[this] { return !IsDialogOpen(); }};
    co_await WaitForSeconds{0.5};
    LockUi(true);
    LockGame(true);
    SetShown(_TransformBoardMessage, true);
    if (GroupOpacity* mask = _PanelMaskMessage.Get()) {
        mask->alpha = 0;
        Tween::Float(mask, [mask] { return mask->alpha; }, [mask](float v) { mask->alpha = v; }, 1.0f, 0.35f);
    }
    co_await WaitForSeconds{0.35};
    if (SceneObject* cars = _TransformCars.Get(); cars && !cars->ActiveSelf()) {
        cars->GetTransform().SetLocalScale(Vector3::Zero());
        Tween::Scale(cars->GetTransform(), 1.0f, 0.2f).SetEase(Ease::OutBack);
        cars->SetActive(true);
        co_await WaitForSeconds{1};
    }
    if (SceneObject* card = _TransformMessagePanel.Get(); card && !card->ActiveSelf()) {
        // Starts at zero size so that the first card pops in like the later ones, which grow back
        // after shrinking at the end of each turn.
        card->GetTransform().SetLocalScale(Vector3::Zero());
        card->SetActive(true);
    }
    for (const std::string& text : message) {
        if (SceneObject* card = _TransformMessagePanel.Get())
            Tween::Scale(card->GetTransform(), 1.0f, 0.2f).SetEase(Ease::OutBack);
        if (Text* display = _TextMessageDisplay.Get()) display->text = text;
        co_await WaitForSeconds{0.5};
        // Touches made while the card pops in are dropped, so one quick double tap does not skip a
        // card unread.
        IsTapAnyWhere = false;
        co_await WaitUntil{[this] { return IsTapAnyWhere; }};
        if (SceneObject* card = _TransformMessagePanel.Get())
            Tween::Scale(card->GetTransform(), 0.0f, 0.2f).SetEase(Ease::InBack);
        co_await WaitForSeconds{0.2};
    }
    if (SceneObject* root = _TransformBoardMessage.Get())
        Tween::Scale(root->GetTransform(), 0.0f, 0.2f).SetEase(Ease::InBack);
    co_await WaitForSeconds{0.2};
    SetShown(_TransformCars, false);
    SetShown(_TransformMessagePanel, false);
    if (GroupOpacity* mask = _PanelMaskMessage.Get())
        Tween::Float(mask, [mask] { return mask->alpha; }, [mask](float v) { mask->alpha = v; }, 0.0f, 0.2f);
    co_await WaitForSeconds{0.2};
    if (SceneObject* root = _TransformBoardMessage.Get()) {
        root->SetActive(false);
        root->GetTransform().SetLocalScale(Vector3::One());  // ready for the next cards
    }
    LockUi(false);
    LockGame(false);
    if (Text* display = _TextMessageDisplay.Get()) display->text.clear();
    // Cleared last, so new cards are accepted only once the board is hidden, at full scale again
    // and unlocked.
    _IsShowingMessage = false;
}

// ---- Hints -----------------------------------------------------------------------------------

Routine TutorialManager::HintLoop() {
    while (_TutorialId != TutorialId::None) co_await NextFrame{};
    Random& random = GetObject().GetEngine().GetServices().random;
    for (;;) {
        if (!IsAutoTutorials) co_return;
        _TimeRecall += 1;
        // The count goes up before the test: with a limit of 10, nine passes wait a second each
        // and the tenth shows a hint. A touch sets the count back to 0.
        if (_TimeRecall < _TimeForRecallBack) {
            co_await WaitForSeconds{1};
            continue;
        }
        _TimeRecall = 0;
        // A hint that falls due during a lesson is dropped, not postponed; the count has already
        // started again from 0.
        if (_TutorialId != TutorialId::None) {
            co_await WaitForSeconds{1};
            continue;
        }
        TutorialId hint = Hints[random.Range(0, 3)];
        // Marks the hint as the running lesson, so that asking for the same one through
        // ExecuteTutorial does not start it twice.
        _TutorialId = hint;
        co_await RunStep(hint);
        _TutorialId = TutorialId::None;
        co_await WaitForSeconds{1};
    }
}

}  // namespace pelorin
