#pragma once
// Base of every scene manager: one instance per concrete type, found lazily in the loaded scenes,
// duplicates destroy themselves, and a persistent one survives scene changes.
#include "platform/engine.h"
#include "platform/static_reset.h"

namespace pelorin {

template <class T>
class Singleton : public Component {
public:
    // Set by the scene configuration.
    bool _IsPersistent = false;

    // The current instance, as last stored; code that runs after the managers' creation reads it.
    static Ref<T> Instance;

    // Resolves the instance (a plain test of the reference, as stored) and returns it, or null.
    static T* InstanceAwake() {
        (void)&resetHook_;  // registers the reset for tests
        if (!Instance.IsAssigned()) {
            Instance = Engine::HasCurrent() ? Engine::Current().FindObjectOfType<T>() : nullptr;
        }
        return Instance.Get();
    }

    void Awake() override {
        (void)&resetHook_;
        T* self = static_cast<T*>(this);
        if (Instance.IsAssigned() && Instance.Get() != nullptr && Instance.Get() != self) {
            Destroy(&GetObject());
            return;
        }
        if (!Instance.Get()) Instance = self;
        if (_IsPersistent) GetObject().GetEngine().DontDestroyOnLoad(&Instance->GetObject());
    }

    // A duplicate that destroys itself leaves the instance it lost to in place.
    void OnDestroy() override {
        if (_IsPersistent) return;
        T* current = Instance.Get();
        if (!current || current == static_cast<T*>(this)) Instance.Reset();
    }

private:
    struct ResetHook {
        ResetHook() {
            StaticReset::Register([] { Instance.Reset(); });
        }
    };
    static inline ResetHook resetHook_{};
};

template <class T>
Ref<T> Singleton<T>::Instance;

}  // namespace pelorin
