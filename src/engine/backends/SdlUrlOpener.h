// The desktop's URL opener: hands checked http and https addresses to the system browser
// through SDL. A desktop has no store application, so market addresses go to the web page.
#pragma once

#include "engine/url/UrlOpener.h"

namespace engine {

class SdlUrlOpener : public IUrlOpener {
public:
    bool CanOpenScheme(std::string_view scheme) const override;
    bool OpenUrl(const std::string& url) override;
};

}  // namespace engine
