// See SimulatedAdsCore.h.
#include "engine/ads/sim/SimulatedAdsCore.h"

#include <algorithm>
#include <cmath>

#include "engine/ads/sim/SimulatedAdsDriver.h"
#include "engine/ads/sim/SimulatedBannerView.h"
#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/audio/AudioMixer.h"
#include "engine/render/Repaint.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Simulates an ad network on the engine's own clock and scene. Start-up, load answers and most ad
// events go through Post into a timed queue, and Pump delivers them on a later frame. One
// full-screen ad can be open at a time: OpenFullScreen freezes game time and mutes the master
// volume, Tick advances the ad, and FinishOpenAd or Clear undoes both. Callbacks hold the core
// weakly, so it must be owned by a shared_ptr; otherwise weak_from_this is empty and they do
// nothing.
constexpr const char* MasterVolume = "masterVolume";
constexpr float PhoneWidthPoints = 411.0f;

}  // namespace

SimulatedAdsCore::SimulatedAdsCore(SimulatedAdsSettings settings)
    : _settings(settings), _random(settings.Seed) {}

// Nothing of the scene is touched here: the platform may go away after the scenes did.
SimulatedAdsCore::~SimulatedAdsCore() = default;

// Reseeding restarts the fill draws, so the same seed and fill rate give the same run of answers.
// Out-of-range values are pulled in: a fill rate of 1.7 becomes 1.0, a negative delay 0.
void SimulatedAdsCore::SetSettings(const SimulatedAdsSettings& settings) {
    _settings = settings;
    _settings.FillRate = std::clamp(_settings.FillRate, 0.0, 1.0);
    _settings.LatencySeconds = std::max(0.0, _settings.LatencySeconds);
    _settings.InitializeSeconds = std::max(0.0, _settings.InitializeSeconds);
    _random.seed(_settings.Seed);
}

// The due time uses the unscaled clock, because the scaled one stands still while an ad is open.
// The frame number keeps even a zero delay from being delivered in the frame that posted it.
void SimulatedAdsCore::Post(double delaySeconds, std::function<void()> action) {
    if (!action) return;
    EnsureDriver();
    _queue.push_back({Time::UnscaledTime() + std::max(0.0, delaySeconds), Time::FrameCount(),
                      ++_nextSeq, std::move(action)});
}

void SimulatedAdsCore::Pump() {
    if (_queue.empty()) return;
    const double now = Time::UnscaledTime();
    const std::int64_t frame = Time::FrameCount();
    // Due entries are moved out of the queue before any of them runs, since an action may call
    // Post and change the queue during the walk.
    std::vector<Pending> due;
    for (auto it = _queue.begin(); it != _queue.end();) {
        // The small tolerance lets an entry through when rounding leaves its due time a hair after
        // now.
        if (it->postedFrame < frame && it->due <= now + 1e-9) {
            due.push_back(std::move(*it));
            it = _queue.erase(it);
        } else {
            ++it;
        }
    }
    // Earlier due times go first and ties keep posting order. The ad events rely on this: opened
    // comes before impression, and a reward before the close.
    std::stable_sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) {
        return a.due != b.due ? a.due < b.due : a.seq < b.seq;
    });
    // What these deliveries post waits for the next frame.
    for (auto& pending : due) pending.action();
}

void SimulatedAdsCore::Initialize(std::function<void()> onComplete) {
    if (_initialized) {
        Post(0.0, std::move(onComplete));
        return;
    }
    // Callers that arrive while start-up is still running join the same list and are all answered
    // by the one posted completion.
    if (onComplete) _initCallbacks.push_back(std::move(onComplete));
    if (_initStarted) return;
    _initStarted = true;
    double delay = _settings.Instant ? 0.0 : _settings.InitializeSeconds;
    _readyAt = Time::UnscaledTime() + delay;
    std::weak_ptr<SimulatedAdsCore> self = weak_from_this();
    Post(delay, [self] {
        auto core = self.lock();
        if (!core) return;
        core->_initialized = true;
        // The list is emptied before the callbacks run; one that calls Initialize again finds the
        // platform ready and is posted for a later frame.
        auto callbacks = std::move(core->_initCallbacks);
        core->_initCallbacks.clear();
        for (auto& callback : callbacks) callback();
    });
}

