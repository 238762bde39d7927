// Test fixture for services: a clean engine, an empty injection registry and a fresh storage
// folder, with a helper that starts a service the way the Preloader does.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/EngineFixture.h"
#include "engine/io/FileIO.h"
#include "engine/scene/GameObject.h"
#include "framework/app/inject/InjectService.h"
#include "framework/services/BaseService.h"

namespace corvane::testing {

class ServiceFixture : public engine::EngineFixture {
protected:
    void SetUp() override {
        engine::EngineFixture::SetUp();
        InjectService::Clear();
        auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        for (char& c : name) c = c == '/' ? '_' : c;
        _dataDir = std::filesystem::temp_directory_path() /
                   ("tt-services-" + std::to_string(::getpid()) + "-" + name);
        std::filesystem::remove_all(_dataDir);
        engine::Application::SetPersistentDataPath(_dataDir);
    }
    void TearDown() override {
        engine::EngineFixture::TearDown();
        InjectService::Clear();
        std::filesystem::remove_all(_dataDir);
    }

    // A service on its own object, started at once; returns it complete.
    template <typename S>
    S* Started(const char* objectName) {
        auto* service = engine::GameObject::Create(objectName)->AddComponent<S>();
        Prepare(service);
        service->Init(&_appData, nullptr);
        return service;
    }
    // Hook for the caller to configure a service before it starts.
    template <typename S>
    void Prepare(S*) {}

    std::filesystem::path File(const std::string& name) const {
        return _dataDir / engine::Application::Identifier() / name;
    }
    std::string Read(const std::string& name) const {
        return engine::FileIO::Read(File(name)).value_or("<missing>");
    }
    void Put(const std::string& name, std::string_view content) const {
        ASSERT_TRUE(engine::FileIO::WriteAtomic(File(name), content));
    }

    AppData _appData;
    std::filesystem::path _dataDir;
};

}  // namespace corvane::testing
