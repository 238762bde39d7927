// See Star_coin_manager.h.
#include "framework/gold/Star_coin_manager.h"

#include <string>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"

namespace corvane {
namespace {

engine::Ref<Star_coin_manager>& Registered() {
    static engine::Ref<Star_coin_manager> instance;
    return instance;
}

}  // namespace

Star_coin_manager* Star_coin_manager::Instance() {
    return Registered().Get();
}

void Star_coin_manager::Awake() {
    if (!Registered()) Registered() = this;
}

void Star_coin_manager::OnDestroy() {
    if (Registered().Get() == this) Registered().Reset();
}

void Star_coin_manager::Start() {
    star_coin = engine::PlayerPrefs::GetInt(StarCoinKey, 0);
    if (auto* label = labelValue.Get()) label->SetText(std::to_string(star_coin));
}

void Star_coin_manager::StarCoinPlus() {
    star_coin += 1;
    Store();
}

void Star_coin_manager::StarCoinMinus() {
    if (star_coin <= 0) return;
    star_coin -= 1;
    Store();
}

void Star_coin_manager::Store() {
    engine::PlayerPrefs::SetInt(StarCoinKey, star_coin);
    if (auto* label = labelValue.Get()) label->SetText(std::to_string(star_coin));
}

}  // namespace corvane
