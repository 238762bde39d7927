// A vibrator that only records: each request with its duration, amplitude and the kind of call
// (plain or one-shot), so tests and the developer option --vibrator can see what a phone would
// have felt. It keeps the latest requests only, so a long run stays small.
#pragma once

#include <cstddef>
#include <deque>

#include "engine/haptics/IVibrator.h"

namespace engine {

struct VibrationRequest {
    int milliseconds = 0;
    int amplitude = 0;  // 0 for a plain vibration, which has none
    bool oneShot = false;

    bool operator==(const VibrationRequest&) const = default;
};

class SimulatedVibrator : public IVibrator {
public:
    static constexpr int DefaultApiLevel = 33;
    static constexpr std::size_t MaxKept = 256;

    bool HasVibrator() const override { return _hasVibrator; }
    int ApiLevel() const override { return _apiLevel; }
    void Vibrate(int milliseconds) override;
    void VibrateOneShot(int milliseconds, int amplitude) override;

    // Device emulation: the API level, no vibrator at all, and one log line per request.
    void SetApiLevel(int level) { _apiLevel = level; }
    void SetHasVibrator(bool has) { _hasVibrator = has; }
    void SetLogRequests(bool log) { _log = log; }

    const std::deque<VibrationRequest>& Requests() const { return _requests; }
    // Forgets the requests and restores the default device.
    void Reset();

private:
    void Record(VibrationRequest request);

    std::deque<VibrationRequest> _requests;
    int _apiLevel = DefaultApiLevel;
    bool _hasVibrator = true;
    bool _log = false;
};

}  // namespace engine
