#pragma once
// Named clips played on an object. A clip is a function that starts its tweens on the object
// (and, optionally, one that stops them) plus a duration, so clips are written with the tween
// library without this player depending on it.
#include <functional>
#include <string>
#include <vector>

#include "platform/component.h"

namespace pelorin {

struct AnimationClip {
    std::string name;
    float duration = 0;  // seconds; a clip of 0 is over as soon as it has started
    bool loop = false;   // starts again each time its duration has passed
    std::function<void(SceneObject&)> start;
    std::function<void(SceneObject&)> stop;  // may be empty
};

class AnimationPlayer : public Component {
public:
    std::string defaultClip;    // played by Play() and on enable; the first clip when empty
    bool playOnEnable = true;   // so switching the object off and on restarts its animation
    bool unscaledTime = false;

    void AddClip(AnimationClip clip);  // replaces a clip of the same name
    bool HasClip(const std::string& name) const;
    // Plays from the start, stopping the clip that was playing. False when there is no such
    // clip or the player is inactive.
    bool Play();
    bool Play(const std::string& name);
    void Stop();
    bool IsPlaying() const;
    bool IsPlaying(const std::string& name) const;
    const std::string& CurrentClip() const { return current_; }  // empty when none has played
    double ClipTime() const;  // seconds into the current pass of the clip

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    const AnimationClip* Find(const std::string& name) const;
    double Now() const;

    std::vector<AnimationClip> clips_;
    std::string current_;
    bool playing_ = false;
    double passStart_ = 0;
};

}  // namespace pelorin
