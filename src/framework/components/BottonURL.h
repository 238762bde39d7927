// A button that opens a link: the address set on it goes to the system's URL opener (only
// http, https and market addresses leave the game).
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace corvane {

class BottonURL : public engine::Component {
public:
    // Design: the address the button opens.
    void SetUrl(std::string url) { _url = std::move(url); }
    const std::string& Url() const { return _url; }

    void Start() override;
    void OpenURL(const std::string& url);

private:
    std::string _url;
};

}  // namespace corvane
