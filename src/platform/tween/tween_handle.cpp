/*
 * Forwards each call to the tween behind the handle, which Resolve looks up again every time, so
 * no pointer is kept between calls. Settings are written straight into the TweenCore and take
 * effect when the manager next steps it, while ending or jumping goes through the manager, which
 * also runs the callbacks.
 */
#include "platform/tween/tween_handle.h"

#include <utility>

#include "platform/tween/tween_manager.h"

namespace pelorin {

TweenCore* TweenHandle::Resolve() const {
    // An empty handle is answered without looking for an engine or a manager.
    if (serial_ == 0) return nullptr;
    TweenManager* m = TweenManager::Find();
    return m ? m->Resolve(*this) : nullptr;
}

bool TweenHandle::IsActive() const { return Resolve() != nullptr; }

bool TweenHandle::IsPlaying() const {
    TweenCore* t = Resolve();
    return t && t->playing;
}

bool TweenHandle::IsDelayed() const {
    TweenCore* t = Resolve();
    return t && t->delay > 0;
}

void TweenHandle::Kill(bool complete) const {
    // Find cannot give null here, as Resolve has just reached the tween through it.
    if (TweenCore* t = Resolve()) TweenManager::Find()->Kill(*t, complete);
}

void TweenHandle::Complete(bool withCallbacks) const {
    if (TweenCore* t = Resolve()) TweenManager::Find()->Complete(*t, withCallbacks);
}

TweenHandle TweenHandle::Pause() const {
    // A paused tween does not use up its delay either: Step returns before counting it down.
    if (TweenCore* t = Resolve()) t->playing = false;
    return *this;
}

TweenHandle TweenHandle::Play() const {
    if (TweenCore* t = Resolve()) t->playing = true;
    return *this;
}

TweenHandle TweenHandle::SetTimeScale(float scale) const {
    // Zero or less freezes the tween, including its delay, but leaves it active.
    if (TweenCore* t = Resolve()) t->timeScale = scale > 0 ? scale : 0;
    return *this;
}

float TweenHandle::TimeScale() const {
    TweenCore* t = Resolve();
    return t ? t->timeScale : 0.0f;
}

double TweenHandle::Elapsed() const {
    TweenCore* t = Resolve();
    // Two finished loops of 1.5 s and 0.5 s into the third give 3.5.
    return t ? t->completedLoops * t->duration + t->position : 0.0;
}

int TweenHandle::CompletedLoops() const {
    TweenCore* t = Resolve();
    return t ? t->completedLoops : 0;
}

TweenHandle TweenHandle::SetEase(Ease ease) const {
    if (TweenCore* t = Resolve()) t->ease = ease;
    return *this;
}

TweenHandle TweenHandle::SetDelay(double seconds) const {
    // Replaces what is left of the delay; a tween already under way holds its position until it
    // has passed.
    if (TweenCore* t = Resolve()) t->delay = seconds > 0 ? seconds : 0;
    return *this;
}

TweenHandle TweenHandle::SetLoops(int loops) const {
    // -5 becomes -1, 0 becomes 1 and 3 stays 3.
    if (TweenCore* t = Resolve()) t->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    return *this;
}

TweenHandle TweenHandle::SetUnscaled(bool unscaled) const {
    if (TweenCore* t = Resolve()) t->unscaled = unscaled;
    return *this;
}

TweenHandle TweenHandle::SetId(int id) const {
    if (TweenCore* t = Resolve()) t->id = id;
    return *this;
}

TweenHandle TweenHandle::SetTarget(const Object* target) const {
    // Changes only what Kill and Complete match and one of the lives checked; an object given to
    // Drive still stops the tween when destroyed.
    if (TweenCore* t = Resolve()) t->SetTarget(target);
    return *this;
}

TweenHandle TweenHandle::OnComplete(std::function<void()> callback) const {
    if (TweenCore* t = Resolve()) t->onComplete = std::move(callback);
    return *this;
}

TweenHandle TweenHandle::OnLoop(std::function<void()> callback) const {
    if (TweenCore* t = Resolve()) t->onLoop = std::move(callback);
    return *this;
}

TweenHandle TweenHandle::OnUpdate(std::function<void()> callback) const {
    if (TweenCore* t = Resolve()) t->onUpdate = std::move(callback);
    return *this;
}

TweenHandle TweenHandle::GoToWaypoint(int index, bool andPlay) const {
    if (TweenCore* t = Resolve()) TweenManager::Find()->GoToWaypoint(*t, index, andPlay);
    return *this;
}

}  // namespace pelorin
