// See ButtonHint.h.
#include "framework/hints/ButtonHint.h"

#include "engine/log/Log.h"
#include "engine/popup/Popup.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "framework/ads/AdsService.h"
#include "framework/app/inject/InjectService.h"
#include "framework/game/Game.h"
#include "framework/gameview/GameView.h"
#include "framework/resourcesviews/TextResourceValue.h"
#include "framework/services/resources/ResourcesService.h"
#include "framework/services/sound/SoundIds.h"
#include "framework/services/sound/SoundsAndVibroService.h"

namespace corvane {

// Ties one hint button to a running game, the player's resources and rewarded ads. Awake finds the
// services and, for a preset hint, waits for the game view; Init then binds hint and game and
// redraws the button. A press goes through OnClick, which picks the payment and calls UseHint,
// while an ad's reward comes back later through OnAdWatched and may wait for the board to unlock.
// The game pointer is valid only between Init and the game's OnFreed, so code that uses it checks
// InPlay or GameAlive first.
const bool ButtonHint::Injected =
    InjectField<ButtonHint>().Field(&ButtonHint::_resourcesService).Field(&ButtonHint::_adsService);

// The switch has no default, so Unknown and any value outside the enum both reach the final
// return.
std::string_view ButtonHint::ToString(FailReason reason) {
    switch (reason) {
        case FailReason::NoAds:
            return "NoAds";
        case FailReason::NoCoins:
            return "NoCoins";
        case FailReason::Unknown:
            break;
    }
    return "Unknown";
}

// The event is created on the first call and shared by all buttons, so a listener subscribes once
// whichever button is used.
engine::Event<const HintSO&>& ButtonHint::OnAnyHintUsed() {
    static engine::Event<const HintSO&> event;
    return event;
}

void ButtonHint::Configure(engine::GameObject* rewardParent, engine::GameObject* priceParent,
                           engine::GameObject* countParent, engine::CanvasGroup* canvasGroup,
                           TextResourceValue* countText, engine::Text* priceText,
                           engine::UIImage* iconImage) {
    _rewardParent = rewardParent;
    _priceParent = priceParent;
    _countParent = countParent;
    _canvasGroup = canvasGroup;
    _countText = countText;
    _priceText = priceText;
    _iconImage = iconImage;
}

void ButtonHint::SetCoinPopup(engine::Prefab popup, engine::GameObject* parent) {
    Popup_Coin_ob = std::move(popup);
    Game_TripleTile_ob = parent;
}

// Services that injection left null are fetched from their singletons, and OnClick tries again for
// those still null.
void ButtonHint::Awake() {
    InjectService::BindFields(this);
    if (!_resourcesService) _resourcesService = ResourcesService::Instance();
    if (!_adsService) _adsService = AdsService::Instance();
    if (auto* button = GetComponent<engine::Button>()) {
        _btn = button;
        button->OnClick.Subscribe([this] { OnClick(); });
    }
    // Only a preset hint binds itself here; a button without one stays unbound until someone calls
    // Init. The view may already be initialised, in which case its event is not waited for.
    if (_hintSo) {
        if (auto* view = engine::GameObject::FindObjectOfType<GameView>()) {
            _gameView = view;
            if (view->IsInitComplete()) {
                Init(_hintSo, view->GetGame());
            } else {
                _initSub = view->OnInitComplete.Subscribe([this] {
                    if (auto* v = _gameView.Get()) Init(_hintSo, v->GetGame());
                });
            }
        }
    }
    if (_resourcesService) {
        // The Ref is kept beside the raw pointer so that OnDestroy can tell whether the service
        // still exists before unsubscribing.
        _resourcesRef = _resourcesService;
        _userSub = _resourcesService->OnUserUpdate.Subscribe(
            [this](std::string id, double value, engine::GameObject* from) {
                OnUserUpdate(id, value, from);
            });
    }
}

void ButtonHint::OnDestroy() {
    Unbind();
    if (auto* view = _gameView.Get(); view && _initSub) view->OnInitComplete.Unsubscribe(_initSub);
    if (auto* service = _resourcesRef.Get()) service->OnUserUpdate.Unsubscribe(_userSub);
}

bool ButtonHint::GameAlive() const {
    return _game != nullptr;  // cleared by the game's OnFreed
}

bool ButtonHint::InPlay() const {
    return GameAlive() && _game->GameState == GameStateType::Play;
}

// Can be called repeatedly: once _game is null the unsubscribing is skipped. The ids belong to the
// current game, so this has to run before _game is replaced.
void ButtonHint::Unbind() {
    if (_game) {
        _game->OnLockedTouch.Unsubscribe(_lockSub);
        _game->OnFreed.Unsubscribe(_freedSub);
    }
    _lockSub = _freedSub = 0;
    _game = nullptr;
    _pendingAdUse = false;
}

// Starts a fresh level for the button: the old game is let go first, then the allowance is reset.
// With CountInOneGame 3, three successful uses are possible before the button fades. A null hint
// stops after the unbinding.
void ButtonHint::Init(std::shared_ptr<const HintSO> hintSo, Game* game) {
    Unbind();
    if (!hintSo) return;
    _countAvailable = hintSo->CountInOneGame;
    _game = game;
    _pendingAdUse = false;
    if (_game) {
        _lockSub = _game->OnLockedTouch.Subscribe([this](bool locked) { OnLockedTouch(locked); });
        // The pointer is dropped first, so the refresh below sees no game and disables the button.
        // An ad use still waiting for the lock is turned into an owned item rather than lost.
        _freedSub = _game->OnFreed.Subscribe([this] {
            _game = nullptr;
            if (_pendingAdUse) {
                _pendingAdUse = false;
                RefundUse("the level was left before the hint could run");
            }
            RefreshEnabled();
        });
    }
    _hintSo = std::move(hintSo);
    if (auto* icon = _iconImage.Get(); icon && !_hintSo->Icon.empty()) {
        icon->SetSprite(engine::Resources::Load<engine::Sprite>(_hintSo->Icon));
    }
    // The count badge must be refreshed first, because the ad and coin badges read its active
    // state.
    RefreshCount();
    RefreshTypeAd();
    RefreshTypeCoin();
    RefreshEnabled();
    if (auto* count = _countText.Get()) count->Init(_hintSo->ResourceId);
}

int ButtonHint::OwnedCount() {
    if (!_resourcesService || !_hintSo) return 0;
    return _resourcesService->GetResourceValueInt(_hintSo->ResourceId, 0);
}

void ButtonHint::RefreshCount() {
    if (auto* badge = _countParent.Get()) badge->SetActive(OwnedCount() > 0);
}

// Shown only while the count badge is off: with 2 owned items the count badge hides this one, and
// with 0 an ad-priced hint shows it.
void ButtonHint::RefreshTypeAd() {
    auto* badge = _rewardParent.Get();
    if (!badge || !_hintSo) return;
    auto* count = _countParent.Get();
    badge->SetActive(count && !count->ActiveSelf() && _hintSo->PriceType == HintPriceType::Ad);
}

void ButtonHint::RefreshTypeCoin() {
    auto* badge = _priceParent.Get();
    if (!badge || !_hintSo) return;
    auto* count = _countParent.Get();
    bool on = count && !count->ActiveSelf() && _hintSo->PriceType == HintPriceType::Coins;
    badge->SetActive(on);
    if (auto* text = _priceText.Get(); text && on) text->SetText(std::to_string(_hintSo->Price));
}

// InPlay is tested before the game is asked, which also guards the pointer. The result sets both
// the button's interactability and its fade, so the two cannot disagree.
void ButtonHint::RefreshEnabled() {
    bool enabled = false;
    // A lost or won level answers no hint lookups; asking would only log their failure.
    if (_hintSo && _countAvailable > 0 && !_pendingAdUse && InPlay()) {
        enabled = _game->CanUseHint(_hintSo->LogicClass);
    }
    _enabled = enabled;
    if (auto* button = _btn.Get()) button->SetInteractable(enabled);
    if (auto* group = _canvasGroup.Get()) group->SetAlpha(enabled ? 1.0f : _fadeDisabled);
}

void ButtonHint::OnLockedTouch(bool locked) {
    // The flag is cleared before the hint runs, so an unlock raised while it runs cannot start it
    // a second time, and RefreshEnabled no longer sees a pending use.
    if (!locked && _pendingAdUse) {
        _pendingAdUse = false;
        RunAfterAd();
    }
    RefreshEnabled();
}

// The new value is ignored and the count is read again from the service. Changes to other
// resources, coins included, are filtered out by the id.
void ButtonHint::OnUserUpdate(const std::string& id, double, engine::GameObject*) {
    if (!_hintSo || id != _hintSo->ResourceId) return;
    RefreshCount();
    RefreshTypeAd();
    RefreshTypeCoin();
}

// Runs the hint without charging; callers take the payment, or refund an ad, according to the
// result. The allowance drops only after the game reports success, so a hint that did nothing does
// not use up the level's limit.
bool ButtonHint::UseHint() {
    if (!InPlay() || !_hintSo) return false;
    if (!_game->UseHint(_hintSo->LogicClass)) return false;
    --_countAvailable;
    if (auto* sounds = SoundsAndVibroService::Instance())
        sounds->PlaySound(SoundIds::Hint, AudioGroup::Game);
    OnAnyHintUsed().Invoke(*_hintSo);
    RefreshEnabled();
    return true;
}

void ButtonHint::FailHint(FailReason reason) {
    engine::Log::Error("Fail use hint = " + std::string(ToString(reason)));
    OnUseHintFail.Invoke(HintEventData(_hintSo.get(), reason));
}

void ButtonHint::OnClick() {
    // Checked again at the press, since the game may have changed since the last RefreshEnabled. A
    // pending ad use blocks further presses until it is settled.
    if (!_hintSo || _countAvailable <= 0 || _pendingAdUse || !InPlay() ||
        !_game->CanUseHint(_hintSo->LogicClass))
        return;
    if (!_resourcesService) _resourcesService = ResourcesService::Instance();
    switch (_hintSo->PriceType) {
        case HintPriceType::Coins:
        case HintPriceType::Ad:
            // Owned items come first whatever the price: the badge shows them.
            if (_resourcesService && OwnedCount() > 0) {
                if (UseHint()) _resourcesService->ChangeResource(_hintSo->ResourceId, -1, nullptr);
                break;
            }
            if (_hintSo->PriceType == HintPriceType::Ad) {
                if (!_adsService) _adsService = AdsService::Instance();
                if (_adsService && _adsService->IsRewardAvailable()) {
                    // The reward arrives through a callback that may outlive this button, so it
                    // holds a Ref and does nothing when the button is gone.
                    engine::Ref<ButtonHint> self = this;
                    _adsService->ShowReward(
                        [self] {
                            if (auto* button = self.Get()) button->OnAdWatched();
                        },
                        nullptr);
                } else {
                    FailHint(FailReason::NoAds);
                }
                break;
            }
            // Example: at price 100, a player with 250 coins keeps 150 after a successful hint,
            // while one with 80 gets the popup and no hint runs.
            if (_resourcesService && _resourcesService->GetResourceValueInt(
                                         ResourcesService::CoinKey, 0) >= _hintSo->Price) {
                if (UseHint())
                    _resourcesService->ChangeResource(ResourcesService::CoinKey, -_hintSo->Price,
                                                      nullptr);
            } else {
                OpenCoinPopup();
            }
            break;
        default:
            engine::Log::Error("HintButtonUniversal: Unsupported HintPriceType");
            break;
    }
    RefreshEnabled();
}

// Needs both the prefab and a living parent; without either the press has no visible effect.
void ButtonHint::OpenCoinPopup() {
    auto* parent = Game_TripleTile_ob.Get();
    if (!Popup_Coin_ob || !parent) return;
    engine::GameObject* copy = engine::GameObject::Instantiate(Popup_Coin_ob, parent);
    if (!copy) return;
    if (auto* popup = copy->GetComponent<engine::Popup>()) {
        popup->Open();
        copy->SetAsLastSibling();
    } else {
        engine::Log::Warning("Popup component not found on the instantiated object!");
    }
}

// The level may have ended or the board may have locked while the ad was showing, so the state is
// examined anew. Each path ends in a use, a wait or a credited item.
void ButtonHint::OnAdWatched() {
    if (!_hintSo) return;
    if (!InPlay()) {
        RefundUse("the level ended before the ad's reward");
    } else if (_game->IsLocked()) {
        // A triple or a shuffle is on: the hint runs as soon as the board is free again.
        _pendingAdUse = true;
    } else {
        RunAfterAd();
    }
    RefreshEnabled();
}

// Reached directly after the ad or later from OnLockedTouch, hence its own check of the game
// state.
void ButtonHint::RunAfterAd() {
    if (!InPlay()) {
        RefundUse("the level ended before the hint could run");
        return;
    }
    if (!UseHint()) RefundUse("the hint had nothing to change");
}

// Credits the hint's own resource, not coins, so the next press can spend it before any ad is
// offered. Requires _hintSo to be set.
void ButtonHint::RefundUse(const char* why) {
    // The player watched the ad: the use is kept for later as an owned item.
    engine::Log::Info("Hint " + _hintSo->LogicClass + ": " + why + "; one item credited");
    if (!_resourcesService) _resourcesService = ResourcesService::Instance();
    if (_resourcesService) _resourcesService->ChangeResource(_hintSo->ResourceId, 1, nullptr);
}

}  // namespace corvane
