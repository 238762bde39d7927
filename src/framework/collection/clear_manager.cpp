// See clear_manager.h.
#include "framework/collection/clear_manager.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/app/Application.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "framework/collection/GameCsvSave.h"
#include "framework/lives/Life_Manager.h"
#include "framework/services/resources/ResourcesService.h"

namespace corvane {
namespace {

// The flag lives inside a function so that it is initialised on first use and shared by all
// instances; it is false until SetDeveloperToolsEnabled turns it on.
bool& DevToolsFlag() {
    static bool enabled = false;
    return enabled;
}

// Prefers a service found among the scene's objects and falls back to the shared instance. The
// result can still be null, so callers test it.
ResourcesService* FindResources() {
    auto* found = engine::GameObject::FindObjectOfType<ResourcesService>();
    return found ? found : ResourcesService::Instance();
}

}  // namespace

void clear_manager::SetDeveloperToolsEnabled(bool enabled) {
    DevToolsFlag() = enabled;
}

bool clear_manager::DeveloperToolsEnabled() {
    return DevToolsFlag();
}

// Gate that every button operation passes first. The operation name is used only in the warning,
// so a press with the tools off leaves a trace in the log.
bool clear_manager::Allowed(const char* operation) const {
    if (DevToolsFlag()) return true;
    engine::Log::Warning(std::string("clear_manager.") + operation +
                         ": developer tools are off; nothing done");
    return false;
}

void clear_manager::Start() {
    csvLoader = std::make_unique<CSVLoader>();
    engine::Log::Info("Persistent Data Path: " +
                      engine::Application::PersistentDataPath().generic_string());
}

// The two steps are independent: if one service is absent, the other step still runs.
void clear_manager::leve_clear() {
    if (!Allowed("leve_clear")) return;
    if (auto* resources = FindResources()) resources->ResetLevel();
    if (auto* lives = Life_Manager::Instance()) lives->LifeMinus();
}

void clear_manager::level_save2() {
    if (!Allowed("level_save2")) return;
    if (auto* save = GameCsvSave::Instance()) save->SaveCurrentLevel();
}

void clear_manager::goldpp() {
    if (!Allowed("goldpp")) return;
    if (auto* resources = FindResources())
        resources->ChangeResource(ResourcesService::CoinKey, 1000);
}

void clear_manager::goldmm() {
    if (!Allowed("goldmm")) return;
    auto* resources = FindResources();
    if (!resources) return;
    // The gold stops at 0.
    double coins = resources->GetResourceValue(ResourcesService::CoinKey);
    // Takes at most 100000 and never more than the balance: 2500 coins lose 2500 and end at 0,
    // while 300000 coins lose 100000 and keep 200000.
    resources->ChangeResource(ResourcesService::CoinKey, -std::min(coins, 100000.0));
}

void clear_manager::all_reset() {
    if (!Allowed("all_reset")) return;
    try {
        // Start normally creates the loader; this covers a press that arrives before Start has
        // run.
        if (!csvLoader) csvLoader = std::make_unique<CSVLoader>();
        csvLoader->ResetAllLevelsClearStatus();
        engine::Log::Info("All levels' clear status has been reset to 0.");
    } catch (const std::exception& e) {
        // A standard exception from the loader ends here as a log line instead of escaping into
        // the code that ran the button.
        engine::Log::Error(std::string("Error in all_clear_zero: ") + e.what() + "\n");
    }
}

}  // namespace corvane
