/*
 * Takes one run from its start to a single verdict. Awake reads the stored level and plane, sets
 * the finish, hangs the model and starts the runner; Update then moves the progress bar and calls
 * gameOver(true) at the finish, while a crash is reported as gameOver(false). The first verdict is
 * kept in result_, and a win writes the next level to Preferences, where the next Awake finds it.
 * The slide buttons are passed on to the runner, and the buttons that leave the run reset the time
 * scale first.
 */
#include "challenge/game_manage.h"

#include <algorithm>

#include "challenge/audio_manager.h"
#include "challenge/player_control.h"
#include "core/contains.h"
#include "core/entry/ctavrik_trace_extension.h"
#include "core/records/item_node_data.h"
#include "core/records/item_node_group_data.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scene_object.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace pelorin {

namespace {

const Color kSuccess = Color::FromRgba8(0x00B5FFFF);
const Color kFailure = Color::FromRgba8(0xFF0000FF);

// A reference that gives null is skipped, so a scene can do without the object.
void Show(const Ref<SceneObject>& object, bool shown) {
    if (SceneObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

void gameManage::Awake() {
    Engine& engine = GetObject().GetEngine();
    Preferences& store = *engine.GetServices().preferences;
    playedLevel_ = static_cast<int>(store.GetInt(KeyChallengeLv, 1));
    if (Text* label = levelText.Get()) label->text = "Level " + std::to_string(playedLevel_);
    maxDistance = FinishDistance(playedLevel_);
    Show(gameOverUI, false);
    if (SceneObject* runner = engine.FindWithTag("player")) player = runner->GetComponent<playerControl>();

    // The stored number must name a plane record; 0 (never written) would divide the steering's
    // easing by zero and ask for the record before the first.
    int stored = static_cast<int>(store.GetInt(KeyPlaneNum, 0));
    int records = _ItemNodeGroupData ? _ItemNodeGroupData->GetSize() : 0;
    // The upper bound is kept at 1 or more because std::clamp needs its bounds in order even with
    // no records. With 5 records, a stored 7 flies plane 5 and a stored 0 flies plane 1.
    planeLevel_ = std::clamp(stored, 1, std::max(records, 1));
    if (planeLevel_ != stored)
        Log::Warning("[gameManage] planeNum " + std::to_string(stored) + " names no plane record: flying plane " +
                     std::to_string(planeLevel_));
    // HangModel and begin both use planeLevel_, so they must stay below the clamp.
    HangModel();
    if (playerControl* runner = player.Get()) runner->begin(playedLevel_, planeLevel_);
    Cheer(AudioManager::SFX_READY_GO);
}

// The voice-over, where the scene carries one and the sound is on.
void gameManage::Cheer(int sfx) {
    AudioManager* voice = AudioManager::Instance.Get();
    if (voice && Contains::IsSoundOn()) voice->PlayClip(static_cast<AudioManager::SFX_ENUM>(sfx));
}

void gameManage::HangModel() {
    SceneObject* point = planePoint.Get();
    // Plane levels count from 1 and records from 0, so plane 3 uses record 2.
    const ItemNodeData* record = _ItemNodeGroupData ? _ItemNodeGroupData->GetDataWithIndex(planeLevel_ - 1) : nullptr;
    if (!point || !record) return;
    Engine& engine = GetObject().GetEngine();
    const Template* model = engine.GetServices().resources.LoadTemplate(record->challengeModel);
    if (!model) {
        Log::Warning("[gameManage] no challenge model named " + record->challengeModel);
        return;
    }
    SceneObject* instance = engine.Instantiate(*model, point);
    if (!instance) return;
    Transform& t = instance->GetTransform();
    // The record's offset and scale are relative to planePoint, so the pose is set in local terms
    // once the model is its child.
    t.SetLocalPosition(Vector3::Zero() + record->posOffset);
    t.SetLocalRotation(Quaternion::Identity());
    t.SetLocalScale(record->modelScale);
}

void gameManage::Update() {
    playerControl* runner = player.Get();
    // A finish of 0 or less would divide by zero below or win at once.
    if (isOver || !runner || maxDistance <= 0) return;
    float z = runner->GetTransform().Position().z;
    // At level 1 the finish is 210, so a runner at z 105 sets the bar to 0.5.
    if (Slider* bar = process.Get()) bar->SetValue(z / static_cast<float>(maxDistance));
    // A crashed plane that coasts over the line has still crashed.
    if (!runner->gameOverDO && z >= static_cast<float>(maxDistance)) gameOver(true);
}

void gameManage::gameOver(bool _suc) {
    // Set before anything else, this stops Update from polling the finish again. The runner is
    // also told on every call, even when the verdict itself is then ignored.
    isOver = true;
    if (playerControl* runner = player.Get()) {
        runner->StopMove(!_suc);
        runner->SetGameOverState(true);
    }
    SceneObject* panel = gameOverUI.Get();
    // Past this check result_ leaves Running, so a repeated call can neither raise the level nor
    // pay the diamonds again.
    if (result_ != Result::Running || (panel && panel->ActiveSelf())) return;  // the first verdict stands
    showScore();
    Show(gameOverUI, true);
    Preferences& store = *GetObject().GetEngine().GetServices().preferences;
    if (_suc) {
        result_ = Result::Win;
        Cheer(AudioManager::SFX_AMAZING);
        // lv is the level before the increase: with 4 stored, 5 is written while lv stays 4 for
        // the event below.
        int lv = static_cast<int>(store.GetInt(KeyChallengeLv, 1));
        store.SetInt(KeyChallengeLv, lv + 1);
        if (Text* verdict = resultText.Get()) {
            verdict->text = "Challenge success";
            verdict->color = kSuccess;
        }
        if (Text* reward = diamondText.Get()) reward->GetObject().SetActive(true);
        // Added, not set: two wins before going back owe both, and the key outlives the process.
        store.SetInt(KeyGemScore, store.GetInt(KeyGemScore, 0) + WinDiamonds);
        // Only even levels are recorded, so winning level 4 sends "Challenge_Lv4" and winning
        // level 5 sends nothing.
        if (lv % 2 == 0) CtavrikTraceExtension::RecordEvent("Challenge_Lv" + std::to_string(lv), 1, false);
    } else {
        result_ = Result::Crash;
        Cheer(AudioManager::SFX_UNBEARABLE);
        if (Text* verdict = resultText.Get()) {
            verdict->text = "Challenge failed";
            verdict->color = kFailure;
        }
        if (Text* reward = diamondText.Get()) reward->GetObject().SetActive(false);
    }
}

void gameManage::showScore() {
    // The level just played: after a win the store already holds the next one.
    if (Text* label = levelTextOver.Get()) label->text = "Level " + std::to_string(playedLevel_);
}

void gameManage::slideL() {
    if (playerControl* runner = player.Get()) runner->slideL();
}

void gameManage::slideR() {
    if (playerControl* runner = player.Get()) runner->slideR();
}

void gameManage::slideOff() {
    if (playerControl* runner = player.Get()) runner->slideOff();
}

void gameManage::btnRestart() {
    // result_ is left alone, so a gameOver call before the scene is replaced still cannot store a
    // second win.
    isOver = false;
    // A restart from the pause panel must not start the new run frozen.
    Time::setTimeScale(1);
    LoadScene(GetObject().GetEngine().Scenes().ActiveSceneName());
}

// Resume and the three buttons that load a scene set the scale back to 1; a new way out of the run
// must do so too.
void gameManage::btnPause() { Time::setTimeScale(0); }

void gameManage::btnResume() { Time::setTimeScale(1); }

void gameManage::btnMain() {
    Time::setTimeScale(1);
    LoadScene(SceneBoard);
}

void gameManage::btnHangar() {
    Time::setTimeScale(1);
    LoadScene(SceneHangar);
}

void gameManage::LoadScene(const std::string& name) { GetObject().GetEngine().Scenes().LoadScene(name); }

}  // namespace pelorin
