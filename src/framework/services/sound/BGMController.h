// Background music for a scene: on its first frame it plays bgmId on the music player, which
// replaces whatever music was playing. PlayBGM() is public for buttons and animations.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace corvane {

class SoundsAndVibroService;

class BGMController : public engine::Component {
public:
    std::string bgmId = "main_bgm";

    void PlayBGM();
    void Start() override;

private:
    static const bool Injected;
    SoundsAndVibroService* _soundsAndVibroService = nullptr;
};

}  // namespace corvane
