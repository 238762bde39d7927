// A callback without arguments that can be compared, so that a delayed call can be taken back
// with the same callback it was added with. Two actions are equal when they are the same method
// bound to the same object (Bind), or copies of one wrapped function (From); two separately
// wrapped lambdas never are. A bound scene object (a component, an object) is held by its
// handle: once it is destroyed the action does nothing.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace corvane {

class DelayedAction {
public:
    DelayedAction() = default;
    DelayedAction(std::nullptr_t) {}
    // Any callable; equal only to its own copies. An empty std::function gives an empty action.
    template <typename F,
              typename = std::enable_if_t<!std::is_same_v<std::decay_t<F>, DelayedAction> &&
                                          !std::is_same_v<std::decay_t<F>, std::nullptr_t> &&
                                          std::is_invocable_r_v<void, std::decay_t<F>&>>>
    DelayedAction(F&& f) {
        std::function<void()> fn(std::forward<F>(f));
        if (!fn) return;
        _fn = std::make_shared<const std::function<void()>>(std::move(fn));
        _key = _fn.get();
    }

    // target->Method(); equal to every other Bind of the same method to the same object. A plain
    // (non-scene) target must outlive the call or take it back.
    template <auto Method, typename T>
    static DelayedAction Bind(T* target) {
        DelayedAction action;
        if (!target) return action;
        if constexpr (std::is_base_of_v<engine::Object, T>) {
            action._fn =
                std::make_shared<const std::function<void()>>([ref = engine::Ref<T>(target)] {
                    if (ref.IsAlive()) (ref.Get()->*Method)();
                });
        } else {
            action._fn =
                std::make_shared<const std::function<void()>>([target] { (target->*Method)(); });
        }
        action._key = &MethodKey<Method>::key;
        action._target = target;
        return action;
    }

    explicit operator bool() const { return _fn != nullptr; }
    void operator()() const {
        if (_fn) (*_fn)();
    }

    friend bool operator==(const DelayedAction& a, const DelayedAction& b) {
        return a._key == b._key && a._target == b._target;
    }

private:
    template <auto Method>
    struct MethodKey {
        static constexpr char key = 0;
    };

    std::shared_ptr<const std::function<void()>> _fn;
    const void* _key = nullptr;
    const void* _target = nullptr;
};

}  // namespace corvane
