// See WheelMotion.h.
#include "tilegame/spin/WheelMotion.h"

#include <algorithm>
#include <cmath>

namespace tripletile {
namespace {

// Computes a whole spin in closed form. The constructor converts per-frame speeds to seconds and
// works out the stop and the snapped target; AngleAt then only evaluates the curve, so times may
// be asked in any order.
constexpr double FramesPerSecond = 60.0;

}  // namespace

WheelMotion::WheelMotion(float startAngle, float topSpeed, float duration, int sectors)
    : _start(Normalized(startAngle)),
      _topSpeed(double(topSpeed) * FramesPerSecond),
      _speedUp(double(SpeedUp) * FramesPerSecond),
      _slowDown(double(SlowDown) * FramesPerSecond),
      _accelSeconds(std::max(0.0, double(duration))) {
    // A short duration may end before top speed is reached, hence the minimum. Example from angle
    // 0 with speed 4, duration 3 and 8 sectors: 240 degrees/s, a 2 s coast, 560 + 240 = 800
    // degrees travelled, stop at 80, target 67.5.
    _leaveSpeed = std::min(_topSpeed, _speedUp * _accelSeconds);
    _coastSeconds = _slowDown > 0 ? _leaveSpeed / _slowDown : 0.0;
    _stop = Normalized(_start + Travel(_accelSeconds + _coastSeconds));
    _target = SnapTarget(_stop, std::max(1, sectors));
}

double WheelMotion::Travel(double t) const {
    t = std::clamp(t, 0.0, _accelSeconds + _coastSeconds);
    // Seconds needed to reach top speed; beyond them the wheel turns at constant speed.
    double reach = _speedUp > 0 ? _topSpeed / _speedUp : 0.0;
    auto accelTravel = [&](double s) {
        if (s <= reach) return 0.5 * _speedUp * s * s;
        return 0.5 * _speedUp * reach * reach + _topSpeed * (s - reach);
    };
    if (t <= _accelSeconds) return accelTravel(t);
    double c = t - _accelSeconds;
    return accelTravel(_accelSeconds) + _leaveSpeed * c - 0.5 * _slowDown * c * c;
}

float WheelMotion::AngleAt(double seconds) const {
    double moving = _accelSeconds + _coastSeconds;
    if (seconds < moving) return Normalized(_start + Travel(seconds));
    double k = std::clamp((seconds - moving) / SnapSeconds, 0.0, 1.0);
    // Returns the stored target itself, so the last angle equals FinalAngle() with no rounding
    // difference.
    if (k >= 1.0) return _target;
    // The short way to the target, which lies within half a sector.
    double delta = std::remainder(double(_target) - double(_stop), 360.0);
    return Normalized(_stop + delta * k);
}

float WheelMotion::SnapTarget(float angle, int sectors) {
    double step = 360.0 / std::max(1, sectors);
    double u = std::fmod(double(angle) - WindowStart + 720.0, 360.0);
    return Normalized(WindowStart + (std::floor(u / step) + 0.5) * step);
}

float WheelMotion::Normalized(double degrees) {
    double a = std::fmod(degrees, 360.0);
    if (a < 0) a += 360.0;
    float f = float(a);
    // A tiny negative angle plus 360 can round up to 360.0f as a float; this keeps the result
    // below 360.
    return f >= 360.0f ? 0.0f : f;
}

}  // namespace tripletile
