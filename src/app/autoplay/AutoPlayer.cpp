// See AutoPlayer.h.
#include "app/autoplay/AutoPlayer.h"

#include <cstdio>
#include <iterator>
#include <map>

#include "app/autoplay/ReadyMenu.h"
#include "app/autoplay/TilePicker.h"
#include "engine/ads/sim/SimulatedMobileAds.h"
#include "engine/animation/Animator.h"
#include "engine/app/Application.h"
#include "engine/input/InputRouter.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "framework/ads/AdsService.h"
#include "framework/app/scenes/SceneLoader.h"
#include "framework/hints/ButtonHint.h"
#include "framework/lives/Life_Manager.h"
#include "framework/localization/LocalizationService.h"
#include "framework/menus/MenusService.h"
#include "framework/menus/language/LanguageMenu.h"
#include "framework/menus/panels/RewardResourceMenu.h"
#include "framework/menus/tutorial/TutorialMenu.h"
#include "framework/services/resources/ResourcesService.h"
#include "tilegame/menus/LoseMenu.h"
#include "tilegame/menus/MainMenu.h"
#include "tilegame/menus/WinMenu.h"
#include "tilegame/views/TripleTileGameView.h"

namespace app {
namespace {

// Frames between two taps: about what a quick player needs to look and tap again.
constexpr int TapPause = 10;
// The bot's own finger, apart from the mouse (0).
constexpr std::int64_t Finger = 1;

// Null when another ads implementation is current; WatchAd then sees no ad and Finish prints the
// default statistics.
engine::SimulatedMobileAds* SimulatedAds() {
    return dynamic_cast<engine::SimulatedMobileAds*>(&engine::IMobileAds::Current());
}

// Failed ad loads are the network's answers, not faults of the game.
bool IsAdNetworkAnswer(const std::string& text) {
    // Only the start of the message is compared, so an error that merely quotes one of these texts
    // further on still counts.
    for (const char* prefix : {"interstitial ad failed to load", "Rewarded ad failed to load",
                               "BannerAdHelper.HandlerOnAdFailedToLoad", "배너 광고 로드 실패",
                               // A hint paid by a video when no video had loaded.
                               "Fail use hint = NoAds",
                               // The store's answer to the review request (--review-fail).
                               "requestFlowOperation", "launchFlowOperation: "}) {
        if (text.rfind(prefix, 0) == 0) return true;
    }
    return false;
}

bool LoaderBusy() {
    return engine::SceneManager::GetSceneByName(corvane::SceneLoader::SCENE_LOADER_NAME).IsLoaded();
}

}  // namespace

// The move of a level at which the bot tries each hint.
int HintMove(std::string_view logicClass) {
    if (logicClass == "LampHint") return 2;
    if (logicClass == "BackHint") return 4;
    return 6;
}

// The player could pay for one use now without opening the coin popup, keeping `reserve`
// coins.
bool CanPay(const corvane::HintSO& hint, int reserve) {
    auto* resources = corvane::ResourcesService::Instance();
    if (!resources) return false;
    return resources->GetResourceValueInt(hint.ResourceId, 0) > 0 ||
           hint.PriceType == corvane::HintPriceType::Ad ||
           resources->GetResourceValueInt(corvane::ResourcesService::CoinKey, 0) >=
               hint.Price + reserve;
}

// Both callbacks and the errands capture `this`, so everything registered here has to be undone in
// OnDestroy.
void AutoPlayer::Awake() {
    // The count decides the exit code in Finish: one error that is not an ad or store answer makes
    // the run fail.
    _logSink = engine::Log::AddSink([this](const engine::LogEntry& e) {
        if (e.level == engine::LogLevel::Error && !IsAdNetworkAnswer(e.text)) ++_errors;
    });
    _hintSub = corvane::ButtonHint::OnAnyHintUsed().Subscribe(
        [this](const corvane::HintSO& hint) { ++_hintUses[hint.LogicClass]; });
    // Errands tap through Tap as well, so they share its covered-target check and its pause.
    _errands = std::make_unique<MenuErrands>(
        [this](engine::RectTransform* target, const char* what) { Tap(target, what); });
}

// Removes what Awake registered, so no log entry or hint event can reach a destroyed player.
void AutoPlayer::OnDestroy() {
    _errands.reset();
    engine::Log::RemoveSink(_logSink);
    corvane::ButtonHint::OnAnyHintUsed().Unsubscribe(_hintSub);
}

// Looks up without inserting, so asking about an unused hint gives 0 and adds no entry to the
// summary.
int AutoPlayer::HintUses(const std::string& logicClass) const {
    auto it = _hintUses.find(logicClass);
    return it == _hintUses.end() ? 0 : it->second;
}

bool AutoPlayer::TryHint() {
    // The level's buttons, found once a board (searching every move would be measured).
    if (auto* view = _view.Get(); view != _hintsOf.Get()) {
        // Remembers which view the buttons were collected for; a new view makes the list stale and
        // triggers one new search.
        _hintsOf = view;
        _hintButtons.clear();
        for (auto* button : engine::GameObject::FindObjectsOfType<corvane::ButtonHint>(true))
            _hintButtons.emplace_back(button);
    }
    for (const auto& ref : _hintButtons) {
        auto* button = ref.Get();
        // The list is kept for the whole board, so a button may have been destroyed or hidden
        // since it was collected.
        if (!button || !ref.IsAlive() || !button->gameObject()->ActiveInHierarchy()) continue;
        const corvane::HintSO* hint = button->Hint();
        // Each logic class is tried at most once a level; StepMenu clears the set when it starts
        // the next one.
        if (!hint || _hintsTried.contains(hint->LogicClass) || _moves < HintMove(hint->LogicClass))
            continue;
        // Not usable now (a triple just left, coins short): asked again at the next move.
        if (!button->IsEnabled() || !CanPay(*hint, _mixed ? MenuErrands::CoinReserve : 0)) continue;
        // Marked before the tap, so a tap that lands on something else is not repeated in this
        // level.
        _hintsTried.insert(hint->LogicClass);
        engine::Log::Info("Autoplay: frame " + std::to_string(engine::Time::FrameCount()) +
                          ": hint " + hint->LogicClass);
        Tap(button->GetComponent<engine::RectTransform>(), "hint button");
        // Must follow Tap, which sets the shorter TapPause itself.
        _cooldown = 30;  // a shuffle or a video takes a moment
        return true;
    }
    return false;
}

// Gives the first cell that is both highlighted and free to take. A lit tile still blocked by
// others is passed over, and null sends StepGame on to its own pick.
engine::RectTransform* AutoPlayer::LampTile() {
    auto* view = _view.Get();
    if (!view || !view->Board()) return nullptr;
    for (const auto& ref : view->Board()->Cells()) {
        auto* cell = ref.Get();
        if (cell && cell->IsHighlighted() && cell->Model() && cell->Model()->IsAvailable())
            return cell->Rect();
    }
    return nullptr;
}

// Taps the middle of the target the way a finger would, through the input router, instead of
// calling the button. A covered target is only logged: the tap still goes out and reaches whatever
// lies there. The result tells whether the target was the one hit.
bool AutoPlayer::Tap(engine::RectTransform* target, const char* what) {
    if (!target) return false;
    engine::Rect r = target->WorldRect();
    engine::Vector2 p{r.x + r.width / 2, r.y + r.height / 2};
    engine::Graphic* hit = engine::UISystem::Raycast(p);
    bool onTarget = false;
    // The raycast may return a child graphic such as a label, so the target counts as hit when it
    // is that object or one of its ancestors.
    for (engine::GameObject* o = hit ? hit->gameObject() : nullptr; o; o = o->Parent()) {
        if (o == target->gameObject()) onTarget = true;
    }
    if (!onTarget) {
        engine::Log::Warning(std::string("Autoplay: the ") + what +
                             " is covered where it was tapped" +
                             (hit ? " (by " + hit->gameObject()->Name() + ")" : ""));
    }
    auto& router = engine::InputRouter::Main();
    // Down and up at the same point in the same frame make a plain click with no drag.
    router.PointerDown(Finger, p);
    router.PointerUp(Finger, p);
    _cooldown = TapPause;
    return onTarget;
}

// One decision per frame at most. The order matters: an open ad covers everything, the first-start
// screens cover the menus, and only then does the phase choose between menu and level. Each
// earlier step that returns true keeps the later ones from tapping underneath.
void AutoPlayer::LateUpdate() {
    if (_phase == Phase::Done) return;
    // Counts every frame, including pauses and scene loading, until a step that makes progress
    // sets it back to 0.
    if (++_idleFrames > StuckFrames) {
        Fail("no progress for " + std::to_string(StuckFrames) + " frames");
        return;
    }
    // A pause of 10 set in one frame skips the next ten; the bot acts again on the eleventh.
    if (_cooldown > 0) {
        --_cooldown;
        return;
    }
    if (LoaderBusy()) return;
    if (WatchAd()) return;
    if (StepFirstStart()) return;
    if (_phase == Phase::Menu) {
        StepMenu();
    } else {
        StepGame();
    }
}

// Returns true for as long as a full-screen ad is open, whether or not it was tapped, so nothing
// behind it is touched.
bool AutoPlayer::WatchAd() {
    auto* ads = SimulatedAds();
    if (!ads || !ads->IsFullScreenAdOpen()) return false;
    _idleFrames = 0;
    // An ad without a reward is not asked for by the player, so one that opens while the level is
    // in play ends the run as a failure.
    if (!ads->IsOpenAdRewarded()) {
        auto* view = _view.Get();
        if (view && view->TileGame() && view->GameState() == corvane::GameStateType::Play) {
            Fail("an interstitial opened during a level");
            return true;
        }
    }
    // A player watches to the end, then closes the ad.
    bool done = ads->CanCloseFullScreenAd() && (!ads->IsOpenAdRewarded() || ads->IsOpenAdEarned());
    // A rewarded ad must be both closable and earned. One that can be closed but has not paid out
    // yet is watched further, since closing it then would lose the reward.
    if (done) {
        if (auto* close = ads->FullScreenCloseButton()) {
            Tap(close->GetComponent<engine::RectTransform>(), "ad's close button");
        } else {
            // Without a button to tap, the ad is closed directly; otherwise it would stay open and
            // block every later step.
            ads->CloseFullScreenAd();
        }
    }
    return true;
}

// Returns true while either screen is shown, even before it is ready to be tapped, so the menu
// step waits for it.
bool AutoPlayer::StepFirstStart() {
    // A first start asks for the language: the one preselected (the device's) will do.
    if (auto* language = corvane::MenusService::GetInstance<corvane::LanguageMenu>();
        language && language->IsShow()) {
        if (ReadyMenu<corvane::LanguageMenu>() && language->SelectButton())
            Tap(language->SelectButton()->GetComponent<engine::RectTransform>(),
                "language select button");
        // Waiting on this screen does not count towards the stuck limit.
        _idleFrames = 0;
        return true;
    }
    // The first game's tutorial: read through, page by page.
    if (auto* tutorial = corvane::MenusService::GetInstance<corvane::TutorialMenu>();
        tutorial && tutorial->IsShow()) {
        if (ReadyMenu<corvane::TutorialMenu>() && tutorial->NextButton()) {
            Tap(tutorial->NextButton()->GetComponent<engine::RectTransform>(),
                "tutorial's next button");
            // Set after Tap to replace its shorter pause, leaving time for the page to change.
            _cooldown = 20;
        }
        _idleFrames = 0;
        return true;
    }
    return false;
}

// Works through what can stand between two levels, and each early return means waiting for a later
// frame. Only when no errand, win panel, reward panel or lack of lives is left does it prepare and
// start the next level.
void AutoPlayer::StepMenu() {
    // An errand's screens cover the main menu; they are done first.
    if (_errands && _errands->Busy()) {
        // Only a step that reports progress resets the idle count, so an errand that hangs still
        // runs into the stuck limit.
        if (_errands->Step()) _idleFrames = 0;
        return;
    }
    // A claim that did not go through (the video failed after all): the plain one.
    if (auto* win = ReadyMenu<tripletile::WinMenu>(); win && !win->IsLocked()) {
        Tap(win->ClaimButton()->GetComponent<engine::RectTransform>(), "claim button");
        return;
    }
    auto* menu = ReadyMenu<tripletile::MainMenu>();
    if (!menu || !menu->PlayButton()) return;
    // The won level's coins arrive on the reward panel first; a player watches them land.
    if (auto* reward = corvane::MenusService::GetInstance<corvane::RewardResourceMenu>();
        reward && reward->gameObject()->ActiveInHierarchy())
        return;
    // Checked after the win and reward panels, so the last level's claim is dealt with before the
    // run ends. The empty result asks Finish for the summary of the whole run.
    if (_played >= _levels) {
        Finish("");
        return;
    }
    // A long losing run spends every life: bought with coins, else waited for.
    if (corvane::Life_Manager::StoredLife() <= 0) {
        // The errand is then busy, so the next frames go to it at the top of this method.
        _errands->BeginLives();
        return;
    }
    if (_mixed && _errandsDueFor != _played) {
        // Noted before asking, so errands are offered once per number of played levels; without
        // this the bot would begin the same ones again on returning to the menu.
        _errandsDueFor = _played;
        if (_errands->BeginDue(_played)) return;
    }
    // Only before the first level; after that the game's own progress decides which level comes
    // next, even when the first was lost.
    if (_startLevel > 0 && _played == 0) {
        if (auto* resources = corvane::ResourcesService::Instance())
            resources->SetResource(corvane::ResourcesService::LevelKey, double(_startLevel));
    }
    if (_mixed) {
        // Plays badly on every fourth level, those begun with 3, 7, 11 and so on already played.
        _poor = _played % 4 == 3;
        // One language of each kind of script in turn, so a short soak has drawn them all
        // (and filled their glyph caches) by the end of its warm-up.
        static constexpr const char* Languages[] = {"en", "ar", "jp", "ru", "th"};
        constexpr int LevelsPerLanguage = 4;
        auto* localization = corvane::LocalizationService::Instance();
        // The first four levels keep the starting language. With 4 played the index is 1 (\"ar\"),
        // with 8 it is 2 (\"jp\"), and with 20 it wraps to 0 (\"en\").
        if (localization && _played > 0 && _played % LevelsPerLanguage == 0) {
            localization->ChangeLanguage(
                Languages[(_played / LevelsPerLanguage) % std::size(Languages)]);
            engine::Log::Info("Autoplay: language " + localization->CurrentLanguageId());
        }
    }
    // Read after a start level has been set and before the tap, so the log and the result line
    // name the level being started.
    _levelNumber = tripletile::MainMenu::CurrentLevel();
    engine::Log::Info("Autoplay: frame " + std::to_string(engine::Time::FrameCount()) +
                      ": menu, level " + std::to_string(_levelNumber));
    Tap(menu->PlayButton()->GetComponent<engine::RectTransform>(), "play button");
    // Everything kept per level is reset here, and the phase changes only now. A start time of -1
    // means that the board has not appeared yet.
    _moves = 0;
    _continues = 0;
    _sawTriple = false;
    _hintsTried.clear();
    _levelStart = -1.0;
    _phase = Phase::Playing;
    _idleFrames = 0;
}

// Looks for the end panels before the board, since the view can still exist behind them. Returning
// without resetting the idle count means waiting, and waiting too long ends the run.
void AutoPlayer::StepGame() {
    if (auto* win = ReadyMenu<tripletile::WinMenu>()) {
        // The result is counted only while a level is being played, so the win is booked once.
        if (_phase == Phase::Playing) {
            ++_won;
            Finish("won");
        }
        // The soak's bot takes every other win's coins times five, after a video.
        auto* ads = corvane::AdsService::Instance();
        // The current win is already counted, so this holds for wins 2, 4, 6 and so on. If no
        // video is available the plain claim is used.
        bool advertised =
            _mixed && _won % 2 == 0 && win->ClaimX3Button() && ads && ads->IsRewardAvailable();
        engine::Log::Info("Autoplay: frame " + std::to_string(engine::Time::FrameCount()) +
                          ": win panel, claiming" + (advertised ? " after a video" : ""));
        Tap((advertised ? win->ClaimX3Button() : win->ClaimButton())
                ->GetComponent<engine::RectTransform>(),
            "claim button");
        // If the panel is still there afterwards, StepMenu finds it and claims again.
        _phase = Phase::Menu;
        _idleFrames = 0;
        return;
    }
    if (auto* lose = ReadyMenu<tripletile::LoseMenu>()) {
        // One continue per level: the first loss keeps the phase at Playing and the same move
        // count, the second books the level as lost.
        if (_continues == 0) {
            ++_continues;
            engine::Log::Info("Autoplay: frame " + std::to_string(engine::Time::FrameCount()) +
                              ": lost, continuing");
            Tap(lose->RewardButton()->GetComponent<engine::RectTransform>(), "continue button");
            // Replaces the pause set by Tap.
            _cooldown = 60;  // the video plays
        } else {
            ++_lost;
            // Finish with a result only books the level and leaves the phase alone, so the tap
            // home and the change to Menu are still needed.
            Finish("lost");
            Tap(lose->HomeButton()->GetComponent<engine::RectTransform>(), "home button");
            _phase = Phase::Menu;
        }
        _idleFrames = 0;
        return;
    }
    auto* view = _view.Get();
    tripletile::TripleTileGame* game = view ? view->TileGame() : nullptr;
    if (!game || !view->IsInitComplete()) return;
    // The clock starts at the first frame with a ready board, so loading is not part of the
    // level's time.
    if (_levelStart < 0) {
        _levelStart = engine::Time::GameTime();
        engine::Log::Info("Autoplay: frame " + std::to_string(engine::Time::FrameCount()) +
                          ": board of level " + std::to_string(_levelNumber));
    }
    // A locked or paused game is left alone, since a tap now would be counted as a move without
    // being one.
    if (game->GameState != corvane::GameStateType::Play || game->IsLocked()) return;
    if (auto* tray = view->Tray(); tray && !_sawTriple && tray->Cells().size() >= 3) {
        // Note when a triple first forms, for screenshots of it vanishing.
        std::map<int, int> kinds;
        for (const auto& cell : game->CollectedCells) {
            // Compared after the increment, so it is true exactly when the third tile of a kind is
            // reached.
            if (++kinds[cell->Type] == 3) {
                _sawTriple = true;
                engine::Log::Info("Autoplay: frame " + std::to_string(engine::Time::FrameCount()) +
                                  ": triple formed");
            }
        }
    }
    if (TryHint()) {
        // A hint counts as progress but not as a move, so it does not bring the next hint's move
        // nearer.
        _idleFrames = 0;
        return;
    }
    // The lamp's tiles first, as a player who asked for it would.
    if (engine::RectTransform* lit = _poor ? nullptr : LampTile()) {
        Tap(lit, "lamp tile");
        ++_moves;
        _idleFrames = 0;
        return;
    }
    // The picker works on the game's models and GetCell finds the tile drawn for the chosen one.
    // Only the good picker is given the tray's limit; the poor one chooses without it.
    tripletile::CellGameModel* pick =
        _poor ? TilePicker::PickPoor(game->Cells(), game->CollectedCells)
              : TilePicker::Pick(game->Cells(), game->CollectedCells,
                                 game->Config().MaxCountSelectedCells);
    tripletile::TripleTileBoardCell* cell =
        pick && view->Board() ? view->Board()->GetCell(pick) : nullptr;
    // No pick, or one without a drawn tile, is asked for again in the next frame.
    if (!cell) return;
    Tap(cell->Rect(), "tile");
    ++_moves;
    _idleFrames = 0;
}

// Has two uses. With a result it books one level, adds its moves and time to the totals and
// returns; with an empty one it prints the run's summary, sets the exit code and quits.
void AutoPlayer::Finish(const std::string& result) {
    if (!result.empty()) {
        // A level that ended before its board was ready has no start time and counts as 0 seconds.
        double seconds = _levelStart >= 0 ? engine::Time::GameTime() - _levelStart : 0.0;
        ++_played;
        _totalMoves += _moves;
        _totalSeconds += seconds;
        std::printf("level %d: %s, %d moves, %.1f s%s\n", _levelNumber, result.c_str(), _moves,
                    seconds, _continues > 0 ? " (continued once)" : "");
        std::fflush(stdout);
        return;
    }
    engine::SimulatedAdsStats ads;
    if (auto* sim = SimulatedAds()) ads = sim->Stats();
    std::printf(
        "autoplay: %d levels, %d won, %d lost, %ld moves, %.1f game seconds, %d errors, "
        "%d interstitials, %d rewarded ads, %d banner shows, hints used: %s; %s\n",
        _played, _won, _lost, _totalMoves, _totalSeconds, _errors, ads.InterstitialsShown,
        ads.RewardedShown, ads.BannerShows, HintSummary().c_str(),
        _errands ? _errands->Summary().c_str() : "");
    std::fflush(stdout);
    _exitCode = _errors == 0 ? 0 : 1;
    // Stops LateUpdate at once, as the application may run further frames after being asked to
    // quit.
    _phase = Phase::Done;
    engine::Application::Quit();
}

// Puts the total before the list: two uses of one hint give \"2 (LampHint 2)\", and none at all
// gives \"0\" without brackets.
std::string AutoPlayer::HintSummary() const {
    std::string text;
    int total = 0;
    for (const auto& [name, count] : _hintUses) {
        text += (text.empty() ? "" : ", ") + name + " " + std::to_string(count);
        total += count;
    }
    return std::to_string(total) + (text.empty() ? "" : " (" + text + ")");
}

// Ends the run without a summary and without booking the current level. The exit code is 1
// whatever the error count.
void AutoPlayer::Fail(const std::string& why) {
    std::printf("autoplay: stopped at level %d: %s\n", _levelNumber, why.c_str());
    std::fflush(stdout);
    _exitCode = 1;
    _phase = Phase::Done;
    engine::Application::Quit();
}

}  // namespace app
