#include "app/scenes/StartScene.h"

#include <nlohmann/json.hpp>

#include "app/dev/SaveStress.h"
#include "app/scenes/PlaceholderView.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "framework/app/startup/Preloader.h"
#include "framework/components/PersistAcrossScenes.h"
#include "framework/services/AppService.h"
#include "framework/services/progress/LevelsProgressService.h"
#include "framework/services/resources/ResourcesService.h"

namespace app {
namespace {

bool stressSaves = false;

corvane::AppData& SharedAppData() {
    static corvane::AppData data;
    return data;
}

std::shared_ptr<corvane::ResourcesConfig> LoadResourcesConfig() {
    auto text = engine::Resources::LoadText("config/resources");
    if (!text) return nullptr;
    auto json = nlohmann::json::parse(*text, nullptr, false);
    std::string error;
    auto config = json.is_discarded() ? nullptr : corvane::ResourcesConfig::FromJson(json, error);
    if (!config) engine::Log::Error("config/resources: " + (error.empty() ? "not JSON" : error));
    return config;
}

template <typename S>
S* ServiceObject(const char* name) {
    auto* object = engine::GameObject::Create(name);
    object->AddComponent<corvane::PersistAcrossScenes>();
    return object->AddComponent<S>();
}

}  // namespace

void StartScene::SetStressSaves(bool enabled) {
    stressSaves = enabled;
}

void StartScene::Build(engine::Scene&) {
    // Start order: the app service first (it brings the tick dispatcher), then the rest.
    auto* appService = ServiceObject<corvane::AppService>("AppService");
    auto* resources = ServiceObject<corvane::ResourcesService>("ResourcesService");
    resources->SetResourcesConfig(LoadResourcesConfig());
    auto* progress = ServiceObject<corvane::LevelsProgressService>("LevelsProgressService");
    if (stressSaves) resources->gameObject()->AddComponent<SaveStress>();

    auto* logoObject = engine::GameObject::Create("Logo");
    auto* logo = logoObject->AddComponent<corvane::LogoView>();
    logo->SetDuration(LogoSeconds);
    logoObject->AddComponent<PlaceholderView>()->panels = {
        {0.0f, 0.0f, 1.0f, 1.0f, {0xfa, 0xf3, 0xe3, 0xff}},
        {0.30f, 0.40f, 0.40f, 0.20f, {0xe0, 0x7a, 0x5f, 0xff}},
    };

    auto* preloader = engine::GameObject::Create("Preloader")->AddComponent<corvane::Preloader>();
    preloader->Configure(logo, &SharedAppData(), {appService, resources, progress});
}

}  // namespace app
