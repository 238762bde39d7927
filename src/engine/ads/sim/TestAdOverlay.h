// The full-screen picture of a simulated interstitial or rewarded ad: an opaque page above
// everything, plainly marked as a test ad, with a countdown, a progress bar and a close
// button. It only draws and reports the close button; SimulatedAdsCore runs the ad.
#pragma once

#include <functional>

#include "engine/math/Rect.h"
#include "engine/scene/Ref.h"

namespace engine {

class Button;
class GameObject;
class RectTransform;
class Text;
class UIImage;

class TestAdOverlay {
public:
    // Makes the page on its own root canvas, kept across scene loads.
    void Build(bool rewarded, int sortOrder, std::function<void()> onClose);
    // Shows the state of the countdown: seconds run of `total`, whether the close button
    // works, and (rewarded) whether the reward was earned.
    void Show(double elapsed, double total, bool closable, bool earned);
    // Keeps the bars clear of notches; cheap when nothing changed.
    void FitSafeArea();
    void Destroy();

    bool IsBuilt() const { return _root.IsAlive(); }
    Button* CloseButton() const { return _close.Get(); }
    GameObject* Root() const { return _root.Get(); }

private:
    Ref<GameObject> _root;
    Ref<RectTransform> _safe;
    Ref<Button> _close;
    Ref<UIImage> _closeFace;
    Ref<Text> _closeLabel;
    Ref<Text> _status;
    Ref<RectTransform> _progress;
    Rect _fitted{0, 0, -1, -1};
    bool _rewarded = false;
    int _shownSeconds = -1;
    bool _shownClosable = false;
    bool _shownEarned = false;
};

}  // namespace engine
