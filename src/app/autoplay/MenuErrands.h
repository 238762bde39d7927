// What the autoplay bot does on the main menu besides starting levels, by taps as a player
// would. Out of lives, the first time and every third after it buys five with coins in the
// heart popup when it has the price; the other times (and short of coins) it waits for one:
// it moves the lives clock on by one refill interval (`Life_Manager::SetClock`) and lets the
// refill routine credit it. The soak's bot also spins the prize wheel (every 300 levels: five
// spins fill a run), and every 25 levels opens the picture gallery, buying from the random box
// when it has the price; on every other such visit it first rests on the menu until an
// interstitial may show again and then enlarges a picture, where the game asks for one.
#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace engine {
class RectTransform;
}

namespace app {

class MenuErrands {
public:
    // Presses and releases over the rectangle; says what it tapped when it is covered.
    using TapFn = std::function<void(engine::RectTransform*, const char*)>;
    // Coins the soak's bot saves for lives and the random box before it pays hints with coins.
    static constexpr int CoinReserve = 1500;
    // Game seconds a rest may last before it counts as stuck.
    static constexpr double RestLimitSeconds = 600.0;
    // Of this many times out of lives, the bot pays once (the first).
    static constexpr int BuyEvery = 3;

    explicit MenuErrands(TapFn tap);
    // Puts the system clock back for the lives.
    ~MenuErrands();
    MenuErrands(const MenuErrands&) = delete;
    MenuErrands& operator=(const MenuErrands&) = delete;

    bool Busy() const { return _errand != Errand::None; }
    // Out of lives: opens the heart popup through the play button.
    void BeginLives();
    // The soak's errands due before the level after `played` levels; false when none is.
    bool BeginDue(int played);
    // One frame of the running errand; false when it is waiting without progress.
    bool Step();
    // "lives bought 3, waited for 2; 5 spins; 4 boxes; 40 gallery visits (20 rests)".
    std::string Summary() const;

private:
    enum class Errand { None, Lives, Wheel, Gallery };
    void Start(Errand errand, const char* what);
    void Next(int step);
    void Done();
    // Logged as an error: the soak fails on it.
    void GiveUp(const std::string& why);
    bool StepLives();
    bool StepWheel();
    bool StepGallery();

    TapFn _tap;
    Errand _errand = Errand::None;
    const char* _what = "";
    int _step = 0;
    int _frames = 0;  // in this step
    int _spinsBefore = 0;
    bool _rest = false;
    std::chrono::system_clock::duration _clockAhead{0};
    int _outs = 0;
    int _livesBought = 0;
    int _livesWaited = 0;
    int _spins = 0;
    int _boxes = 0;
    int _visits = 0;
    int _rests = 0;
};

}  // namespace app
