// See HintSO.h.
#include "framework/hints/HintSO.h"

#include "engine/json/JsonFields.h"
#include "framework/app/inject/InjectService.h"
#include "framework/services/resources/ResourcesService.h"

namespace corvane {

using engine::JsonField;
using engine::JsonFields;

// Turns a configuration entry into a checked hint and sells the hint's bundle for coins. FromJson
// fills the fields and rejects bad values, so a hint it returns has non-empty ids and no negative
// numbers. TryBuy depends on the optional bundle that FromJson stored.
const bool HintSO::Injected = InjectField<HintSO>().Field(&HintSO::_resourcesService);

// Services are bound at the time of purchase. With Price 900, a player with 1000 coins gets the
// bundle and keeps 100, while 899 coins buy nothing.
bool HintSO::TryBuy(engine::GameObject* transform) {
    InjectService::BindFields(this);
    if (!_resourcesService) return false;
    if (_resourcesService->GetResourceValueInt(ResourcesService::CoinKey, 0) < Price ||
        !resourcePrizeConfig || resourcePrizeConfig->Resources.empty())
        return false;
    resourcePrizeConfig->Collected(transform);
    _resourcesService->ChangeResource(ResourcesService::CoinKey, -Price, nullptr);
    return true;
}

std::shared_ptr<HintSO> HintSO::FromJson(const nlohmann::json& entry, std::string& error) {
    auto hint = std::make_shared<HintSO>();
    std::string priceType;
    // The chain stops at the first failed read, so the error describes that field. Only Icon may
    // be absent.
    if (!JsonFields::Read(entry, "ResourceId", hint->ResourceId, error) ||
        !JsonFields::Read(entry, "LogicClass", hint->LogicClass, error) ||
        !JsonFields::Read(entry, "Icon", hint->Icon, error, JsonField::Optional) ||
        !JsonFields::Read(entry, "Price", hint->Price, error) ||
        !JsonFields::Read(entry, "CountInOneGame", hint->CountInOneGame, error) ||
        !JsonFields::Read(entry, "PriceType", priceType, error))
        return nullptr;
    auto type = HintPriceTypeFromName(priceType);
    if (!type) {
        error = "\"PriceType\" is not Ad or Coins";
        return nullptr;
    }
    hint->PriceType = *type;
    if (hint->ResourceId.empty() || hint->LogicClass.empty()) {
        error = "\"ResourceId\" and \"LogicClass\" must not be empty";
        return nullptr;
    }
    // Zero is accepted for both: a Price of 0 costs nothing, and a CountInOneGame of 0 keeps the
    // button disabled.
    if (hint->Price < 0 || hint->CountInOneGame < 0) {
        error = "\"Price\" and \"CountInOneGame\" must not be negative";
        return nullptr;
    }
    // Without a "Bundle" the prize config stays null and TryBuy refuses; a malformed one rejects
    // the entire hint.
    if (auto bundle = entry.find("Bundle"); bundle != entry.end()) {
        auto prize = std::make_shared<ResourcePrizeConfig>();
        bool ok =
            JsonFields::ReadEach(entry, "Bundle", "bundle entry", prize->Resources, error,
                                 [](const nlohmann::json& r, ResourceData& data, std::string& e) {
                                     return JsonFields::Read(r, "Id", data.Id, e) &&
                                            JsonFields::Read(r, "Value", data.Value, e);
                                 });
        if (!ok) return nullptr;
        hint->resourcePrizeConfig = std::move(prize);
    }
    return hint;
}

}  // namespace corvane
