// One hint button of the game scene: shows the hint's icon and, beside it, the owned items, or
// else the coin price or the advertisement badge; fades while the hint cannot be used (the
// board locked, the level's allowance spent, nothing the hint could change). A press pays and
// runs the hint: an owned item first, then coins (or the coin popup when they are short); an
// advertisement-priced hint without items plays a rewarded ad and runs when it has been watched.
// Payment is taken only after the hint ran: a hint that changes nothing costs nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/events/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "framework/hints/HintSO.h"

namespace engine {
class Button;
class CanvasGroup;
class Text;
class UIImage;
}  // namespace engine

namespace corvane {

class AdsService;
class Game;
class GameView;
class ResourcesService;
class TextResourceValue;

class ButtonHint : public engine::Component {
public:
    enum class FailReason : std::int32_t { Unknown = 0, NoAds = 1, NoCoins = 2 };
    static std::string_view ToString(FailReason reason);

    struct HintEventData {
        const corvane::HintSO* HintSO = nullptr;
        ButtonHint::FailReason FailReason = ButtonHint::FailReason::Unknown;
        HintEventData(const corvane::HintSO* so, ButtonHint::FailReason reason)
            : HintSO(so), FailReason(reason) {}
    };

    // Design: the badges and parts of the button's template (any may be null).
    void Configure(engine::GameObject* rewardParent, engine::GameObject* priceParent,
                   engine::GameObject* countParent, engine::CanvasGroup* canvasGroup,
                   TextResourceValue* countText, engine::Text* priceText,
                   engine::UIImage* iconImage);
    // Design: the coin popup made when coins are short, and where it goes.
    void SetCoinPopup(engine::Prefab popup, engine::GameObject* parent);
    // Design: a hint bound when the scene's game view is ready.
    void SetPreset(std::shared_ptr<const HintSO> hintSo) { _hintSo = std::move(hintSo); }
    void SetFadeDisabled(float alpha) { _fadeDisabled = alpha; }

    void Init(std::shared_ptr<const HintSO> hintSo, Game* game);
    void OnClick();
    bool UseHint();
    void FailHint(FailReason reason);
    void OnLockedTouch(bool locked);
    void OnUserUpdate(const std::string& id, double value, engine::GameObject* fromTransform);

    void RefreshCount();
    void RefreshTypeAd();
    void RefreshTypeCoin();
    void RefreshEnabled();

    const HintSO* Hint() const { return _hintSo.get(); }
    int CountAvailable() const { return _countAvailable; }
    bool IsEnabled() const { return _enabled; }
    // A watched ad's use waiting for the board's lock to be released.
    bool HasPendingAdUse() const { return _pendingAdUse; }

    engine::Event<const HintEventData&> OnUseHintFail;
    // Every successful use of any hint button, with its hint (counted by the autoplay bot).
    static engine::Event<const HintSO&>& OnAnyHintUsed();

    void Awake() override;
    void OnDestroy() override;

private:
    int OwnedCount();
    bool GameAlive() const;
    bool InPlay() const;
    void OnAdWatched();
    void RunAfterAd();
    void RefundUse(const char* why);
    void OpenCoinPopup();
    void Unbind();

    std::shared_ptr<const HintSO> _hintSo;
    engine::Ref<engine::GameObject> _rewardParent;
    engine::Ref<engine::GameObject> _priceParent;
    engine::Ref<engine::GameObject> _countParent;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<TextResourceValue> _countText;
    engine::Ref<engine::Text> _priceText;
    engine::Ref<engine::UIImage> _iconImage;
    float _fadeDisabled = 0.5f;
    ResourcesService* _resourcesService = nullptr;
    AdsService* _adsService = nullptr;
    engine::Ref<ResourcesService> _resourcesRef;
    engine::Ref<engine::Button> _btn;
    Game* _game = nullptr;
    int _countAvailable = 0;
    engine::Ref<GameView> _gameView;
    engine::Prefab Popup_Coin_ob;
    engine::Ref<engine::GameObject> Game_TripleTile_ob;

    engine::SubscriptionId _lockSub = 0, _freedSub = 0, _userSub = 0, _initSub = 0;
    bool _enabled = false;
    bool _pendingAdUse = false;
    static const bool Injected;
};

}  // namespace corvane
