// Scrolling motion; see ScrollPhysics.h.
#include "engine/ui/ScrollPhysics.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Below this speed (units per second) coasting stops.
constexpr float kRestSpeed = 1.0f;

// A critically damped spring towards `target`: reaches it in about `smoothTime` without
// overshooting, whatever the frame length.
float Spring(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Never past the target.
    if ((target - current > 0.0f) == (result > target)) {
        result = target;
        velocity = 0.0f;
    }
    return result;
}
}  // namespace

void ScrollPhysics::SetBounds(float max, float viewLength) {
    _max = std::max(0.0f, max);
    _view = std::max(1.0f, viewLength);
}

void ScrollPhysics::SetPosition(float position) {
    _position = std::clamp(position, 0.0f, _max);
    _velocity = 0.0f;
}

float ScrollPhysics::Overshoot(float position) const {
    if (position < 0.0f) return position;
    if (position > _max) return position - _max;
    return 0.0f;
}

float ScrollPhysics::RubberBand(float over) const {
    // Grows ever more slowly: a long pull moves the content at most one viewport.
    return (1.0f - 1.0f / (std::fabs(over) * 0.55f / _view + 1.0f)) * _view *
           (over < 0 ? -1.0f : 1.0f);
}

void ScrollPhysics::BeginDrag() {
    _dragging = true;
    _dragStart = _position;
    _lastPosition = _position;
    _velocity = 0.0f;
}

void ScrollPhysics::DragTo(float delta) {
    if (!_dragging) return;
    float wanted = _dragStart + delta;
    float over = Overshoot(wanted);
    _position = over == 0.0f ? wanted : wanted - over + RubberBand(over);
}

void ScrollPhysics::EndDrag() {
    _dragging = false;
}

bool ScrollPhysics::Step(float dt) {
    if (dt <= 0.0f) return false;
    float before = _position;
    if (_dragging) {
        // The coasting speed follows the recent drag speed, smoothed over a few frames.
        float speed = (_position - _lastPosition) / dt;
        _velocity += (speed - _velocity) * std::min(1.0f, dt * 10.0f);
    } else {
        float over = Overshoot(_position);
        if (over != 0.0f) {
            _position = Spring(_position, _position - over, _velocity, _elasticity, dt);
            if (std::fabs(_velocity) < kRestSpeed) _velocity = 0.0f;
            if (std::fabs(Overshoot(_position)) < 0.01f) {
                _position = std::clamp(_position, 0.0f, _max);
            }
        } else if (_inertia && _velocity != 0.0f) {
            _velocity *= std::pow(_deceleration, dt);
            if (std::fabs(_velocity) < kRestSpeed) _velocity = 0.0f;
            _position += _velocity * dt;
        } else {
            _velocity = 0.0f;
        }
    }
    _lastPosition = _position;
    return _position != before;
}

bool ScrollPhysics::Settled() const {
    return !_dragging && _velocity == 0.0f && Overshoot(_position) == 0.0f;
}

}  // namespace engine
