#pragma once
// Entry points into the tutorial for the board and the HUD. The saved completion flags work at
// once; the parts that reach the tutorial manager do nothing until it installs its hooks.
#include <functional>

#include "core/entry/entry_point.h"
#include "core/ids/tutorial_enums.h"

namespace pelorin {

class Component;

class TutorialManagerExtension {
public:
    using TutorialId = TutorialEnums::TutorialId;

    // Installed by the tutorial manager while it exists.
    struct Hooks {
        static constexpr const char* Name = "TutorialManager";
        std::function<void(TutorialId)> ExecuteTutorial{};
        std::function<void(TutorialId)> PostCompletedTutorial{};  // the manager checks the running lesson
        std::function<void()> PostTapAnyWhere{};
        std::function<void(bool)> SetStateCompleted{};
    };
    using Entry = EntryPoint<Hooks>;

    // `mono` only anchors the call.
    static void ExecuteTutorial(const Component* mono, TutorialId id);
    static bool IsTutorialCompleted(const Component* mono, TutorialId id);
    static void SetStateTutorial(const Component* mono, TutorialId id, bool isCompleted);
    static void PostCompletedTutorial(const Component* mono, TutorialId id);
    static void PostTapAnyWhere(const Component* mono);
};

}  // namespace pelorin
