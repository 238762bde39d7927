// A separate star coin count kept in the preference store ("StarCoin", 0 when absent), shown in
// one label and changed by its plus and minus buttons. Nothing else reads it.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

namespace corvane {

class Star_coin_manager : public engine::Component {
public:
    static constexpr const char* StarCoinKey = "StarCoin";

    static Star_coin_manager* Instance();
    void SetLabel(engine::Text* label) { labelValue = label; }
    int StarCoin() const { return star_coin; }

    void StarCoinPlus();
    // Nothing at 0.
    void StarCoinMinus();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Store();

    engine::Ref<engine::Text> labelValue;
    int star_coin = 0;
};

}  // namespace corvane
