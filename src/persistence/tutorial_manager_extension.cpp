#include "persistence/tutorial_manager_extension.h"

#include "persistence/player_data.h"
#include "platform/static_reset.h"

namespace pelorin {

TutorialManagerExtension::Hooks TutorialManagerExtension::hooks;

namespace {
const bool resetRegistered = (StaticReset::Register([] { TutorialManagerExtension::hooks = {}; }), true);
}

void TutorialManagerExtension::ExecuteTutorial(const Component*, TutorialId id) {
    (void)resetRegistered;
    if (hooks.ExecuteTutorial) hooks.ExecuteTutorial(id);
}

bool TutorialManagerExtension::IsTutorialCompleted(const Component*, TutorialId id) {
    return PlayerData::IsTutorialCompleted(static_cast<int>(id));
}

void TutorialManagerExtension::SetStateTutorial(const Component*, TutorialId id, bool isCompleted) {
    PlayerData::SaveTutorial(static_cast<int>(id), isCompleted);
    if (hooks.SetStateCompleted) hooks.SetStateCompleted(isCompleted);
}

void TutorialManagerExtension::PostCompletedTutorial(const Component*, TutorialId id) {
    if (hooks.PostCompletedTutorial) hooks.PostCompletedTutorial(id);
}

void TutorialManagerExtension::PostTapAnyWhere(const Component*) {
    if (hooks.PostTapAnyWhere) hooks.PostTapAnyWhere();
}

}  // namespace pelorin
