// See ButtonPrivacyPolicy.h.
#include "framework/menus/settings/ButtonPrivacyPolicy.h"

#include <cctype>

#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/url/UrlOpener.h"
#include "framework/app/inject/InjectService.h"
#include "framework/services/resources/ResourcesService.h"

namespace corvane {

namespace {

// Opens the privacy policy address when the button is clicked. The component's own address is used
// first, then the one from ResourcesService, and IsWebAddress must accept it before it is opened.
// Address makes the same choice without opening anything and returns an empty string for a refused
// one. The opener kept here is shared by all instances; SetOpener replaces it, and while it is
// empty the engine's UrlOpener does the work.
ButtonPrivacyPolicy::Opener& CurrentOpener() {
    static ButtonPrivacyPolicy::Opener opener;
    return opener;
}

// Only the text is lowered, so the prefix must be given in lower case. The cast matters because
// std::tolower is undefined for negative char values.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

}  // namespace

const bool ButtonPrivacyPolicy::Injected =
    InjectField<ButtonPrivacyPolicy>().Field(&ButtonPrivacyPolicy::_resourcesService);

void ButtonPrivacyPolicy::SetOpener(Opener opener) {
    CurrentOpener() = std::move(opener);
}

bool ButtonPrivacyPolicy::IsWebAddress(std::string_view url) {
    std::size_t rest = 0;
    if (StartsWithNoCase(url, "https://"))
        rest = 8;
    else if (StartsWithNoCase(url, "http://"))
        rest = 7;
    else
        return false;
    // A host must follow, and nothing that could end the address early or hide a second one.
    if (rest >= url.size() || url[rest] == '/' || url[rest] == '?' || url[rest] == '#')
        return false;
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7F || c == '\\' || c == '"' || c == '<' || c == '>') return false;
    return true;
}

void ButtonPrivacyPolicy::Start() {
    InjectService::BindFields(this);
    if (auto* button = GetComponent<engine::Button>())
        button->OnClick.Subscribe([this] { OnClick(); });
}

std::string ButtonPrivacyPolicy::Address() const {
    std::string url = _privacyPolicyUrl;
    if (url.empty())
        url = ResourcesService::GetResourceValueString(ResourcesService::PrivacyPolicy);
    return IsWebAddress(url) ? url : std::string();
}

void ButtonPrivacyPolicy::OnClick() {
    std::string url = _privacyPolicyUrl;
    if (url.empty())
        url = ResourcesService::GetResourceValueString(ResourcesService::PrivacyPolicy);
    // Empty and refused addresses are told apart here so each gets its own log message, which is
    // why this does not go through Address.
    if (url.empty()) {
        engine::Log::Error("PrivacyPolicy URL is empty");
        return;
    }
    if (!IsWebAddress(url)) {
        engine::Log::Error("PrivacyPolicy URL refused, only http and https addresses open: '" +
                           url + "'");
        return;
    }
    // A set opener replaces the engine's entirely, and its result alone decides whether the
    // warning is logged.
    const bool opened = CurrentOpener() ? CurrentOpener()(url) : engine::UrlOpener::Open(url);
    if (!opened) engine::Log::Warning("PrivacyPolicy: could not open " + url);
}

}  // namespace corvane
