// The autoplay bot: plays a number of levels from the menu scene the way a player does, by
// pointer presses and releases on the buttons and tiles it sees (through the engine's input
// routing). It continues a lost level once, as after a rewarded video, otherwise goes home
// and plays on; ads are watched to their end and closed. In every level it presses each hint
// button once when it can pay for it (the lamp early, then the undo, then the shuffle) and
// follows the lamp's tiles. One line per level and a summary (with the ads it saw and the
// hints it used) go to stdout; the run then quits, with exit code 0 only when every
// level came to an end with no error logged and no interstitial opened into a level. On a
// first start it picks the preselected language and reads the tutorial through. Out of lives
// it buys them with coins, or waits for one on the lives clock (`MenuErrands`); the soak's bot
// also spins the wheel, opens the random box and rests for interstitials there.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/autoplay/MenuErrands.h"
#include "engine/events/Event.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/KeptFind.h"
#include "engine/scene/Ref.h"

namespace engine {
class RectTransform;
}
namespace corvane {
class ButtonHint;
}
namespace tripletile {
class TripleTileGameView;
}

namespace app {

class AutoPlayer : public engine::Component {
public:
    // Frames without progress after which the run counts as stuck.
    static constexpr int StuckFrames = 60 * 60 * 5;

    // `poor`: taps as a careless player does, to walk the losing road.
    // `startLevel` > 0: the first level played is that one, whatever the save says.
    // `mixed` (soaks): every fourth level poor, and every fourth level the next of en, ar, jp, ru
    // and th.
    void Configure(int levels, bool poor = false, int startLevel = 0, bool mixed = false) {
        _levels = levels;
        _poor = poor;
        _startLevel = startLevel;
        _mixed = mixed;
    }
    int ExitCode() const { return _exitCode; }
    // Levels that came to an end.
    int Played() const { return _played; }
    // Successful uses of a hint class in this run.
    int HintUses(const std::string& logicClass) const;

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    enum class Phase { Menu, Playing, Ended, Done };
    // Presses and releases the pointer over the rectangle's centre; false when something
    // else lies on top there.
    bool Tap(engine::RectTransform* target, const char* what);
    // An open full-screen ad: watched to its end and closed; true while one is open.
    bool WatchAd();
    // The language menu of a first start and the first game's tutorial; true while one is up.
    bool StepFirstStart();
    void StepMenu();
    void StepGame();
    // Presses the hint due at this move of the level; true when it pressed one.
    bool TryHint();
    // A tile the lamp marks, or null.
    engine::RectTransform* LampTile();
    void Finish(const std::string& result);
    // "3 (BackHint 1, LampHint 1, ShuffleHint 1)".
    std::string HintSummary() const;
    void Fail(const std::string& why);

    // Kept between frames: looking them up at every step would be measured with the frames.
    engine::KeptFind<tripletile::TripleTileGameView> _view;
    engine::Ref<tripletile::TripleTileGameView> _hintsOf;  // the level _hintButtons are of
    std::vector<engine::Ref<corvane::ButtonHint>> _hintButtons;
    int _levels = 0;
    int _startLevel = 0;
    int _played = 0;
    int _won = 0;
    int _lost = 0;
    int _moves = 0;
    long _totalMoves = 0;
    double _totalSeconds = 0.0;
    double _levelStart = 0.0;
    int _levelNumber = 0;
    int _continues = 0;
    int _cooldown = 0;
    int _idleFrames = 0;
    int _errors = 0;
    int _logSink = 0;
    engine::SubscriptionId _hintSub = 0;
    std::map<std::string, int, std::less<>> _hintUses;
    std::set<std::string, std::less<>> _hintsTried;  // in this level
    std::unique_ptr<MenuErrands> _errands;
    int _errandsDueFor = -1;  // the level count whose errands have begun
    int _exitCode = 0;
    bool _sawTriple = false;
    bool _poor = false;
    bool _mixed = false;
    Phase _phase = Phase::Menu;
};

}  // namespace app
