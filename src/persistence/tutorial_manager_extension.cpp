/*
 * Completion flags go straight to PlayerData, while requests to run, check or advance a lesson are
 * passed to whatever hooks are installed. The component argument is ignored throughout.
 */
#include "persistence/tutorial_manager_extension.h"

#include "persistence/player_data.h"

namespace pelorin {

void TutorialManagerExtension::ExecuteTutorial(const Component*, TutorialId id) {
    Entry::Run(&Hooks::ExecuteTutorial, id);
}

bool TutorialManagerExtension::IsTutorialCompleted(const Component*, TutorialId id) {
    return PlayerData::IsTutorialCompleted(static_cast<int>(id));
}

void TutorialManagerExtension::SetStateTutorial(const Component*, TutorialId id, bool isCompleted) {
    // PlayerData gets the flag before the hook runs; the hook receives only the state, not the
    // lesson's id.
    PlayerData::SaveTutorial(static_cast<int>(id), isCompleted);
    Entry::Run(&Hooks::SetStateCompleted, isCompleted);
}

void TutorialManagerExtension::PostCompletedTutorial(const Component*, TutorialId id) {
    Entry::Run(&Hooks::PostCompletedTutorial, id);
}

void TutorialManagerExtension::PostTapAnyWhere(const Component*) { Entry::Run(&Hooks::PostTapAnyWhere); }

}  // namespace pelorin
