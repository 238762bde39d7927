// The device's vibrator, as the platform offers it: whether there is one, the platform's API
// level, a plain vibration of N milliseconds, and (from API level 26) a one-shot vibration of
// N milliseconds at an amplitude of 1-255. The desktop has no vibrator: a simulated one that
// records each request stands in until a backend installs the real one.
#pragma once

namespace engine {

class IVibrator {
public:
    // The first API level with one-shot vibrations at an amplitude.
    static constexpr int OneShotApiLevel = 26;

    virtual ~IVibrator() = default;
    virtual bool HasVibrator() const = 0;
    virtual int ApiLevel() const = 0;
    virtual void Vibrate(int milliseconds) = 0;
    virtual void VibrateOneShot(int milliseconds, int amplitude) = 0;

    // The vibrator the game uses; the simulated one until another is installed.
    static IVibrator& Current();
    static void SetCurrent(IVibrator* vibrator);  // null: back to the simulated one
};

}  // namespace engine
