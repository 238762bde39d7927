// The settings screen's design data, from "config/settings.json": the privacy-policy address
// (empty in this build: the button then says so in the log) and the reward button's bundle.
// A missing or damaged file gives no address and no reward button, with a log line.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/menus/settings/ButtonPurchaseResourcesType.h"
#include "framework/services/resources/ResourcePrizeConfig.h"

namespace app {

struct SettingsDesign {
    std::string PrivacyPolicyUrl;
    std::string RewardName;
    corvane::ButtonPurchaseResourcesType RewardType = corvane::ButtonPurchaseResourcesType::Reward;
    std::shared_ptr<corvane::ResourcePrizeConfig> Reward;  // null: no reward button

    static SettingsDesign FromJson(std::string_view text, std::string& error);
    // Read once from the assets.
    static const SettingsDesign& Get();
};

}  // namespace app