// Shared by the ad loads: passes nullopt for a fill or an error otherwise. Network and fill rate
// are checked at delivery, not at the request, so going offline in between fails the load.
void SimulatedAdsCore::AnswerLoad(std::function<void(std::optional<AdError>)> answer) {
    ++_stats.LoadsRequested;
    if (!_initStarted) Initialize(nullptr);
    const double now = Time::UnscaledTime();
    // A load asked for during start-up waits for the rest of it plus the latency: ready at 2.0 s,
    // asked at 1.5 s, latency 1.0 s gives 1.5 s.
    double delay =
        _settings.Instant ? 0.0 : std::max(_readyAt, now) - now + _settings.LatencySeconds;
    std::weak_ptr<SimulatedAdsCore> self = weak_from_this();
    Post(delay, [self, answer = std::move(answer)] {
        auto core = self.lock();
        if (!core) return;
        std::optional<AdError> error;
        if (Application::InternetReachability() == NetworkReachability::NotReachable) {
            error = AdError{2, "Network error."};
        } else {
            std::uniform_real_distribution<double> draw(0.0, 1.0);
            // The draw lies in [0, 1), so a fill rate of 0 fails every load and 1 fails none.
            if (draw(core->_random) >= core->_settings.FillRate) error = AdError{3, "No fill."};
        }
        if (error) ++core->_stats.LoadsFailed;
        answer(error);
    });
}

// Pixels per point, taken from the short side so that rotating the screen doesn't change it: 1080
// pixels give about 2.63. It is at least 1, so dividing by it is fine even before the screen has a
// size.
float SimulatedAdsCore::Density() const {
    int shortSide = std::min(Screen::Width(), Screen::Height());
    if (shortSide <= 0) return 1.0f;
    return std::max(1.0f, static_cast<float>(shortSide) / PhoneWidthPoints);
}

AdSize SimulatedAdsCore::AnchoredAdaptiveSize(int widthPoints) const {
    float density = Density();
    if (widthPoints == AdSize::FullWidth) {
        widthPoints = static_cast<int>(std::lround(std::max(1, Screen::Width()) / density));
    }
    widthPoints = std::max(widthPoints, 1);
    // About a sixth of the width, between 50 and 90 points, and never more than 15% of the
    // screen's height.
    float heightPoints = std::clamp(std::round(widthPoints * 0.156f), 50.0f, 90.0f);
    float screenPoints = Screen::Height() > 0 ? Screen::Height() / density : 0.0f;
    // On a 1920x1080 landscape screen the width is 731 points and the height is first capped at
    // 90; 15% of 411 points then lowers it to 61. The 50-point minimum is applied last, so it wins
    // on screens under about 333 points high.
    if (screenPoints > 0)
        heightPoints = std::max(50.0f, std::min(heightPoints, screenPoints * 0.15f));
    return {widthPoints, static_cast<int>(heightPoints)};
}

// Banners are held weakly, so the list doesn't keep them alive; entries whose banner is gone are
// dropped at each add.
void SimulatedAdsCore::AddBanner(const std::shared_ptr<SimulatedBannerView>& banner) {
    std::erase_if(_banners, [](const auto& weak) { return weak.expired(); });
    _banners.push_back(banner);
}

GameObject* SimulatedAdsCore::BannerLayer() {
    EnsureDriver();
    return _root.Get();
}

// Does nothing while the root lives, and builds a new one if it was destroyed. The root survives
// scene loads, so banners and pending deliveries carry over between scenes.
void SimulatedAdsCore::EnsureDriver() {
    if (_root.IsAlive()) return;
    auto* object = GameObject::Create("MobileAds");
    GameObject::DontDestroyOnLoad(object);
    RectTransform::Ensure(object);
    // No scaler: the banners are laid out in screen pixels, as the platform measures them.
    object->AddComponent<Canvas>()->SetSortOrder(BannerSortOrder);
    object->AddComponent<SimulatedAdsDriver>()->SetCore(weak_from_this());
    _root = object;
}

// A rewarded ad may be closed at any moment, at the cost of a reward not yet earned; an
// interstitial only after its full time.
bool SimulatedAdsCore::CanCloseFullScreen() const {
    return _open && (_open->rewarded || _open->elapsed >= _settings.InterstitialSeconds);
}

bool SimulatedAdsCore::OpenFullScreen(const std::shared_ptr<FullScreenAd>& ad, bool rewarded,
                                      std::function<void(const AdReward&)> onEarned) {
    // A second ad is refused before anything changes, so the saved time scale and volume are still
    // the game's own and not the frozen, muted values.
    if (_open) return false;
    EnsureDriver();
    // Built first, then moved in: clang 14 cannot default-construct a nested struct with
    // member initialisers inside std::optional::emplace.
    _open = OpenAd{};
    OpenAd& open = *_open;
    open.ad = ad;
    open.rewarded = rewarded;
    open.onEarned = std::move(onEarned);
    // The game stands still underneath, as a phone pauses an app behind an ad's page.
    open.savedTimeScale = Time::TimeScale();
    Time::SetTimeScale(0.0f);
    open.savedMasterDb = AudioMixer::Main().GetFloat(MasterVolume);
    // The saved level is optional: when the mixer has no such value, the volume is neither muted
    // here nor restored later.
    if (open.savedMasterDb) AudioMixer::Main().SetFloat(MasterVolume, -80.0f);
    std::weak_ptr<SimulatedAdsCore> self = weak_from_this();
    open.overlay.Build(rewarded, OverlaySortOrder, [self] {
        if (auto core = self.lock()) core->CloseFullScreen();
    });
    ++(rewarded ? _stats.RewardedShown : _stats.InterstitialsShown);
    std::weak_ptr<FullScreenAd> weakAd = ad;
    Post(0.0, [weakAd] {
        RaiseOn(weakAd, &FullScreenAd::OnAdFullScreenContentOpened);
        RaiseOn(weakAd, &FullScreenAd::OnAdImpressionRecorded);
    });
    // Posted after the opened and impression events, so those still arrive first. Otherwise Tick
    // with no elapsed time gives the overlay its first state.
    if (_settings.Instant) {
        Post(0.0, [self] {
            if (auto core = self.lock()) core->FinishOpenAd(true);
        });
    } else {
        Tick(0.0f);
    }
    return true;
}

