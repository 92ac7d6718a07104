/*
 * Keeps a list of uniquely named clips and runs one at a time by calling its start function and
 * timing it against the chosen clock. Update ends a finished clip or begins a loop's next pass;
 * enabling and disabling the component play and stop it.
 */
#include "platform/render/animation_player.h"

#include <cmath>

#include "platform/engine.h"

namespace pelorin {

double AnimationPlayer::Now() const {
    Engine& e = GetObject().GetEngine();
    return unscaledTime ? e.UnscaledTime() : e.Time();
}

const AnimationClip* AnimationPlayer::Find(const std::string& name) const {
    for (const auto& c : clips_)
        if (c.name == name) return &c;
    return nullptr;
}

void AnimationPlayer::AddClip(AnimationClip clip) {
    for (auto& c : clips_)
        if (c.name == clip.name) {
            c = std::move(clip);
            return;
        }
    clips_.push_back(std::move(clip));
}

bool AnimationPlayer::HasClip(const std::string& name) const { return Find(name) != nullptr; }

bool AnimationPlayer::Play() {
    if (!defaultClip.empty()) return Play(defaultClip);
    return !clips_.empty() && Play(clips_.front().name);
}

bool AnimationPlayer::Play(const std::string& name) {
    const AnimationClip* clip = Find(name);
    // Checked before Stop, so a failed request leaves the current clip running.
    if (!clip || !IsActiveAndEnabled()) return false;
    Stop();
    current_ = name;
    playing_ = true;
    passStart_ = Now();
    // Copied: a start function may add clips and move the list.
    auto start = clip->start;
    if (start) start(GetObject());
    return true;
}

void AnimationPlayer::Stop() {
    if (!playing_) return;
    // Cleared before the callback, so a stop function that calls Stop again returns at once.
    playing_ = false;
    if (const AnimationClip* clip = Find(current_); clip && clip->stop) {
        auto stop = clip->stop;
        stop(GetObject());
    }
}

bool AnimationPlayer::IsPlaying() const {
    if (!playing_) return false;
    const AnimationClip* clip = Find(current_);
    // A loop counts as playing even between the end of a pass and the Update that restarts it; a
    // single clip stops counting as soon as its time is up.
    return clip && ((clip->loop && clip->duration > 0) || Now() - passStart_ < clip->duration);
}

bool AnimationPlayer::IsPlaying(const std::string& name) const { return current_ == name && IsPlaying(); }

double AnimationPlayer::ClipTime() const { return playing_ ? Now() - passStart_ : 0; }

void AnimationPlayer::OnEnable() {
    if (playOnEnable) Play();
}

void AnimationPlayer::OnDisable() { Stop(); }

void AnimationPlayer::Update() {
    if (!playing_) return;
    const AnimationClip* clip = Find(current_);
    if (!clip) {
        playing_ = false;
        return;
    }
    if (Now() - passStart_ < clip->duration) return;
    // A clip that runs out by itself ends without its stop function being called.
    if (!clip->loop || clip->duration <= 0) {
        playing_ = false;
        return;
    }
    // A long frame may span several passes; the tweens start once, at the latest pass.
    passStart_ += std::floor((Now() - passStart_) / clip->duration) * clip->duration;
    // For a 2 second clip begun at 10 and a frame at 15, passStart_ is now 14.
    auto start = clip->start;
    if (start) start(GetObject());
}

}  // namespace pelorin
