// How the wheel turns during one spin, as a function of the time since it started: it speeds
// up to its top speed for a while, coasts to a stop and then snaps in 0.2 s so the sector under
// the pointer stands centred in the window. Being a function of time, not a sum of per-frame
// steps, the stop (and so the prize) is the same at any frame rate and is known at the start.
#pragma once

namespace tripletile {

class WheelMotion {
public:
    // Speeds are degrees per 1/60 s frame, accelerations those speeds gained or lost per
    // second: the wheel's feel was tuned at 60 frames per second.
    static constexpr float MinTopSpeed = 4.0f, MaxTopSpeed = 6.0f;
    static constexpr float MinDuration = 2.5f, MaxDuration = 3.5f;
    static constexpr float SpeedUp = 3.0f, SlowDown = 2.0f;
    static constexpr float SnapSeconds = 0.2f;
    // World rotation at which a sector begins to stand in the window (the pointer is at the top).
    static constexpr float WindowStart = 180.0f;

    WheelMotion() = default;
    // `sectors` > 0; `startAngle` the wheel's rotation in degrees.
    WheelMotion(float startAngle, float topSpeed, float duration, int sectors);

    // The wheel's rotation `seconds` after the start, in [0, 360).
    float AngleAt(double seconds) const;
    // Where it comes to rest (AngleAt(Duration())).
    float FinalAngle() const { return _target; }
    double Duration() const { return _accelSeconds + _coastSeconds + SnapSeconds; }

    // The rest position nearest `angle` that centres a sector in the window.
    static float SnapTarget(float angle, int sectors);
    static float Normalized(double degrees);

private:
    double Travel(double seconds) const;

    double _start = 0.0;
    double _topSpeed = 0.0;  // degrees per second
    double _speedUp = 0.0;   // degrees per second squared
    double _slowDown = 0.0;
    double _accelSeconds = 0.0;
    double _coastSeconds = 0.0;
    double _leaveSpeed = 0.0;  // when the coast begins
    float _stop = 0.0f;        // where the coast ends, before the snap
    float _target = 0.0f;
};

}  // namespace tripletile
