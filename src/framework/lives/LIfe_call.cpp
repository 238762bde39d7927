// See LIfe_call.h.
#include "framework/lives/LIfe_call.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/popup/Popup.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/ui/Button.h"
#include "framework/gold/GoldCoin.h"
#include "framework/lives/Life_Manager.h"

namespace corvane {
namespace {

// Through the gold manager, so every coin label and listener follows.
int CurrentGold() {
    auto* gold = GoldCoin::Instance();
    return gold ? gold->GetCurrentGold() : 0;
}

void SpendGold(int amount) {
    if (auto* gold = GoldCoin::Instance()) gold->GoldMinus(amount);
}

// Through the live manager, so its display follows; straight on the store without one.
int AddLivesWithoutClamp(int amount) {
    int lives = Life_Manager::StoredLife() + amount;
    if (auto* manager = Life_Manager::Instance()) {
        manager->SaveLifeWithoutClamp(lives);
    } else {
        engine::PlayerPrefs::SetInt(Life_Manager::LifeKey, lives);
    }
    engine::PlayerPrefs::Save();
    return lives;
}

}  // namespace

void LIfe_call::Configure(engine::Prefab goldPlzPrefab, engine::GameObject* popupHeart) {
    _goldPlzPrefab = std::move(goldPlzPrefab);
    _popupHeart = popupHeart;
}

void LIfe_call::Start() {
    if (auto* button = GetComponent<engine::Button>())
        button->OnClick.Subscribe([this] { life_full(); });
}

void LIfe_call::life_full() {
    // The popup closes half a second after a trade; taps in between must not buy again.
    if (_traded) return;
    int gold = CurrentGold();
    if (gold >= Price) {
        _traded = true;
        SpendGold(Price);
        int lives = AddLivesWithoutClamp(Lives);
        engine::Log::Info("라이프가 5만큼 증가했습니다. 현재 라이프: " + std::to_string(lives) +
                          ". 1000 골드가 차감되었습니다.");
        StartCoroutine([this] { return CloseLater(); });
        return;
    }
    if (_goldPlzPrefab) {
        engine::GameObject* parent = gameObject()->Parent();
        engine::GameObject* popup = engine::GameObject::Instantiate(_goldPlzPrefab, parent);
        if (auto* component = popup ? popup->GetComponent<engine::Popup>() : nullptr) {
            component->Open();
        } else {
            engine::Log::Error("Popup component not found on gold_plz_prefab.");
        }
    } else {
        engine::Log::Error("gold_plz 프리팹이 할당되지 않았습니다.");
    }
    engine::Log::Info("골드가 부족합니다. 현재 골드: " + std::to_string(gold));
}

engine::Task LIfe_call::CloseLater() {
    co_await engine::WaitForSecondsRealtime(CloseDelaySeconds);
    // Closing plays the popup's own fade; without a popup component the object just goes.
    if (auto* heart = _popupHeart.Get()) {
        if (auto* popup = heart->GetComponent<engine::Popup>()) {
            popup->Close();
        } else {
            engine::Object::Destroy(heart);
        }
    }
}

}  // namespace corvane
