/*
 * Drives a ResourcesService through first start, changes, damage and restart, and compares the
 * values it returns, the events it raises and the bytes it leaves on disk. Start subscribes to the
 * events and calls Init; Restart destroys the service but keeps the files, so the next Start loads
 * them. Entries join the record on first use, behind "sessions" after a fresh start, and some
 * checks rely on those positions. Init adds one session to the loaded count, which helps to show
 * which copy was loaded.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/log/Log.h"
#include "framework/services/ServiceFixture.h"
#include "framework/services/resources/ResourcePrizeConfig.h"
#include "framework/services/resources/ResourcesService.h"
#include "framework/services/resources/UserDataStream.h"

namespace corvane {
namespace {

constexpr const char* kFile = "ResourcesSave.dat";

// One raised event. For OnChangeResource the value is the amount of the change, for OnUserUpdate
// the new total. The default comparison lets whole lists be compared, sender and order included.
struct Update {
    std::string id;
    double value;
    engine::GameObject* from;
    bool operator==(const Update&) const = default;
};

class ResourcesServiceTest : public testing::ServiceFixture {
protected:
    ResourcesService* Start(bool withConfig = true) {
        auto* service = engine::GameObject::Create("Resources")->AddComponent<ResourcesService>();
        if (withConfig) service->SetResourcesConfig(_config);
        // Subscribed before Init because Init itself raises an update for the counted session.
        service->OnChangeResource.Subscribe(
            [this](std::string id, double v, engine::GameObject* t) {
                changes.push_back({id, v, t});
            });
        service->OnUserUpdate.Subscribe([this](std::string id, double v, engine::GameObject* t) {
            updates.push_back({id, v, t});
        });
        service->Init(&_appData, nullptr);
        return service;
    }
    // Decodes the file itself, so a check sees what was saved and not what the service holds in
    // memory.
    UserData OnDisk() const {
        UserData data;
        EXPECT_TRUE(FromBinaryStream(Read(kFile), data));
        return data;
    }
    // Ends the running service without starting another. The frame lets the destruction go through
    // before the next Start, and the lists are emptied so that later checks see new events alone.
    void Restart() {
        engine::Object::Destroy(engine::GameObject::Find("Resources"));
        Frame();
        changes.clear();
        updates.clear();
    }

    // Only coin and level are configured, with defaults 100 and 1; spin, gem and x have no
    // configured default.
    std::shared_ptr<ResourcesConfig> _config = [] {
        auto config = std::make_shared<ResourcesConfig>();
        config->ResourcesDouble = {{"coin", "icons/coin", 100}, {"level", "icons/level", 1}};
        return config;
    }();
    std::vector<Update> changes;
    std::vector<Update> updates;
};

TEST_F(ResourcesServiceTest, FirstStartWritesSessionsOnlyAndDefaultsComeOnFirstRead) {
    auto* service = Start();
    EXPECT_TRUE(service->IsComplete());
    EXPECT_EQ(InjectService::Get<ResourcesService>(), service);
    EXPECT_EQ(OnDisk().Resources, (std::vector<ResourceData>{{"sessions", 1}}));
    EXPECT_EQ(updates, (std::vector<Update>{{"sessions", 1, nullptr}}));
    EXPECT_EQ(service->GetResourceValue("coin"), 100);
    EXPECT_EQ(service->GetCurrentLevel(), 1);
    EXPECT_EQ(service->Data()->Resources.size(), 3u);
    EXPECT_EQ(OnDisk().Resources.size(), 1u);  // lookups reach the file with the next save
}

TEST_F(ResourcesServiceTest, ChangeSavesAndRaisesAmountThenTotal) {
    auto* service = Start();
    auto* from = engine::GameObject::Create("Button");
    updates.clear();
    service->ChangeResource("coin", -30, from);
    // No coin entry existed, so the change starts from the default: 100 - 30 = 70. It lands at
    // index 1, behind sessions.
    EXPECT_EQ(OnDisk().Resources[1], (ResourceData{"coin", 70}));
    EXPECT_EQ(changes, (std::vector<Update>{{"coin", -30, from}}));
    EXPECT_EQ(updates, (std::vector<Update>{{"coin", 70, from}}));
}

TEST_F(ResourcesServiceTest, SetWithoutSaveResetLevelAndDelete) {
    auto* service = Start();
    updates.clear();
    // The update is raised even though nothing is saved, so the file still holds sessions alone.
    service->SetResource("coin", 5.0, false);
    EXPECT_EQ(OnDisk().Resources.size(), 1u);
    EXPECT_EQ(updates, (std::vector<Update>{{"coin", 5, nullptr}}));
    service->SetResource("level", 9.0);
    updates.clear();
    // Resetting the level saves but raises no update. Index 2 below follows from the order of
    // first use: sessions, coin, level.
    service->ResetLevel();
    EXPECT_TRUE(updates.empty());
    EXPECT_EQ(OnDisk().Resources[2], (ResourceData{"level", 1}));
    service->SetResource("spin", true);
    EXPECT_EQ(service->GetResourceValue("spin"), 1.0);
    service->DeleteResource("coin");
    // The event reads the entry back, which brings it in again at its default.
    EXPECT_EQ(updates.back(), (Update{"coin", 100, nullptr}));
    // Sessions, level and spin: the deletion is saved before the event brings coin back into
    // memory.
    EXPECT_EQ(OnDisk().Resources.size(), 3u);
}

TEST_F(ResourcesServiceTest, IntegerViewTruncatesTowardZeroAndNeverOverflows) {
    auto* service = Start();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double stored;
        int read;
    };
    // Converting NaN or a double beyond the int range to int is undefined in C++, so such values
    // have to be mapped first: NaN to 0, 1e300 to the largest int.
    for (Case c : std::vector<Case>{{2.9, 2},
                                    {-2.9, -2},
                                    {nan, 0},
                                    {1e300, std::numeric_limits<int>::max()},
                                    {-1e300, std::numeric_limits<int>::min()}}) {
        service->SetResource("x", c.stored, false);
        EXPECT_EQ(service->GetResourceValueInt("x"), c.read) << c.stored;
    }
}

TEST_F(ResourcesServiceTest, EveryStartCountsOneSessionAndKeepsTheValues) {
    Start()->ChangeResource("coin", 5);
    Restart();
    auto* second = Start();
    EXPECT_EQ(second->GetSessions(), 2);
    EXPECT_EQ(second->GetResourceValue("coin"), 105);
}

TEST_F(ResourcesServiceTest, DamagedFileFallsBackToTheBackupAndIsKeptAside) {
    Start()->ChangeResource("coin", 50);
    const std::string valid = Read(kFile);
    Restart();
    // The last case keeps the whole stream but for its final byte 0x0B, the end record, which
    // becomes 0x0C and so announces a library record with nothing behind it.
    const std::vector<std::pair<const char*, std::string>> damaged = {
        {"empty", ""},
        {"truncated", valid.substr(0, valid.size() / 2)},
        {"foreign text", "{\"Levels\":[]}"},
        {"another graph", valid.substr(0, valid.size() - 1) + '\x0C'},
    };
    UserData older;
    // The lost file held coin 150 and one session, so 120 and 4 + 1 = 5 can only come from the
    // backup.
    older.Resources = {{"sessions", 4}, {"coin", 120}};
    const std::string backup = ToBinaryStream(older);
    for (const auto& [what, bad] : damaged) {
        SCOPED_TRACE(what);
        std::filesystem::remove_all(_dataDir);
        Put(std::string(kFile) + ".bak", backup);
        Put(kFile, bad);
        engine::LogCapture log;
        auto* service = Start();
        EXPECT_EQ(service->GetResourceValue("coin"), 120);
        EXPECT_EQ(service->GetSessions(), 5);
        EXPECT_EQ(engine::FileIO::Read(File(std::string(kFile) + ".damaged-1")), bad);
        EXPECT_EQ(log.CountContaining(engine::LogLevel::Warning, "restored from its backup"), 1);
        EXPECT_EQ(OnDisk().Resources[0], (ResourceData{"sessions", 5}));
        Restart();
    }
}

TEST_F(ResourcesServiceTest, WithoutAnyReadableCopyThePlayerStartsAfreshAndNothingIsLost) {
    Put(kFile, "garbage");
    Put(std::string(kFile) + ".bak", "more garbage");
    auto* service = Start();
    // Nothing could be loaded, so the count starts at 1 as on a first run, and each unreadable
    // copy is kept under its own name.
    EXPECT_EQ(service->GetSessions(), 1);
    EXPECT_EQ(engine::FileIO::Read(File(std::string(kFile) + ".damaged-1")), "garbage");
    EXPECT_EQ(engine::FileIO::Read(File(std::string(kFile) + ".bak.damaged-1")), "more garbage");
}

TEST_F(ResourcesServiceTest, MissingConfigurationLogsAndFallsBackToTheCallersDefault) {
    engine::LogCapture log;
    auto* service = Start(false);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "ResourcesService.Init: _resourcesConfig is null"));
    // Without a configured default the 3 passed in is returned; a sprite has no such fallback and
    // comes back empty with a logged error.
    EXPECT_EQ(service->GetResourceValue("coin", 3), 3);
    EXPECT_EQ(service->GetResourceSprite("coin"), "");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "UserData.GetResourceSprite: not sprite for resource = coin"));
}

TEST_F(ResourcesServiceTest, PrizeGrantsEveryEntryInOrderThroughTheInjectedService) {
    auto* service = Start();
    ResourcePrizeConfig prize;
    // The two coin entries are granted one after the other and not merged, so three events follow
    // and the total is 100 + 10 + 5 = 115.
    prize.Resources = {{"coin", 10}, {"spin", 2}, {"coin", 5}};
    changes.clear();
    prize.Collected();
    EXPECT_EQ(changes, (std::vector<Update>{
                           {"coin", 10, nullptr}, {"spin", 2, nullptr}, {"coin", 5, nullptr}}));
    EXPECT_EQ(service->GetResourceValue("coin"), 115);
    ASSERT_NE(prize.GetResource("spin"), nullptr);
    EXPECT_EQ(prize.GetResource("spin")->Value, 2);
    EXPECT_EQ(prize.GetResource("gem"), nullptr);
}

// NaN, infinity and negatives reach the file only through damage; they must not stick.
TEST_F(ResourcesServiceTest, ImpossibleStoredValuesReadAsDamage) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* id;
        double stored;
        std::optional<double> backup;  // the backup's value, when there is a backup
        double read;
    };
    // Zero is possible for coin but not for level. A repaired entry takes the backup's value, and
    // where that is missing or impossible too, as in the fourth row with -inf and NaN, the
    // configured default.
    const Case cases[] = {
        {"coin", nan, 500, 500},
        {"coin", inf, 500, 500},
        {"coin", -3, 500, 500},
        {"coin", -inf, nan, 100},
        {"coin", -1, std::nullopt, 100},
        {"level", nan, 7, 7},
        {"level", -2, 7, 7},
        {"level", inf, -1, 1},
        {"level", 0, std::nullopt, 1},
        {"coin", 0, 500, 0},
        {"level", 12, 7, 12},  // possible values stay
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " " + std::to_string(c.stored));
        std::filesystem::remove_all(_dataDir);
        UserData main;
        main.Resources = {{"sessions", 3}, {c.id, c.stored}};
        if (c.backup) {
            UserData older;
            older.Resources = {{"sessions", 2}, {c.id, *c.backup}};
            Put(std::string(kFile) + ".bak", ToBinaryStream(older));
        }
        Put(kFile, ToBinaryStream(main));
        engine::LogCapture log;
        auto* service = Start();
        EXPECT_EQ(service->GetResourceValue(c.id), c.read);
        // NaN equals nothing, itself included, so the NaN rows expect a warning like the other
        // repaired ones. It is a single warning even where the backup's value is impossible too.
        EXPECT_EQ(log.CountContaining(engine::LogLevel::Warning, "impossible value"),
                  c.read == c.stored ? 0 : 1);
        EXPECT_EQ(service->GetSessions(), 4);  // the rest of the record is the main file's
        for (const auto& entry : OnDisk().Resources) {
            if (entry.Id == c.id) {
                EXPECT_EQ(entry.Value, c.read);
            }
        }
        Restart();
    }
}

// A reward paid while the services still start must not save a fresh record over the file.
TEST_F(ResourcesServiceTest, WritesBeforeTheLoadWaitForItAndNeverOverwrite) {
    Start()->ChangeResource("coin", 400);  // 500 on disk
    Restart();
    // Start would call Init at once; here the writes must come first.
    auto* service = engine::GameObject::Create("Resources")->AddComponent<ResourcesService>();
    service->SetResourcesConfig(_config);
    engine::LogCapture log;
    service->ChangeResource("coin", 1);
    service->SetResource("spin", 2.0, true);
    service->DeleteResource("gem");
    service->ResetLevel();
    EXPECT_EQ(OnDisk().Resources[1], (ResourceData{"coin", 500}));
    EXPECT_EQ(log.CountContaining(engine::LogLevel::Warning, "before the save was loaded"), 4);
    // Init loads 500 and then applies the waiting calls, so coin becomes 500 + 1 = 501, and the
    // result is saved.
    service->Init(&_appData, nullptr);
    EXPECT_EQ(service->GetResourceValue("coin"), 501);
    EXPECT_EQ(service->GetResourceValue("spin"), 2);
    EXPECT_EQ(service->GetCurrentLevel(), 1);
    EXPECT_EQ(service->GetSessions(), 2);
    UserData disk = OnDisk();
    EXPECT_NE(std::find(disk.Resources.begin(), disk.Resources.end(), ResourceData{"coin", 501}),
              disk.Resources.end());
}

// The start must go on (not throw, not wait) whatever stands where the file should be.
TEST_F(ResourcesServiceTest, FolderOrFifoInPlaceOfTheFileReadsLikeDamage) {
    auto* first = Start();
    first->ChangeResource("coin", 20);
    first->ChangeResource("coin", 0);  // a second save, so the backup holds the 120 too
    Restart();
    for (const char* what : {"folder", "fifo"}) {
        SCOPED_TRACE(what);
        std::filesystem::remove_all(File(kFile));
        // Opening a FIFO for reading normally waits for a writer, so a plain open would hang the
        // start instead of failing. The folder is not empty, so it cannot simply be removed like a
        // file.
        if (std::string(what) == "folder")
            std::filesystem::create_directories(File(kFile) / "inside");
        else
            ASSERT_EQ(::mkfifo(File(kFile).c_str(), 0600), 0);
        engine::LogCapture log;
        auto* service = Start();
        EXPECT_EQ(service->GetResourceValue("coin"), 120);
        EXPECT_EQ(log.CountContaining(engine::LogLevel::Warning, "cannot be read"), 1);
        EXPECT_EQ(OnDisk().Resources[1].Value, 120);
        Restart();
    }
    // The folder was moved aside, and the FIFO of the second round did not replace it.
    EXPECT_TRUE(std::filesystem::is_directory(File(std::string(kFile) + ".damaged-1")));
}

// An id the file cannot hold would make every later save fail: it is refused up front.
TEST_F(ResourcesServiceTest, IdThatIsNotUtf8IsRefusedAndLaterSavesGoOn) {
    auto* service = Start();
    engine::LogCapture log;
    // The bytes FF, FE and C0 occur in no valid UTF-8 text. Neither call adds an entry, so the
    // later save holds sessions and coin alone.
    service->ChangeResource("bad\xff\xfeid", 1);
    service->SetResource("bad\xc0", 1.0, true);
    EXPECT_EQ(log.CountContaining(engine::LogLevel::Error, "not valid UTF-8"), 2);
    service->ChangeResource("coin", 5);
    UserData disk = OnDisk();
    ASSERT_EQ(disk.Resources.size(), 2u);
    EXPECT_EQ(disk.Resources[1], (ResourceData{"coin", 105}));
}

TEST_F(ResourcesServiceTest, StringsLiveInThePreferenceStore) {
    // No service is started: the string calls are static, and a key not yet set reads as empty.
    EXPECT_EQ(ResourcesService::GetResourceValueString(ResourcesService::PrivacyPolicy), "");
    // The explicit std::string matters: in overload resolution a bare literal converts to bool in
    // preference to std::string.
    ResourcesService::SetResource(ResourcesService::PrivacyPolicy, std::string("https://x"));
    EXPECT_EQ(ResourcesService::GetResourceValueString("PrivacyPolicy"), "https://x");
}

}  // namespace
}  // namespace corvane
