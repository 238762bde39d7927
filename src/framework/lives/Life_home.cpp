// See Life_home.h.
#include "framework/lives/Life_home.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "framework/lives/Life_Manager.h"

namespace corvane {

// A click on the button spends one stored life. Life_home_go reads the count straight from the
// preference store, writes one less together with a new interval start, saves, and then raises the
// static event. At zero lives it only logs, so no event goes out.
void Life_home::Start() {
    if (auto* button = GetComponent<engine::Button>())
        button->OnClick.Subscribe([this] { Life_home_go(); });
}

engine::Event<>& Life_home::OnLifeTaken() {
    static engine::Event<> event;
    return event;
}

void Life_home::Life_home_go() {
    int lives = engine::PlayerPrefs::GetInt(Life_Manager::LifeKey, Life_Manager::MaxLife);
    if (lives <= 0) {
        engine::Log::Info("No life left to decrease.");
        return;
    }
    engine::PlayerPrefs::SetInt(Life_Manager::LifeKey, lives - 1);
    engine::PlayerPrefs::SetString(Life_Manager::LastCheckedTimeKey,
                                   Life_Manager::FormatLocalTime(Life_Manager::Now()));
    engine::PlayerPrefs::Save();
    engine::Log::Info("Life decreased. Current life: " + std::to_string(lives - 1));
    // Comes after the save, so a listener that reads the store finds the lowered count.
    OnLifeTaken().Invoke();
}

}  // namespace corvane
