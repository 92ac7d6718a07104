#pragma once
// A function that fills a freshly made root object: the engine's stand-in for a prefab.
#include <functional>
#include <string>

namespace pelorin {

class SceneObject;

struct Template {
    std::string name;
    std::function<void(SceneObject& root)> build;
};

}  // namespace pelorin
