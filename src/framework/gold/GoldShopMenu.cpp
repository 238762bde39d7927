// See GoldShopMenu.h.
#include "framework/gold/GoldShopMenu.h"

#include "framework/ads/AdsService.h"
#include "framework/gold/GoldShop.h"
#include "framework/menus/MenusService.h"
#include "framework/menus/panels/TextMessageMenu.h"
#include "framework/services/sound/PrefabSound.h"

namespace corvane {

// Connects the panel's two buttons: one hides the panel, the other hands over to GoldShop, which
// does the paying. Start attaches the listeners to the buttons stored here, so Configure has to
// run before it.
void GoldShopMenu::Configure(engine::Button* watchButton, engine::Button* closeButton) {
    _watchButton = watchButton;
    _closeButton = closeButton;
}

void GoldShopMenu::Start() {
    AddedListenerToButton(_watchButton.Get(), [this] { OnClickWatch(); });
    AddedListenerToButton(_closeButton.Get(), [this] { MenusService::Hide(this); });
}

void GoldShopMenu::ShowStart() {
    if (auto* sound = GetComponent<PrefabSound>()) sound->PlaySound();
}

void GoldShopMenu::OnClickWatch() {
    AdsService* ads = AdsService::Instance();
    GoldShop* shop = GoldShop::Instance();
    // on_show_ad returns silently when no ad is available, so the same test is made here first;
    // otherwise the player's press would get no answer.
    if (!shop || !ads || !ads->IsRewardAvailable()) {
        TextMessageMenu::ShowWithText(TextMessageMenu::AdsNotReady);
        // Ask the networks again, so a video may be ready on the next try.
        if (ads) ads->CheckInternetConnection();
        return;
    }
    shop->on_show_ad();
}

}  // namespace corvane
