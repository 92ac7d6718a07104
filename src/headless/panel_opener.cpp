/*
 * Tries to open the named panel every frame until that succeeds or the waiting time is used up.
 * Both outcomes are final, and the second logs the known panel names and asks the application to
 * quit.
 */
#include "headless/panel_opener.h"

#include "platform/engine.h"
#include "platform/log.h"
#include "shell/panel_directory.h"

namespace pelorin {

PanelOpener& PanelOpener::Create(Engine& engine, std::string name) {
    SceneObject* object = engine.CreateObject("PanelOpener");
    engine.DontDestroyOnLoad(object);
    auto& opener = object->AddComponent<PanelOpener>();
    opener.name_ = std::move(name);
    return opener;
}

void PanelOpener::Update() {
    if (opened_ || gaveUp_) return;
    if (PanelDirectory::Open(name_)) {
        opened_ = true;
        return;
    }
    // Only a failed try adds time, so even a very long first frame leaves the panel one attempt.
    waited_ += static_cast<float>(GetObject().GetEngine().UnscaledDeltaTime());
    if (waited_ < GiveUpSeconds) return;
    gaveUp_ = true;
    std::string names;
    for (const std::string& n : PanelDirectory::Names()) names += (names.empty() ? "" : ", ") + n;
    Log::Error("pelorin: no panel named \"" + name_ + "\" (panels: " + (names.empty() ? "none" : names) + ")");
    GetObject().GetEngine().GetServices().application->Quit();
}

}  // namespace pelorin
