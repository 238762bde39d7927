// The button that opens the privacy-policy page: the address set on the button, else the
// preference string "PrivacyPolicy". Only an http or https address with a host and no blanks
// or control characters leaves the game; anything else is refused with a log line, so a
// value planted in the preference store cannot start another application.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace corvane {

class ResourcesService;

class ButtonPrivacyPolicy : public engine::Component {
public:
    using Opener = std::function<bool(const std::string& url)>;

    void Configure(std::string privacyPolicyUrl) {
        _privacyPolicyUrl = std::move(privacyPolicyUrl);
    }
    // How addresses reach the system's browser; none: the engine's UrlOpener (tests set
    // their own).
    static void SetOpener(Opener opener);

    void Start() override;
    void OnClick();
    // The address a click would open, or empty when there is none or it is refused.
    std::string Address() const;
    static bool IsWebAddress(std::string_view url);

private:
    std::string _privacyPolicyUrl;
    ResourcesService* _resourcesService = nullptr;
    static const bool Injected;
};

}  // namespace corvane
