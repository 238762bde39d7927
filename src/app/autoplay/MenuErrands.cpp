// See MenuErrands.h.
#include "app/autoplay/MenuErrands.h"

#include "app/autoplay/ReadyMenu.h"
#include "engine/ads/sim/SimulatedMobileAds.h"
#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/popup/Popup.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/ads/AdsService.h"
#include "framework/collection/ImageCollectionListLoader.h"
#include "framework/lives/LIfe_call.h"
#include "framework/lives/Life_Manager.h"
#include "framework/menus/ButtonCloseMenu.h"
#include "framework/menus/MenusService.h"
#include "framework/menus/panels/RewardResourceMenu.h"
#include "framework/menus/panels/TextMessageMenu.h"
#include "framework/services/resources/ResourcesService.h"
#include "tilegame/menus/MainMenu.h"
#include "tilegame/spin/ButtonSpin.h"
#include "tilegame/spin/Spin.h"
#include "tilegame/spin/SpinController.h"
#include "tilegame/spin/SpinMenu.h"

namespace app {
namespace {

// Frames a step may wait for the screen before the errand counts as stuck.
constexpr int StepLimit = 60 * 30;
// Frames a popup is given to finish opening before it is tapped.
constexpr int Settle = 30;

// Shown, or still on screen while it hides.
bool OnScreen(const corvane::BaseMenu* menu) {
    // Goes by what is drawn in the hierarchy, so a menu that was told to close still counts until
    // its object is inactive. A null menu counts as off screen.
    return menu && menu->gameObject()->ActiveInHierarchy();
}

// Without a resources service this reads as 0 coins, which sends the lives errand to waiting and
// skips the random box.
int Coins() {
    auto* resources = corvane::ResourcesService::Instance();
    return resources ? resources->GetResourceValueInt(corvane::ResourcesService::CoinKey, 0) : 0;
}

// Null for a missing or inactive object, so the result of a lookup by name can be passed straight
// in.
engine::RectTransform* RectOf(engine::GameObject* o) {
    return o && o->ActiveInHierarchy() ? o->GetComponent<engine::RectTransform>() : nullptr;
}

// The first active object of that name under `root`.
engine::GameObject* ActiveNamed(engine::GameObject* root, std::string_view name) {
    if (!root) return nullptr;
    // Depth first: a child's whole subtree is searched before its next sibling. An inactive child
    // is skipped with everything below it, so a hidden copy of a button is not picked.
    for (engine::GameObject* child : root->Children()) {
        if (!child->ActiveInHierarchy()) continue;
        if (child->Name() == name) return child;
        if (engine::GameObject* found = ActiveNamed(child, name)) return found;
    }
    return nullptr;
}

// The heart popup's trade button, while its popup is open.
corvane::LIfe_call* HeartTrade() {
    auto* trade = engine::GameObject::FindObjectOfType<corvane::LIfe_call>();
    return trade && trade->gameObject()->ActiveInHierarchy() ? trade : nullptr;
}

// The nearest popup, starting with the object itself and then going up through its parents; null
// when none of them has one.
engine::Popup* PopupAbove(engine::GameObject* o) {
    for (; o; o = o->Parent()) {
        if (auto* popup = o->GetComponent<engine::Popup>()) return popup;
    }
    return nullptr;
}

bool FullScreenAdOpen() {
    // With any other ads implementation the cast gives null and the answer is false: only the
    // simulated ads can tell whether one is open.
    auto* ads = dynamic_cast<engine::SimulatedMobileAds*>(&engine::IMobileAds::Current());
    return ads && ads->IsFullScreenAdOpen();
}

// The gallery counts as closed, and this returns null, as soon as its object is inactive, even
// though the loader instance still exists.
engine::GameObject* Gallery() {
    auto* gallery = corvane::ImageCollectionListLoader::Instance();
    return gallery && gallery->gameObject()->ActiveInHierarchy() ? gallery->gameObject() : nullptr;
}

}  // namespace

// The clock function holds `this` and reads `_clockAhead` at each call, so a later change of the
// offset takes effect without setting the clock again. It also ties the object to its address,
// which is why it cannot be copied.
MenuErrands::MenuErrands(TapFn tap) : _tap(std::move(tap)) {
    // The lives clock runs with the system clock until the bot has to wait for a life.
    corvane::Life_Manager::SetClock(
        [this] { return std::chrono::system_clock::now() + _clockAhead; });
}

MenuErrands::~MenuErrands() {
    // The installed function must not outlive this object, whose `_clockAhead` it reads.
    corvane::Life_Manager::SetClock(nullptr);
}

// Replaces whatever errand is set without asking `Busy`, and taps nothing itself: the first tap
// comes from a later `Step`.
void MenuErrands::Start(Errand errand, const char* what) {
    _errand = errand;
    // Only the pointer is kept, for `GiveUp` to print later, so the text must live as long as the
    // errand. The callers here pass string literals.
    _what = what;
    _step = 0;
    _frames = 0;
    engine::Log::Info(std::string("Autoplay: frame ") + std::to_string(engine::Time::FrameCount()) +
                      ": " + what);
}

// Restarting the frame count gives every step its own settle time and its own limit.
void MenuErrands::Next(int step) {
    _step = step;
    _frames = 0;
}

void MenuErrands::Done() {
    _errand = Errand::None;
}

// The step number is that of the step that was waiting, not of the tap before it. A tap that had
// no effect therefore shows up under the following step.
void MenuErrands::GiveUp(const std::string& why) {
    engine::Log::Error(std::string("Autoplay: ") + _what + ": " + why + " (step " +
                       std::to_string(_step) + ")");
    Done();
}

void MenuErrands::BeginLives() {
    Start(Errand::Lives, "out of lives");
}

// The two schedules never meet: 300 is a multiple of 25, so a wheel count (10, 310, 610) leaves 10
// when divided by 25, while a gallery count leaves 20.
bool MenuErrands::BeginDue(int played) {
    if (played % 300 == 10) {
        Start(Errand::Wheel, "prize wheel");
        return true;
    }
    if (played % 25 == 20) {
        // Every other gallery visit rests: 20 and 70 levels do, 45 and 95 do not.
        _rest = played % 50 == 20;
        Start(Errand::Gallery, _rest ? "rest, then the gallery" : "gallery");
        return true;
    }
    return false;
}

bool MenuErrands::Step() {
    if (_errand == Errand::None) return false;
    // Counted before the step runs, so a step sees 1 on its first frame, and a wait for `Settle`
    // ends on its 30th.
    ++_frames;
    bool moved = false;
    switch (_errand) {
        case Errand::Lives:
            moved = StepLives();
            break;
        case Errand::Wheel:
            moved = StepWheel();
            break;
        case Errand::Gallery:
            moved = StepGallery();
            break;
        case Errand::None:
            break;
    }
    // A rest waits long on purpose; every other step has a screen to wait for.
    bool resting = _errand == Errand::Gallery && _step == 0;
    // `Busy` is asked again because the step may just have ended the errand, leaving its old frame
    // count behind. A step that moved on has a count of 0 and cannot trip the limit.
    if (Busy() && !resting && _frames > StepLimit) GiveUp("the screen did not come");
    // A rest reports progress although nothing moves, so that the caller does not take the long
    // wait for a stuck run.
    return moved || resting;
}

// Buying goes through steps 0, 1, 3; waiting goes through 0, 1, 2, 3. Both ways end only when the
// popup is gone and a life is there.
bool MenuErrands::StepLives() {
    switch (_step) {
        case 0:  // the play button opens the heart popup when no life is left
            if (auto* menu = ReadyMenu<tripletile::MainMenu>(); menu && menu->PlayButton()) {
                _tap(menu->PlayButton()->GetComponent<engine::RectTransform>(), "play button");
                Next(1);
                return true;
            }
            return false;
        case 1: {
            corvane::LIfe_call* trade = HeartTrade();
            // This return has to stay ahead of the `_outs++` below, which must run once for each
            // time out of lives. Counted on waiting frames, the turns to pay would be used up. The
            // turn also passes when coins are short: with 0 coins on the first time out, the next
            // turn to pay is the fourth.
            if (!trade || _frames < Settle) return false;
            // The first time out, and every third after, it pays when it can: the other times,
            // and short of coins, it waits, so the soak's coins also reach the random box.
            if (_outs++ % BuyEvery == 0 && Coins() >= corvane::LIfe_call::Price) {
                engine::Log::Info("Autoplay: buying " + std::to_string(corvane::LIfe_call::Lives) +
                                  " lives for " + std::to_string(corvane::LIfe_call::Price) +
                                  " coins");
                _tap(trade->GetComponent<engine::RectTransform>(), "heart popup's buy button");
                // Counts purchases, not lives: one tap adds 1, however many lives it brings.
                ++_livesBought;
                Next(3);
            } else {
                // Too few coins: a life comes with time; the bot lets one interval pass.
                auto* lives = corvane::Life_Manager::Instance();
                // The offset only grows: two waits at an interval of 30 minutes leave the lives
                // clock an hour ahead. The half hour is the fallback when there is no manager to
                // ask.
                _clockAhead += lives ? std::chrono::duration_cast<std::chrono::seconds>(
                                           lives->ChargingInterval())
                                     : std::chrono::seconds(30 * 60);
                engine::Log::Info("Autoplay: " + std::to_string(Coins()) +
                                  " coins, waiting for a life");
                ++_livesWaited;
                Next(2);
            }
            return true;
        }
        case 2:  // the refill routine credits the life, then the popup is closed by its cross
            // Closing waits for the life, since step 3 needs one to finish the errand.
            if (corvane::Life_Manager::StoredLife() <= 0) return false;
            if (corvane::LIfe_call* trade = HeartTrade()) {
                engine::Popup* popup = PopupAbove(trade->gameObject());
                _tap(RectOf(ActiveNamed(popup ? popup->gameObject() : nullptr, "Close")),
                     "heart popup's close button");
            }
            Next(3);
            return true;
        case 3:
            // The popup may go before the life is stored or after it; ending on only one of them
            // could hand back a menu still covered, or a player still without lives.
            if (HeartTrade() || corvane::Life_Manager::StoredLife() <= 0) return false;
            Done();
            return true;
    }
    return false;
}

// One visit makes at most one spin. Step 3 is the common way out, whether the wheel turned, had no
// spins left or did not start.
bool MenuErrands::StepWheel() {
    auto* menu = corvane::MenusService::GetInstance<tripletile::SpinMenu>();
    auto* spin = menu ? menu->GetComponentInChildren<tripletile::Spin>(true) : nullptr;
    switch (_step) {
        case 0:
            if (!ReadyMenu<tripletile::MainMenu>()) return false;
            _tap(RectOf(engine::GameObject::Find("ButtonWheel")), "wheel entry");
            Next(1);
            return true;
        case 1: {
            if (!ReadyMenu<tripletile::SpinMenu>() || _frames < Settle) return false;
            // Taken before the tap, as step 2 recognises a paid spin only by the count falling
            // below this value.
            _spinsBefore = tripletile::SpinController::Instance().CountAvailableSpins();
            auto* button = menu->GetComponentInChildren<tripletile::ButtonSpin>();
            // Nothing to spin with or to press: the menu is closed again without counting a spin.
            if (_spinsBefore <= 0 || !button) {
                Next(3);
                return true;
            }
            _tap(button->GetComponent<engine::RectTransform>(), "spin button");
            Next(2);
            return true;
        }
        case 2: {
            // Turned and paid: the count fell, the wheel rests and the prize panel has gone.
            int left = tripletile::SpinController::Instance().CountAvailableSpins();
            bool turning = spin && spin->IsRun();
            bool prize =
                OnScreen(corvane::MenusService::GetInstance<corvane::RewardResourceMenu>());
            // All three are needed: with 1 spin before and 0 now, the wheel may still be turning
            // or the prize panel may still cover the close button.
            if (left < _spinsBefore && !turning && !prize) {
                ++_spins;
                engine::Log::Info("Autoplay: wheel spun, " + std::to_string(left) + " spins left");
                Next(3);
                return true;
            }
            // No video to pay the spin with: nothing turns.
            if (left == _spinsBefore && !turning && _frames > 120) {
                // The 120 frames keep a spin that is slow to start from being taken for one that
                // was refused.
                engine::Log::Info("Autoplay: the wheel did not turn (no video)");
                Next(3);
                return true;
            }
            // A turning wheel or an open prize counts as progress for the caller, but the frames
            // still add up towards `StepLimit`.
            return turning || prize;
        }
        case 3: {
            // Either panel may follow the spin, so the close button is left alone until both have
            // left the screen.
            if (OnScreen(corvane::MenusService::GetInstance<corvane::TextMessageMenu>()) ||
                OnScreen(corvane::MenusService::GetInstance<corvane::RewardResourceMenu>()))
                return false;
            auto* close = menu ? menu->GetComponentInChildren<corvane::ButtonCloseMenu>() : nullptr;
            if (!close) return false;
            _tap(close->GetComponent<engine::RectTransform>(), "wheel's close button");
            Next(4);
            return true;
        }
        case 4:
            // The main menu alone is not enough: the wheel's menu must have finished hiding too,
            // or the next tap could land on it.
            if (!ReadyMenu<tripletile::MainMenu>() || OnScreen(menu)) return false;
            Done();
            return true;
    }
    return false;
}

// A visit with a rest goes through the steps in order and enlarges a picture in 2 to 4; one
// without skips from 2 to 5.
bool MenuErrands::StepGallery() {
    engine::GameObject* gallery = Gallery();
    switch (_step) {
        case 0: {  // the rest: until an interstitial may show again
            // A visit without a rest passes through here in a single frame.
            if (!_rest) {
                Next(1);
                return true;
            }
            auto* ads = corvane::AdsService::Instance();
            if (ads && ads->IsInterstitialAvailable()) {
                // Only rests that ended with an interstitial available are counted; one that ran
                // out of time is not.
                ++_rests;
                engine::Log::Info("Autoplay: rested " + std::to_string(_frames / 60) + " s");
                Next(1);
                return true;
            }
            // 600 seconds at 60 frames each make 36000 frames. The rest needs this limit of its
            // own because `Step` exempts it from `StepLimit`.
            if (_frames > int(RestLimitSeconds * 60)) {
                // Every load of the rest got no fill: the visit goes on without the ad.
                engine::Log::Info("Autoplay: no interstitial after a rest");
                // Clearing the flag turns this into a plain visit, so step 2 goes on to the random
                // box without enlarging a picture.
                _rest = false;
                Next(1);
            }
            return false;
        }
        case 1:
            if (!ReadyMenu<tripletile::MainMenu>()) return false;
            _tap(RectOf(engine::GameObject::Find("ButtonCollection")), "gallery entry");
            ++_visits;
            Next(2);
            return true;
        case 2: {
            if (!gallery || _frames < Settle) return false;
            engine::GameObject* picture = ActiveNamed(gallery, "Button_Expansion");
            if (_rest && picture) {
                // The game may show an interstitial here; WatchAd sees it to its end.
                _tap(RectOf(picture), "gallery picture");
                Next(3);
            } else {
                Next(5);
            }
            return true;
        }
        case 3: {
            // An open ad lies over the picture, so nothing is tapped until it has closed;
            // meanwhile the wait counts as progress.
            if (FullScreenAdOpen()) return true;
            engine::GameObject* expansion =
                engine::GameObject::Find(corvane::ImageCollectionListLoader::ExpansionName);
            // The expansion has to be there and the step 30 frames old before its close button is
            // looked for.
            if (!expansion || !expansion->ActiveInHierarchy() || _frames < Settle) return false;
            _tap(RectOf(ActiveNamed(expansion, "Button-Close (1)")), "picture's close button");
            Next(4);
            return true;
        }
        case 4: {
            engine::GameObject* expansion =
                engine::GameObject::Find(corvane::ImageCollectionListLoader::ExpansionName);
            // The random box is not tapped while the enlarged picture is still up.
            if (expansion && expansion->ActiveInHierarchy()) return false;
            Next(5);
            return true;
        }
        case 5:
            if (!gallery) return false;
            // At most one box a visit. With too few coins the step goes on all the same, and the
            // gallery is closed.
            if (Coins() >= corvane::ImageCollectionListLoader::RandomBoxPrice) {
                engine::Log::Info("Autoplay: random box with " + std::to_string(Coins()) +
                                  " coins");
                _tap(RectOf(ActiveNamed(gallery, "RandomBox")), "random box");
                ++_boxes;
            }
            Next(6);
            return true;
        case 6: {  // the drawn picture shows for a moment and closes itself
            engine::GameObject* drawn =
                engine::GameObject::Find(corvane::ImageCollectionListLoader::DrawnName);
            // Right after the tap the drawn picture may not be up yet, and its absence would look
            // like its end. The 30 frames give it time to appear; without a purchase they are just
            // a short pause.
            if ((drawn && drawn->ActiveInHierarchy()) || _frames < Settle) return false;
            _tap(RectOf(ActiveNamed(gallery, "Button-Close")), "gallery's close button");
            Next(7);
            return true;
        }
        case 7:
            // Done only when the gallery is inactive and the main menu is ready again, so the next
            // level starts from a clear menu.
            if (gallery || !ReadyMenu<tripletile::MainMenu>()) return false;
            Done();
            return true;
    }
    return false;
}

// Totals since this object was made; starting or giving up an errand does not reset them. Boxes
// and visits are counted at the tap, spins only once step 2 has seen them finish.
std::string MenuErrands::Summary() const {
    return "lives bought " + std::to_string(_livesBought) + ", waited for " +
           std::to_string(_livesWaited) + "; " + std::to_string(_spins) + " spins; " +
           std::to_string(_boxes) + " boxes; " + std::to_string(_visits) + " gallery visits (" +
           std::to_string(_rests) + " rests)";
}

}  // namespace app
