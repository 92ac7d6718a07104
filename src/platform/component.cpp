/*
 * Passes a component's requests on: transform and active state come from its scene object, enabled
 * changes go to the engine, and routines go to the engine's scheduler under the component's
 * ownership.
 */
#include "platform/component.h"

#include "platform/engine.h"
#include "platform/log.h"

namespace pelorin {

Transform& Component::GetTransform() const { return object_->GetTransform(); }

bool Component::IsActiveAndEnabled() const {
    return enabled_ && !IsDestroyed() && object_ && object_->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // The flag is changed first because the engine reads it to choose between enabling and
    // disabling. Setting the same value again returns above, so it causes no lifecycle call.
    if (object_) object_->GetEngine().OnComponentEnabledChanged(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // As in most engines, a routine cannot start on an inactive object.
    if (!object_ || !object_->ActiveInHierarchy() || IsDestroyed()) {
        Log::Warning("a routine cannot start on the inactive or destroyed object '" +
                     (object_ ? object_->Name() : std::string("?")) + "'");
        return {};
    }
    return object_->GetEngine().GetScheduler().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
    if (object_) object_->GetEngine().GetScheduler().Cancel(handle);
}

void Component::StopAllRoutines() {
    if (object_) object_->GetEngine().GetScheduler().CancelOwnedBy(this);
}

}  // namespace pelorin
