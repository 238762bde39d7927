// The door to the coin balance (the "coin" player resource) for the lives, collection and reward
// code: reads it (truncated to whole coins), adds and spends (never below 0, saved at once),
// keeps up to two labels current and announces every change on OnGoldChanged. The first live
// one is the Instance and survives scene loads; later ones keep their own labels working.
#pragma once

#include <string>

#include "engine/events/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "framework/services/resources/ResourcesService.h"

namespace engine {
class Text;
}

namespace corvane {

class GoldCoin : public engine::Component {
public:
    static constexpr const char* GoldCoinKey = "coin";

    // The registered gold manager, or null.
    static GoldCoin* Instance();
    // Raised with the balance after a start, a gain or a spend.
    static engine::Event<int> OnGoldChanged;

    // Design: the labels that show the balance (either may be null).
    void SetLabels(engine::Text* labelValue1, engine::Text* labelValue2 = nullptr);

    int GetCurrentGold();
    void LoadGoldCoin();
    // Both return the new balance; without a resources service the last one read, unchanged.
    int GoldPlus(int amount);
    int GoldMinus(int amount);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    int Change(int newBalance);
    void UpdateLabels();
    void Write(engine::Ref<engine::Text>& label, std::string& shown);

    engine::Ref<engine::Text> labelValue1, labelValue2, labelValue3;
    engine::Ref<ResourcesService> resourcesService;
    int gold_coin = 0;
    std::string _shown1, _shown2;
};

}  // namespace corvane
