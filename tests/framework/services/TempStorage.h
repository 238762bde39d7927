// Test fixture: points the storage root at a fresh temporary folder for each test.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/app/Application.h"
#include "engine/io/FileIO.h"
#include "framework/services/save/SaveHelper.h"

namespace corvane::testing {

// Each test gets its own folder, named after the process id, suite and test, so test processes
// running side by side do not touch each other's files.
class TempStorage : public ::testing::Test {
protected:
    void SetUp() override {
        auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        // Parameterised tests have slashes in their names, which would otherwise split the folder
        // name into nested folders.
        for (char& c : name) c = c == '/' ? '_' : c;
        _dataDir = std::filesystem::temp_directory_path() /
                   ("tt-storage-" + std::to_string(::getpid()) + "-" + name);
        // Clears leftovers from a run that ended before TearDown and happened to have the same
        // process id.
        std::filesystem::remove_all(_dataDir);
        engine::Application::SetPersistentDataPath(_dataDir);
        engine::Application::SetIdentifier("com.test.app");
    }
    void TearDown() override {
        std::filesystem::remove_all(_dataDir);
        // The path and identifier are process-wide settings, so they are reset for the next test.
        engine::Application::Reset();
    }

    // Repeats the identifier given in SetUp; the two must stay equal or the helpers would look in
    // the wrong folder.
    std::filesystem::path Root() const { return _dataDir / "com.test.app"; }
    std::filesystem::path File(const std::string& name) const { return Root() / name; }
    std::string Read(const std::string& name) const {
        return engine::FileIO::Read(File(name)).value_or("<missing>");
    }
    void Put(const std::string& name, std::string_view content) const {
        // On failure this leaves only Put, and the calling test runs on.
        ASSERT_TRUE(engine::FileIO::WriteAtomic(File(name), content));
    }
    // Files in the root whose name starts with the given one (the file, its backup, kept copies).
    int CountLike(const std::string& name) const {
        int n = 0;
        std::error_code ec;
        // With the error code, a root folder that does not exist yet gives an empty loop and a
        // count of 0 instead of an exception.
        for (auto& e : std::filesystem::directory_iterator(Root(), ec)) {
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test: "save" also counts "save.bak" and "save2".
            n += e.path().filename().string().rfind(name, 0) == 0 ? 1 : 0;
        }
        return n;
    }

    std::filesystem::path _dataDir;
};

}  // namespace corvane::testing
