// See SimulatedBannerView.h.
#include "engine/ads/sim/SimulatedBannerView.h"

#include <algorithm>
#include <cmath>

#include "engine/ads/sim/SimulatedAdsCore.h"
#include "engine/app/Screen.h"

namespace engine {

// Turns load answers and show or hide calls into a test bar on screen. LoadAd asks the core for an
// answer; a successful one sets the loaded flag, builds the bar if there is none and ends in
// Refresh, which Show and Hide also use, so visibility is decided in one place. Destroy is final:
// later loads, shows and late answers do nothing.
SimulatedBannerView::SimulatedBannerView(std::weak_ptr<SimulatedAdsCore> core, std::string adUnitId,
                                         AdSize size, AdPosition position)
    : _core(std::move(core)), _adUnitId(std::move(adUnitId)), _size(size), _position(position) {}

SimulatedBannerView::~SimulatedBannerView() {
    _bar.Destroy();
}

float SimulatedBannerView::Density() const {
    auto core = _core.lock();
    // With the core gone a point counts as one pixel, which also gives Layout a divisor other than
    // zero.
    return core ? core->Density() : 1.0f;
}

void SimulatedBannerView::LoadAd(const AdRequest&) {
    auto core = _core.lock();
    if (!core || _destroyed) return;
    // A new load replaces the answer of one still running.
    std::uint64_t generation = ++_generation;
    std::weak_ptr<SimulatedBannerView> self = weak_from_this();
    // The answer holds the view weakly and carries its load's number: after two quick first loads,
    // only the answer numbered 2 is acted on.
    core->AnswerLoad([self, generation](std::optional<AdError> error) {
        auto view = self.lock();
        if (!view || view->_destroyed || view->_generation != generation) return;
        if (error) {
            // A failed reload leaves _loaded alone, so a banner already on screen stays.
            view->OnBannerAdLoadFailed.Invoke(*error);
            return;
        }
        view->_loaded = true;
        view->_impressionSent = false;
        if (auto c = view->_core.lock(); c && !view->_bar.IsBuilt()) {
            std::weak_ptr<SimulatedBannerView> weak = view;
            view->_bar.Build(c->BannerLayer(), [weak] {
                if (auto v = weak.lock()) v->OnAdClicked.Invoke();
            });
        }
        // Listeners run before this Refresh, so a handler that calls Hide or Destroy has its say
        // first.
        view->OnBannerAdLoaded.Invoke();
        view->Refresh();
    });
}

void SimulatedBannerView::Show() {
    if (_destroyed) return;
    _hidden = false;
    Refresh();
}

void SimulatedBannerView::Hide() {
    if (_destroyed) return;
    _hidden = true;
    Refresh();
}

void SimulatedBannerView::Destroy() {
    if (_destroyed) return;
    _destroyed = true;
    _loaded = false;
    ++_generation;
    _bar.Destroy();
}

float SimulatedBannerView::GetHeightInPixels() const {
    return std::round(static_cast<float>(_size.Height) * Density());
}

float SimulatedBannerView::GetWidthInPixels() const {
    float density = Density();
    if (_size.Width == AdSize::FullWidth) return static_cast<float>(Screen::Width());
    return std::round(static_cast<float>(_size.Width) * density);
}

void SimulatedBannerView::Refresh() {
    bool visible = _loaded && !_hidden && !_destroyed;
    bool was = _bar.IsVisible();
    if (visible) Layout();
    _bar.SetVisible(visible);
    // Only the step from hidden to visible counts: Show on a visible banner adds nothing, while
    // Hide then Show counts again but sends no second impression for the same load.
    if (!visible || was) return;
    auto core = _core.lock();
    if (core) ++core->Stats().BannerShows;
    if (!_impressionSent) {
        // Reported from the frame loop, like every other event of the platform.
        _impressionSent = true;
        std::weak_ptr<SimulatedBannerView> self = weak_from_this();
        if (core) {
            core->Post(0.0, [self] {
                if (auto view = self.lock(); view && !view->_destroyed)
                    view->OnAdImpressionRecorded.Invoke();
            });
        }
    }
}

// Clamps the width to the safe area and centres the bar there, with y measured from the bottom
// edge. On a screen 1000 pixels wide with insets of 40 on both sides, a full-width banner shrinks
// from 1000 to 920 and starts at x = 40; at density 2 the bar is told 460 points.
void SimulatedBannerView::Layout() {
    if (!_bar.IsBuilt()) return;
    float w = static_cast<float>(Screen::Width());
    float h = static_cast<float>(Screen::Height());
    float left = static_cast<float>(Screen::SafeLeft());
    float right = static_cast<float>(Screen::SafeRight());
    float safeWidth = std::max(0.0f, w - left - right);
    float width = std::min(GetWidthInPixels(), safeWidth);
    float height = GetHeightInPixels();
    float x = left + (safeWidth - width) / 2;
    float y = _position == AdPosition::Bottom ? static_cast<float>(Screen::SafeBottom())
                                              : h - static_cast<float>(Screen::SafeTop()) - height;
    float density = Density();
    int widthPoints = static_cast<int>(std::lround(width / density));
    _bar.Place({std::round(x), std::round(y), std::round(width), height}, widthPoints,
               _size.Height);
}

}  // namespace engine
