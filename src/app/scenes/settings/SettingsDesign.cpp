// See SettingsDesign.h.
#include "app/scenes/settings/SettingsDesign.h"

#include <cmath>
#include <optional>

#include "engine/json/JsonFields.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

namespace app {

namespace {

using engine::JsonField;
using engine::JsonFields;

// The reader that ReadEach gets for the entries of "Resources". On a bad entry it fills `error`
// and returns false, and FromJson then gives no reward at all rather than a partial bundle.
bool ReadResource(const nlohmann::json& entry, corvane::ResourceData& out, std::string& error) {
    if (!JsonFields::Read(entry, "Id", out.Id, error) ||
        !JsonFields::Read(entry, "Value", out.Value, error))
        return false;
    // The finite test is needed beside the sign test: NaN compares false with `<= 0`, and positive
    // infinity is above it, so both would pass without it.
    if (out.Id.empty() || !std::isfinite(out.Value) || out.Value <= 0) {
        error = "needs an id and a positive value";
        return false;
    }
    return true;
}

}  // namespace

// Reports trouble through `error` and still returns what it has read so far. The caller must pass
// in an empty `error`, since its content is the sign of failure.
SettingsDesign SettingsDesign::FromJson(std::string_view text, std::string& error) {
    SettingsDesign design;
    auto json = JsonFields::ParseObject(text, error);
    if (!json) return design;
    std::string url;
    if (!JsonFields::Read(*json, "PrivacyPolicyUrl", url, error, JsonField::Optional))
        return design;
    // Stored before the reward is looked at, so a fault in "Reward" costs only the reward button
    // and not the address.
    design.PrivacyPolicyUrl = url;
    auto reward = json->find("Reward");
    // No "Reward" entry is a valid design: `error` stays empty and Reward stays null.
    if (reward == json->end()) return design;
    std::string name, type = "Reward";
    auto prize = std::make_shared<corvane::ResourcePrizeConfig>();
    if (!JsonFields::Read(*reward, "Name", name, error) ||
        !JsonFields::Read(*reward, "Type", type, error, JsonField::Optional) ||
        !JsonFields::ReadEach(*reward, "Resources", "resource", prize->Resources, error,
                              ReadResource)) {
        error = "\"Reward\": " + error;
        return design;
    }
    if (type != "Reward" && type != "Free") {
        error = "\"Reward\": \"Type\" is neither \"Reward\" nor \"Free\"";
        return design;
    }
    if (prize->Resources.empty()) {
        error = "\"Reward\": \"Resources\" is empty";
        return design;
    }
    // Reward is filled in only after all checks have passed, so a non-null Reward comes with its
    // name and type.
    design.RewardName = name;
    design.RewardType = type == "Free" ? corvane::ButtonPurchaseResourcesType::Free
                                       : corvane::ButtonPurchaseResourcesType::Reward;
    design.Reward = std::move(prize);
    return design;
}

const SettingsDesign& SettingsDesign::Get() {
    // The static is initialised on the first call only, so a failed read is kept too and is not
    // tried again.
    static const SettingsDesign design = [] {
        std::optional<std::string> text = engine::Resources::LoadText("config/settings");
        if (!text) {
            engine::Log::Error("Settings design: cannot read 'config/settings.json'");
            return SettingsDesign{};
        }
        std::string error;
        SettingsDesign read = FromJson(*text, error);
        if (!error.empty()) engine::Log::Error("Settings design 'config/settings.json': " + error);
        return read;
    }();
    return design;
}

}  // namespace app
