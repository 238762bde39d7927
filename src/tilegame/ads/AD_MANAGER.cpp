// See AD_MANAGER.h.
#include "tilegame/ads/AD_MANAGER.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "framework/ads/admob/AdmobAdWrapper.h"

namespace tripletile {

// Looks up the AdMob wrapper, has it show the banner and marks its root object to outlive scene
// loads; without a wrapper it does nothing more.
void AD_MANAGER::Start() {
    engine::Log::Info("show_banner");
    auto* wrapper = engine::GameObject::FindObjectOfType<corvane::AdmobAdWrapper>();
    if (!wrapper) return;
    wrapper->ShowBanner();
    engine::Log::Info("show_banner2");
    engine::GameObject::DontDestroyOnLoad(wrapper->gameObject()->Root());
}

}  // namespace tripletile
