// See GoldCoin.h.
#include "framework/gold/GoldCoin.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/services/SingleInstance.h"

namespace corvane {
namespace {

// Mirrors the stored coin balance in gold_coin and passes it on to labels and listeners. The
// resources service holds the real value: a gain or spend re-reads it, works out the new balance
// and goes through Change. Update re-reads it each frame so that changes made elsewhere reach the
// labels, but it raises no event for them. OnGoldChanged is static, so its listeners hear every
// instance.
constexpr const char* NotInitialized = "ResourcesService is not initialized properly.";

}  // namespace

engine::Event<int> GoldCoin::OnGoldChanged;

GoldCoin* GoldCoin::Instance() {
    return SingleInstance<GoldCoin>::Get();
}

void GoldCoin::SetLabels(engine::Text* label1, engine::Text* label2) {
    labelValue1 = label1;
    labelValue2 = label2;
    // Forgetting the cached texts makes the next pass write to the new labels whatever they show.
    _shown1.clear();
    _shown2.clear();
}

void GoldCoin::Awake() {
    if (SingleInstance<GoldCoin>::Register(this)) {
        // Only a root object can outlive its scene; a nested manager still works in its own.
        if (!gameObject()->Parent()) engine::GameObject::DontDestroyOnLoad(gameObject());
    }
    resourcesService = ResourcesService::Instance();
    if (!resourcesService) engine::Log::Error("ResourcesService is not found in the scene.");
    // Loading here means the event raised in Start already carries the stored balance.
    LoadGoldCoin();
}

void GoldCoin::OnDestroy() {
    SingleInstance<GoldCoin>::Release(this);
}

void GoldCoin::Start() {
    OnGoldChanged.Invoke(gold_coin);
    UpdateLabels();
}

void GoldCoin::Update() {
    // The balance may change anywhere (rewards, hints); labels follow within a frame.
    if (!resourcesService) return;
    LoadGoldCoin();
    UpdateLabels();
}

int GoldCoin::GetCurrentGold() {
    LoadGoldCoin();
    return gold_coin;
}

void GoldCoin::LoadGoldCoin() {
    ResourcesService* service = resourcesService.Get();
    if (!service) {
        engine::Log::Error(NotInitialized);
        gold_coin = 0;
        return;
    }
    gold_coin = service->GetResourceValueInt(GoldCoinKey, 0);
}

int GoldCoin::GoldPlus(int amount) {
    if (!resourcesService) {
        engine::Log::Error(NotInitialized);
        return gold_coin;
    }
    LoadGoldCoin();
    // The sum is formed in 64 bits because an int could overflow: a balance of INT_MAX plus 100 is
    // held at INT_MAX.
    long long sum = static_cast<long long>(gold_coin) + amount;
    int balance = Change(static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX)));
    engine::Log::Info("gold_coin_plus");
    return balance;
}

int GoldCoin::GoldMinus(int amount) {
    if (!resourcesService) {
        engine::Log::Error(NotInitialized);
        return gold_coin;
    }
    LoadGoldCoin();
    // A spend larger than the balance is not refused: 30 minus 50 gives -20, which is stored as 0.
    // Callers that must refuse it compare with GetCurrentGold first.
    long long rest = static_cast<long long>(gold_coin) - amount;
    return Change(static_cast<int>(std::clamp<long long>(rest, 0, INT_MAX)));
}

// Callers must have checked resourcesService, which is used here without a test. The balance is
// stored before the event goes out, so a listener that calls GetCurrentGold reads the new value.
int GoldCoin::Change(int newBalance) {
    gold_coin = newBalance;
    resourcesService->SetResource(GoldCoinKey, double(gold_coin), true);
    UpdateLabels();
    OnGoldChanged.Invoke(gold_coin);
    return gold_coin;
}

void GoldCoin::UpdateLabels() {
    Write(labelValue1, _shown1);
    Write(labelValue2, _shown2);
}

void GoldCoin::Write(engine::Ref<engine::Text>& label, std::string& shown) {
    // Labels of an unloaded scene read as gone and are skipped.
    engine::Text* text = label.Get();
    if (!text) return;
    std::string value = std::to_string(gold_coin);
    // Comparing with the widget as well as the cache restores a label that other code has
    // overwritten, while an unchanged one is not set again every frame.
    if (value == shown && text->GetText() == value) return;
    shown = value;
    text->SetText(std::move(value));
}

}  // namespace corvane
