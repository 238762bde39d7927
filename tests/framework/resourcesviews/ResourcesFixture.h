// A clean engine with a running tick dispatcher (on its own object, so frames drive it) and a
// started player resources service that gives "coin" a default of 100.
#pragma once

#include <memory>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/app/Updater.h"
#include "framework/services/ServiceFixture.h"
#include "framework/services/resources/ResourcesService.h"

namespace corvane::testing {

class ResourcesFixture : public ServiceFixture {
protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        engine::GameObject::Create("App")->AddComponent<Updater>();
        resources = engine::GameObject::Create("Resources")->AddComponent<ResourcesService>();
        auto config = std::make_shared<ResourcesConfig>();
        config->ResourcesDouble = {{"coin", "emoji/🪙", 100}, {"level", "", 1}};
        resources->SetResourcesConfig(config);
        resources->Init(&_appData, nullptr);
    }

    // A text on its own rectangle (optionally under a parent), for counters and labels.
    static engine::Text* MakeText(const char* name, engine::RectTransform* parent = nullptr) {
        return engine::RectTransform::Create(name, parent)
            ->gameObject()
            ->AddComponent<engine::Text>();
    }
    double Coins() { return resources->GetResourceValue("coin"); }

    ResourcesService* resources = nullptr;
};

}  // namespace corvane::testing
