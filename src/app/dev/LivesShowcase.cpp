// See LivesShowcase.h.
#include "app/dev/LivesShowcase.h"

#include <chrono>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "framework/lives/Life_Manager.h"
#include "tilegame/menus/ButtonPlay.h"
#include "tilegame/menus/ButtonPlayDiff.h"

namespace app {

// Stages a partly charged lives state with the manager's own calls. `modes` leaves before that and
// keeps the lives untouched, while `hearts` passes through the same state and then adds the popup.
bool LivesShowcase::Show(const std::string& name) {
    if (!IsKnown(name)) return false;
    if (name == "modes") {
        if (auto* modes = engine::GameObject::FindObjectOfType<tripletile::ButtonPlayDiff>())
            modes->OnClick();
        return true;
    }
    // Three lives lost, the first of them twelve and a half minutes ago.
    if (auto* lives = corvane::Life_Manager::Instance()) {
        using namespace std::chrono_literals;
        lives->SaveLife(2);
        lives->LifeMinus();
        // Saved again so that two is the last count stored, whatever LifeMinus made of it.
        lives->SaveLife(2);
        engine::PlayerPrefs::SetString(
            corvane::Life_Manager::LastCheckedTimeKey,
            corvane::Life_Manager::FormatLocalTime(corvane::Life_Manager::Now() - 750s));
        // Comes after the backdated time is stored, so that the reload and the charging step can
        // work from it.
        lives->LoadChargingState();
        lives->ChargingStep();
    }
    if (name == "hearts") {
        if (auto* play = engine::GameObject::FindObjectOfType<tripletile::ButtonPlay>())
            play->ShowHeartPopup();
    }
    return true;
}

}  // namespace app
