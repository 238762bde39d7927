// See BottonURL.h.
#include "framework/components/BottonURL.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/url/UrlOpener.h"

namespace corvane {

void BottonURL::Start() {
    if (auto* button = GetComponent<engine::Button>())
        button->OnClick.Subscribe([this] { OpenURL(_url); });
}

void BottonURL::OpenURL(const std::string& url) {
    engine::UrlOpener::Open(url);
}

}  // namespace corvane
