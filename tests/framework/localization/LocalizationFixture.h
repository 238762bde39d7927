// A localization service over a small made-up language list: English (the default), French,
// Japanese and Arabic with their texts in memory, German listed but not available, and Korean
// whose texts asset is damaged.
#pragma once

#include <memory>
#include <string>

#include "engine/app/Application.h"
#include "engine/io/FileIO.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "framework/localization/LocalizationService.h"
#include "framework/services/ServiceFixture.h"

namespace corvane::testing {

// SetUp prepares only the assets and the device language and starts no service. A test can
// therefore still change the stored language, the device language or the config before it calls
// Start.
class LocalizationFixture : public ServiceFixture {
protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        engine::Resources::SetRoot(_dataDir / "assets");
        engine::Resources::SetGeneratedRoot("");
        // The JSON stops inside a string, so it cannot parse. The Korean entry in Config() reaches
        // this file through its TextsAsset "localization/ko", which is the path under the assets
        // root without ".json".
        ASSERT_TRUE(engine::FileIO::WriteAtomic(_dataDir / "assets/localization/ko.json",
                                                "{\"Id\": 23, \"Texts\": [{\"Key\": \"strPl"));
        // Set here so that the language of the machine running the tests cannot decide the start
        // language.
        engine::Application::SetSystemLanguage("English");
    }
    void TearDown() override {
        engine::Resources::Reset();
        ServiceFixture::TearDown();
    }

    static LocalizationData Language(DeviceLanguage id, std::string title,
                                     std::vector<LocalizationTextData> texts,
                                     bool available = true) {
        LocalizationData data;
        data.Id = id;
        data.Name = std::string(ToString(id));
        data.LocalizedTitle = std::move(title);
        data.Texts = std::move(texts);
        data.IsAvailable = available;
        return data;
    }
    // Builds a new config on each call, so a test may edit the result freely. The order of the Add
    // calls is the order in which languages are listed and stepped through. The unclosed "{0" in
    // the Japanese level text is needed by the broken placeholder test.
    static std::shared_ptr<LocalizationsConfig> Config() {
        using L = DeviceLanguage;
        auto config = std::make_shared<LocalizationsConfig>();
        config->DefaultLanguageId = L::English;
        config->Add(
            Language(L::English, "English",
                     {{"strPlay", "play"}, {"strLevel", "Level {0}"}, {"strHome", "Home"}}));
        config->Add(Language(L::French, "Français",
                             {{"strPlay", "jouer"}, {"strLevel", "Niveau {0}"}}));  // no strHome
        config->Add(Language(L::German, "Deutsch", {{"strPlay", "Spielen"}}, false));
        auto korean = Language(L::Korean, "한국어", {});
        korean.TextsAsset = "localization/ko";
        config->Add(std::move(korean));
        config->Add(
            Language(L::Japanese, "日本語",
                     {{"strPlay", "プレイ"}, {"strLevel", "レベル{0"}, {"strHome", "ホーム"}}));
        config->Add(
            Language(L::Arabic, "العربية",
                     {{"strPlay", "العب"}, {"strLevel", "المستوى {0}"}, {"strHome", "الرئيسية"}}));
        return config;
    }
    // The default argument is evaluated per call, so no two starts share a config; nullptr starts
    // the service without one. The config has to be set before Init, which picks the start
    // language from it.
    LocalizationService* Start(std::shared_ptr<LocalizationsConfig> config = Config()) {
        auto* service =
            engine::GameObject::Create("LocalizationService")->AddComponent<LocalizationService>();
        service->SetConfig(std::move(config));
        service->Init(&_appData, nullptr);
        return service;
    }
};

}  // namespace corvane::testing
