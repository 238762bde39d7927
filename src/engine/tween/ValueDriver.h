// Generic tween drivers over a getter and a setter: an absolute one (from the value at the
// start to a target) and a relative one (adds its share of a change each step, so several
// relative tweens on one value add up).
#pragma once

#include <functional>
#include <utility>

#include "engine/tween/Tween.h"

namespace engine {

template <typename T>
class ValueDriver : public TweenDriver {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    ValueDriver(Getter get, Setter set, T to, std::function<bool()> alive = {})
        : _get(std::move(get)),
          _set(std::move(set)),
          _alive(std::move(alive)),
          _from(to),
          _to(to) {}

    bool Alive() const override { return !_alive || _alive(); }
    void Begin() override { _from = _get(); }
    void Apply(float e) override { _set(_from + (_to - _from) * e); }

private:
    Getter _get;
    Setter _set;
    std::function<bool()> _alive;
    T _from;
    T _to;
};

template <typename T>
class RelativeDriver : public TweenDriver {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    RelativeDriver(Getter get, Setter set, T by, std::function<bool()> alive = {})
        : _get(std::move(get)), _set(std::move(set)), _alive(std::move(alive)), _by(by) {}

    bool Alive() const override { return !_alive || _alive(); }
    void Begin() override { _applied = 0.0f; }
    void Apply(float e) override {
        _set(_get() + _by * (e - _applied));
        _applied = e;
    }

private:
    Getter _get;
    Setter _set;
    std::function<bool()> _alive;
    T _by;
    float _applied = 0.0f;
};

}  // namespace engine
