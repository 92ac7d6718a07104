#pragma once
// The loading panel: the sky, the game's name over a plane, a progress bar and a line of text. It
// lives across scene changes with its manager and is shown only while a load runs.
namespace pelorin {

class LoadingManager;

struct LoadingContent {
    static LoadingManager& Build();
};

}  // namespace pelorin
