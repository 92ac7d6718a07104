#pragma once
// A camera turns screen points into world points and back. Orthographic for the board
// (size = half the visible height in world units), perspective for the challenge tunnel.
#include "platform/component.h"
#include "platform/math.h"

namespace pelorin {

class Camera : public Component {
public:
    bool orthographic = true;
    float orthographicSize = 5.0f;
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClip = 0.3f, farClip = 1000.0f;
    int depth = 0;
    Color backgroundColor{0.45f, 0.75f, 0.95f, 1};
    // Distance fog on meshes: from fogStart to fogEnd in front of the camera a triangle's colour
    // goes linearly to the background colour.
    bool fog = false;
    float fogStart = 10.0f, fogEnd = 100.0f;
    // Meshes above draw layer 0 are cut at this distance when it is beyond nearClip: what a
    // chase camera has already flown past never fills its view.
    float innerNearClip = 0;

    // The main camera: the first active one tagged "MainCamera", else the first active one.
    static Camera* Main();

    float Aspect() const;
    // Screen: logical pixels, origin lower-left. For a perspective camera `screen.z` is the
    // distance in front of the camera.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    // Perspective: the world-space ray through a screen point (origin, unit direction).
    void ScreenPointToRay(Vector2 screen, Vector3& origin, Vector3& direction) const;
};

}  // namespace pelorin
