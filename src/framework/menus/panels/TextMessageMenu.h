// The message panel: flashes one localized text ({"text": key}), such as "strNoAds", for as
// long as its show animation lasts, then hides itself.
#pragma once

#include <string>

#include "engine/scene/Ref.h"
#include "framework/localization/TextLocalization.h"
#include "framework/menus/BaseMenu.h"

namespace corvane {

class TextMessageMenu : public BaseMenu {
public:
    static constexpr const char* AdsNotReady = "strNoAds";

    // Design.
    void Configure(TextLocalization* text) { _text = text; }

    // Shows the panel with {"text": key}.
    static void ShowWithText(const std::string& text);

    void SetData(const MenuDataPtr& data) override;
    void ShowComplete() override { Hide(); }

private:
    engine::Ref<TextLocalization> _text;
};

}  // namespace corvane
