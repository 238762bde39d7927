// The recording vibrator and the current-vibrator switch.
#include "engine/haptics/SimulatedVibrator.h"

#include <string>

#include "engine/log/Log.h"

namespace engine {

namespace {
// Not owned here: an installed vibrator must stay alive until another one or null replaces it.
IVibrator* current = nullptr;
}

IVibrator& IVibrator::Current() {
    // One instance for the process, so its recorded requests survive while another vibrator is
    // installed.
    static SimulatedVibrator simulated;
    return current ? *current : simulated;
}

void IVibrator::SetCurrent(IVibrator* vibrator) {
    current = vibrator;
}

void SimulatedVibrator::Vibrate(int milliseconds) {
    Record({milliseconds, 0, false});
}

void SimulatedVibrator::VibrateOneShot(int milliseconds, int amplitude) {
    Record({milliseconds, amplitude, true});
}

void SimulatedVibrator::Record(VibrationRequest request) {
    if (_log) {
        Log::Info("Vibrator: " + std::to_string(request.milliseconds) + " ms" +
                  (request.oneShot ? " one-shot at amplitude " + std::to_string(request.amplitude)
                                   : std::string(" plain")) +
                  " (API " + std::to_string(_apiLevel) + ")");
    }
    _requests.push_back(request);
    // Trimmed after adding, so the newest request is kept: the 257th pushes out the first.
    if (_requests.size() > MaxKept) _requests.pop_front();
}

// Also turns request logging off, but does not change which vibrator is current.
void SimulatedVibrator::Reset() {
    _requests.clear();
    _apiLevel = DefaultApiLevel;
    _hasVibrator = true;
    _log = false;
}

}  // namespace engine
