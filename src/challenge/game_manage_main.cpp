/*
 * createPlane redraws the hangar for planeNum: it replaces the model, then sets the labels from
 * ownership and the scene's lists. Start and both arrow buttons go through it. Coins and ownership
 * come from Preferences, and btnPlay stores the chosen plane there before loading the challenge,
 * which reads it on waking.
 */
#include "challenge/game_manage_main.h"

#include "localization/application_language.h"

#include "challenge/game_manage.h"
#include "challenge/gateling_gun.h"
#include "platform/engine.h"
#include "platform/ui/text.h"

namespace pelorin {

namespace {
Preferences& Store(Component& c) { return *c.GetObject().GetEngine().GetServices().preferences; }
}  // namespace

void gameManage_main::Start() {
    if (Text* t = titleText.Get()) t->text = ApplicationLanguage::Text_label_hangar;
    if (Text* t = hintText.Get()) t->text = ApplicationLanguage::Text_label_merge_to_level;
    Preferences& store = Store(*this);
    if (store.GetInt(OwnedKey(0), 0) == 0) store.SetInt(OwnedKey(0), 1);  // the first model is always owned
    createPlane();
    coinCount = static_cast<int>(store.GetInt(KeyCoin, 0));
    if (Text* t = coinText.Get()) t->text = std::to_string(coinCount);
}

bool gameManage_main::IsOwned(int model) const {
    Preferences& store = *GetObject().GetEngine().GetServices().preferences;
    if (store.GetInt(OwnedKey(model), 0) == 1) return true;
    // The board's best is a level counted from 1, so a best of 3 owns models 0 to 2, and the
    // default of 1 owns model 0.
    return model < store.GetInt(KeyBoardBest, 1);
}

void gameManage_main::createPlane() {
    if (SceneObject* shown = planeTemp.Get()) GetObject().GetEngine().Destroy(shown);
    // Cleared at once because the early return below, or a missing template, would otherwise leave
    // it referring to the destroyed model.
    planeTemp.Reset();
    if (Count() == 0) return;
    if (planeNum < 0 || planeNum >= Count()) planeNum = 0;
    SceneObject* point = planePoint.Get();
    if (point) {
        // Off and on again: the turntable starts over with the new model.
        point->SetActive(false);
        point->SetActive(true);
    }
    if (const Template* model = plane[planeNum]; model && point) {
        Transform& at = point->GetTransform();
        SceneObject* shown = GetObject().GetEngine().Instantiate(*model, at.Position(), point);
        if (shown) {
            shown->GetTransform().SetRotation(at.Rotation());
            // On show, a model's guns fire.
            for (GatelingGun* gun : shown->GetComponentsInChildren<GatelingGun>()) gun->gunFiring = true;
        }
        planeTemp = shown;
    }
    // pieceCount and planeNames may be shorter than plane; a model beyond their end shows 0 pieces
    // and an empty name.
    int pieces = planeNum < static_cast<int>(pieceCount.size()) ? pieceCount[planeNum] : 0;
    bool owned = IsOwned(planeNum);
    if (Text* t = pieceText.Get()) {
        t->text = std::to_string(pieces);
        t->GetObject().SetActive(!owned);
    }
    if (Text* t = btnPlayText.Get()) t->text = owned ? CaptionStart : CaptionBuy;
    if (Text* t = nameText.Get()) t->text = planeNum < static_cast<int>(planeNames.size()) ? planeNames[planeNum] : "";
    if (Text* t = levelText.Get()) t->text = "Level " + std::to_string(planeNum + 1);
}

void gameManage_main::btnPrevious() {
    if (Count() == 0) return;
    // Browsing wraps round: with 4 models, going back from 0 shows 3, and btnNext goes from 3 to
    // 0.
    planeNum = planeNum == 0 ? Count() - 1 : planeNum - 1;
    createPlane();
}

void gameManage_main::btnNext() {
    if (Count() == 0) return;
    planeNum = planeNum + 1 >= Count() ? 0 : planeNum + 1;
    createPlane();
}

// Model N is plane level N + 1, which is what a run reads.
void gameManage_main::btnPlay() {
    // The button stays active under the "BUY" caption, so ownership has to be tested again here.
    if (Count() == 0 || !IsOwned(planeNum)) return;
    Store(*this).SetInt(gameManage::KeyPlaneNum, planeNum + 1);
    GetObject().GetEngine().Scenes().LoadScene("challenge");
}

void gameManage_main::freeCoinAdd() { coinCount = static_cast<int>(Store(*this).GetInt(KeyCoin, 0)); }

void gameManage_main::btnMain() {
    Engine& engine = GetObject().GetEngine();
    engine.SetTimeScale(1);
    engine.Scenes().LoadScene(gameManage::SceneBoard);
}

}  // namespace pelorin
