// See Star_coin_manager.h.
#include "framework/gold/Star_coin_manager.h"

#include <string>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "framework/services/SingleInstance.h"

namespace corvane {
// Keeps one count in memory and writes it through to the preference store and the label on each
// change, with the instance registered from Awake until OnDestroy.
Star_coin_manager* Star_coin_manager::Instance() {
    return SingleInstance<Star_coin_manager>::Get();
}

void Star_coin_manager::Awake() {
    SingleInstance<Star_coin_manager>::Register(this);
}

void Star_coin_manager::OnDestroy() {
    SingleInstance<Star_coin_manager>::Release(this);
}

// Loads the saved count over the member's initial 0, so a plus or minus pressed before this ran
// would count from 0 and store that result.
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

// Example: at 4 a plus stores 5 and shows "5".
void Star_coin_manager::Store() {
    engine::PlayerPrefs::SetInt(StarCoinKey, star_coin);
    // Coins earned or spent must not come back or vanish after a crash.
    engine::PlayerPrefs::Save();
    if (auto* label = labelValue.Get()) label->SetText(std::to_string(star_coin));
}

}  // namespace corvane
