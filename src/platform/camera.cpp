/*
 * Converts between screen pixels and world points from the screen size and the camera's transform.
 * Both directions pass through a camera-local point whose z is the depth along the view, and the
 * ray is built from a point on the near plane.
 */
#include "platform/camera.h"

#include <cmath>

#include "platform/engine.h"

namespace pelorin {

Camera* Camera::Main() {
    Engine& e = Engine::Current();
    // The first object tagged as the main camera whose (first) camera is on. Walking the
    // cameras rather than every object finds the same one: they come in the objects' order.
    static const std::string kMain = "MainCamera";
    for (Camera* c : e.FindObjectsOfType<Camera>()) {
        if (!c->GetObject().CompareTag(kMain)) continue;
        // If the object's first camera is off, a second one on the same object does not count
        // here.
        if (auto* first = c->GetObject().GetComponent<Camera>(); first && first->IsActiveAndEnabled()) return first;
    }
    return e.FindObjectOfType<Camera>();
}

float Camera::Aspect() const {
    const Screen& s = Engine::Current().GetServices().screen;
    return s.height > 0 ? static_cast<float>(s.width) / static_cast<float>(s.height) : 1.0f;
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Screen& s = Engine::Current().GetServices().screen;
    // On a 720 wide screen, x = 0 gives -1, 360 gives 0 and 720 gives 1. A screen without width
    // uses the centre.
    float nx = s.width > 0 ? screen.x / s.width * 2.0f - 1.0f : 0;   // -1..1
    float ny = s.height > 0 ? screen.y / s.height * 2.0f - 1.0f : 0;
    const Transform& t = GetTransform();
    if (orthographic) {
        // orthographicSize is half the view height: size 5 on a 720x1280 screen gives a half width
        // of 2.8125.
        float halfH = orthographicSize, halfW = orthographicSize * Aspect();
        Vector3 local{nx * halfW, ny * halfH, screen.z};
        return t.Position() + t.Rotation() * local;
    }
    // The view widens with depth, so at z = 0 every pixel maps to the camera's own position.
    float halfH = std::tan(fieldOfView * 0.5f * kDeg2Rad) * screen.z;
    float halfW = halfH * Aspect();
    Vector3 local{nx * halfW, ny * halfH, screen.z};
    return t.Position() + t.Rotation() * local;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Screen& s = Engine::Current().GetServices().screen;
    const Transform& t = GetTransform();
    Vector3 local = t.Rotation().Inverse() * (world - t.Position());
    float nx, ny;
    if (orthographic) {
        nx = local.x / (orthographicSize * Aspect());
        ny = local.y / orthographicSize;
    } else {
        // Zero depth is replaced to avoid dividing by zero. Negative depth is kept, so a point
        // behind the camera comes out mirrored; the returned z tells them apart.
        float halfH = std::tan(fieldOfView * 0.5f * kDeg2Rad) * (local.z != 0 ? local.z : 1e-6f);
        nx = local.x / (halfH * Aspect());
        ny = local.y / halfH;
    }
    return {(nx + 1) * 0.5f * s.width, (ny + 1) * 0.5f * s.height, local.z};
}

void Camera::ScreenPointToRay(Vector2 screen, Vector3& origin, Vector3& direction) const {
    Vector3 nearP = ScreenToWorldPoint({screen.x, screen.y, nearClip});
    if (orthographic) {
        origin = nearP;
        direction = GetTransform().Forward();
        return;
    }
    // Perspective rays start at the camera, not the near plane; nearClip must be non-zero or the
    // direction has no length.
    origin = GetTransform().Position();
    direction = (nearP - origin).Normalized();
}

}  // namespace pelorin
