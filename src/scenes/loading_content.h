#pragma once
// The loading panel: the sky, the game's name over a plane, a progress bar and a line of text. It
// lives across scene changes with its manager and is shown only while a load runs.
namespace pelorin {

class LoadingManager;

class SceneObject;

struct LoadingContent {
    static LoadingManager& Build();
    // The panel's picture without its progress: the sky, the name and the plane, filling
    // `screen`. The start-up scene shows it too, so the panel fades in over the same picture.
    static void BuildSplash(SceneObject& screen);
};

}  // namespace pelorin