void SimulatedAdsCore::CloseFullScreen() {
    if (!CanCloseFullScreen()) return;
    FinishOpenAd(false);
}

void SimulatedAdsCore::FinishOpenAd(bool playedToEnd) {
    if (!_open) return;
    // The state is moved out and cleared first, so a reward or close handler can open the next ad
    // straight away.
    OpenAd open = std::move(*_open);
    _open.reset();
    open.overlay.Destroy();
    // Restored only if time is still frozen; a scale the game set while the ad was open is kept.
    if (Time::TimeScale() == 0.0f) Time::SetTimeScale(open.savedTimeScale);
    if (open.savedMasterDb) AudioMixer::Main().SetFloat(MasterVolume, *open.savedMasterDb);
    Repaint::Request();
    std::weak_ptr<FullScreenAd> weakAd = open.ad;
    if (playedToEnd) {
        // Instant mode, delivering from the frame loop already: reward first, then the close.
        if (open.rewarded && !open.earned) {
            ++_stats.RewardsEarned;
            if (open.onEarned) open.onEarned(AdReward{"coins", 1.0});
        }
        RaiseOn(weakAd, &FullScreenAd::OnAdFullScreenContentClosed);
        return;
    }
    // A button press ends up here, so the close event waits for a later frame, behind any reward
    // Tick has already posted.
    Post(0.0, [weakAd] { RaiseOn(weakAd, &FullScreenAd::OnAdFullScreenContentClosed); });
}

// The lock keeps the ad alive while its handlers run; an ad already released is skipped.
void SimulatedAdsCore::RaiseOn(const std::weak_ptr<FullScreenAd>& weakAd,
                               Event<> FullScreenAd::*event) {
    if (auto ad = weakAd.lock()) (ad.get()->*event).Invoke();
}

// Takes real time, because the time scale is 0 while an ad is open. The earned flag is set at once
// so the reward is counted and posted a single time, however long the ad stays open.
void SimulatedAdsCore::Tick(float realDelta) {
    if (!_open) return;
    OpenAd& open = *_open;
    open.elapsed += realDelta;
    double total = open.rewarded ? _settings.RewardedSeconds : _settings.InterstitialSeconds;
    if (open.rewarded && !open.earned && open.elapsed >= total) {
        open.earned = true;
        ++_stats.RewardsEarned;
        // The callback is copied, because the ad may be closed and its state gone before the
        // delivery runs.
        Post(0.0, [onEarned = open.onEarned] {
            if (onEarned) onEarned(AdReward{"coins", 1.0});
        });
    }
    open.overlay.Show(open.elapsed, total, CanCloseFullScreen(), open.earned);
}

void SimulatedAdsCore::Layout() {
    for (auto& weak : _banners) {
        if (auto banner = weak.lock(); banner && banner->IsOnScreen()) banner->Layout();
    }
    if (_open) _open->overlay.FitSafeArea();
}

// Returns to the state before Initialize but keeps the settings. An open ad vanishes without a
// close event, and queued answers are dropped uncalled. Time scale and volume are put back first,
// and the reseed makes the fill draws repeat from the start.
void SimulatedAdsCore::Clear() {
    if (_open) {
        OpenAd open = std::move(*_open);
        _open.reset();
        open.overlay.Destroy();
        if (Time::TimeScale() == 0.0f) Time::SetTimeScale(open.savedTimeScale);
        if (open.savedMasterDb) AudioMixer::Main().SetFloat(MasterVolume, *open.savedMasterDb);
    }
    _queue.clear();
    _initCallbacks.clear();
    _initStarted = false;
    _initialized = false;
    _readyAt = 0.0;
    _banners.clear();
    if (auto* root = _root.Get()) Object::Destroy(root);
    _root.Reset();
    _stats = {};
    _random.seed(_settings.Seed);
}

}  // namespace engine
