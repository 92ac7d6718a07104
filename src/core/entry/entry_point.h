#pragma once
// How a lower layer calls a manager of a higher one without including it. The manager installs a
// table of hooks and keeps the token it gets back; when the manager goes, the token goes and the
// hooks with it. A call with nothing installed answers the caller's default and says so once in
// the debug log, so a missing manager is visible without flooding the log.
//
//   struct Hooks { static constexpr const char* Name = "SpeedUpManager";
//                  std::function<bool()> IsEnableSpeedUp{}; };
//   using Entry = EntryPoint<Hooks>;
//   EntryToken token = Entry::Install({.IsEnableSpeedUp = [this] { return ...; }});
//   bool on = Entry::Call(&Hooks::IsEnableSpeedUp, false);
//
// A table of several hooks gives each one `{}`, so a manager may install only those it has.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/log.h"
#include "platform/static_reset.h"

namespace pelorin {

// Owned by the installer; uninstalls on destruction (or Reset). Movable, not copyable.
class EntryToken {
public:
    EntryToken() = default;
    explicit EntryToken(std::function<void()> uninstall) : uninstall_(std::move(uninstall)) {}
    EntryToken(EntryToken&& other) noexcept : uninstall_(std::exchange(other.uninstall_, {})) {}
    EntryToken& operator=(EntryToken&& other) noexcept {
        if (this != &other) {
            Reset();
            uninstall_ = std::exchange(other.uninstall_, {});
        }
        return *this;
    }
    EntryToken(const EntryToken&) = delete;
    EntryToken& operator=(const EntryToken&) = delete;
    ~EntryToken() { Reset(); }

    void Reset() {
        if (uninstall_) std::exchange(uninstall_, {})();
    }
    bool IsInstalled() const { return static_cast<bool>(uninstall_); }

private:
    std::function<void()> uninstall_{};
};

template <class Hooks>
class EntryPoint {
public:
    // Installs `hooks` in place of any earlier table; the token removes them again, unless a later
    // install has replaced them meanwhile.
    [[nodiscard]] static EntryToken Install(Hooks hooks) {
        State& s = Get();
        s.hooks = std::make_shared<Hooks>(std::move(hooks));
        s.missingLogged = false;
        std::weak_ptr<Hooks> mine = s.hooks;
        return EntryToken([mine] {
            State& st = Get();
            if (!mine.expired() && st.hooks == mine.lock()) st.hooks.reset();
        });
    }

    static bool IsInstalled() { return Get().hooks != nullptr; }

    // Whether the installed table has `member`; a caller that skips its work without a manager
    // asks this, so it counts as a call that found nothing.
    template <class Fn>
    static bool Has(std::function<Fn> Hooks::*member) {
        const std::shared_ptr<Hooks>& hooks = Get().hooks;
        if (hooks && (*hooks).*member) return true;
        LogMissing();
        return false;
    }

    // Runs the installed hook `member` with `args`; answers `fallback` when no manager is installed
    // or it left that hook empty.
    template <class Fn, class R, class... Args>
    static R Call(std::function<Fn> Hooks::*member, R fallback, Args&&... args) {
        std::shared_ptr<Hooks> hooks = Get().hooks;  // a hook may uninstall its own table
        if (!hooks || !((*hooks).*member)) {
            LogMissing();
            return fallback;
        }
        return ((*hooks).*member)(std::forward<Args>(args)...);
    }

    // The same for hooks that answer nothing.
    template <class Fn, class... Args>
    static void Run(std::function<Fn> Hooks::*member, Args&&... args) {
        std::shared_ptr<Hooks> hooks = Get().hooks;
        if (!hooks || !((*hooks).*member)) {
            LogMissing();
            return;
        }
        ((*hooks).*member)(std::forward<Args>(args)...);
    }

private:
    struct State {
        std::shared_ptr<Hooks> hooks;
        bool missingLogged = false;
    };
    static State& Get() {
        (void)&resetHook_;
        static State state;
        return state;
    }
    // Between tests the first miss is logged afresh. The hooks stay: only their token removes
    // them, so a table installed before a test world starts is not lost.
    struct ResetHook {
        ResetHook() {
            StaticReset::Register([] { Get().missingLogged = false; });
        }
    };
    static inline ResetHook resetHook_{};
    static void LogMissing() {
        State& s = Get();
        if (s.missingLogged) return;
        s.missingLogged = true;
        Log::Debug(std::string("[Entry] no ") + Hooks::Name + " installed; using the default");
    }
};

}  // namespace pelorin
