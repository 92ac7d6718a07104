#pragma once
// Turning a scene object about one of its own axes, and reading one of its local angles in 0..360,
// for the model animators and the free-flight controller.
#include "platform/scene_object.h"

namespace pelorin {

struct ModelTurn {
    enum Axis { X, Y, Z };
    static void Turn(SceneObject* object, Axis axis, float degrees) {
        if (!object) return;
        Vector3 a = axis == X ? Vector3{1, 0, 0} : axis == Y ? Vector3{0, 1, 0} : Vector3{0, 0, 1};
        Transform& t = object->GetTransform();
        t.SetLocalRotation(t.LocalRotation() * Quaternion::AngleAxis(degrees, a));
    }
    static float Angle(const SceneObject* object, Axis axis) {
        if (!object) return 0;
        Vector3 e = object->GetTransform().LocalEulerAngles();
        return axis == X ? e.x : axis == Y ? e.y : e.z;
    }
    static void Show(SceneObject* object, bool shown) {
        if (object && object->ActiveSelf() != shown) object->SetActive(shown);
    }
};

}  // namespace pelorin
