// The motion of a scrolling list along one axis, apart from any widget: a position between 0
// and a maximum, dragged by the pointer (with a rubber band past either end), then coasting
// with the velocity of the drag, slowing by a rate per second, and springing back inside the
// bounds. Step() reports whether the position moved, so a list at rest costs nothing.
#pragma once

namespace engine {

class ScrollPhysics {
public:
    float Position() const { return _position; }
    float Velocity() const { return _velocity; }
    float Max() const { return _max; }
    // The scrollable length (content minus viewport, never negative) and the viewport's
    // length, which sizes the rubber band.
    void SetBounds(float max, float viewLength);
    void SetPosition(float position);
    void SetInertia(bool inertia) { _inertia = inertia; }
    // Fraction of the velocity kept after one second of coasting.
    void SetDecelerationRate(float rate) { _deceleration = rate; }
    // Seconds the spring takes to bring an overshoot back.
    void SetElasticity(float seconds) { _elasticity = seconds; }

    void BeginDrag();
    // The pointer moved the content by `delta` since the drag began.
    void DragTo(float delta);
    void EndDrag();
    bool Dragging() const { return _dragging; }
    // Stops any coasting (a press on a moving list catches it).
    void Stop() { _velocity = 0.0f; }

    // Advances by `dt` seconds; true when the position changed.
    bool Step(float dt);
    // Not dragged, not moving and inside its bounds.
    bool Settled() const;

private:
    float Overshoot(float position) const;
    float RubberBand(float overStretch) const;

    float _position = 0.0f;
    float _velocity = 0.0f;
    float _max = 0.0f;
    float _view = 1.0f;
    float _dragStart = 0.0f;
    float _lastPosition = 0.0f;
    float _deceleration = 0.135f;
    float _elasticity = 0.1f;
    bool _inertia = true;
    bool _dragging = false;
};

}  // namespace engine
