// A button that plays a sound effect ("click" unless set) on the game group.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace corvane {

class SoundsAndVibroService;

class ButtonSound : public engine::Component {
public:
    void Configure(std::string id) { _id = std::move(id); }

    void Start() override;
    void OnClick();

private:
    std::string _id = "click";
    SoundsAndVibroService* _soundsAndVibroService = nullptr;
    static const bool Injected;
};

}  // namespace corvane
