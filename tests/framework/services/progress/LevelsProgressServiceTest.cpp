/*
 * Follows level progress between the service's memory and LevelsProgressData.json, and checks
 * which calls write the file and which change memory alone. SetProgress and ResetProgress first
 * create a missing record and save it with default values; what SetProgress then changes waits in
 * memory for a later save, a pause or the shutdown. Savables put their state into the service
 * before it writes. A damaged file is kept aside and its backup loaded.
 */
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "framework/services/ServiceFixture.h"
#include "framework/services/progress/ASavable.h"
#include "framework/services/progress/LevelsProgressService.h"

namespace corvane {
namespace {

constexpr const char* kFile = "LevelsProgressData.json";

class LevelsProgressServiceTest : public testing::ServiceFixture {
protected:
    LevelsProgressService* Start() { return Started<LevelsProgressService>("Progress"); }
};

TEST_F(LevelsProgressServiceTest, FirstRunResetWritesOneRecordAndRegisters) {
    auto* service = Start();
    EXPECT_TRUE(service->IsComplete());
    EXPECT_EQ(InjectService::Get<LevelsProgressService>(), service);
    EXPECT_FALSE(service->IsExistProgress(1, LevelProgressType::Started));
    EXPECT_EQ(Read(kFile), "<missing>");
    service->ResetProgress(1);
    // The second reset finds the record of level 1 and reuses it, so no duplicate is appended.
    service->ResetProgress(1);
    EXPECT_EQ(Read(kFile), R"({"Levels":[{"l":1,"p":0,"pp":0,"c":""}]})");
}

TEST_F(LevelsProgressServiceTest, SetProgressReachesTheFileWithTheNextSave) {
    auto* service = Start();
    // Level 5 is created and saved first and gets its values afterwards, so the file still shows p
    // 0 and empty text. The space in "a b" is gone by the time the text is saved.
    service->SetProgress(5, "a b", LevelProgressType::Started);
    EXPECT_EQ(Read(kFile), R"({"Levels":[{"l":5,"p":0,"pp":0,"c":""}]})");
    EXPECT_TRUE(service->IsExistProgress(5, LevelProgressType::Started));
    service->ResetProgress(2);
    EXPECT_EQ(Read(kFile),
              R"({"Levels":[{"l":5,"p":1,"pp":0,"c":"ab"},{"l":2,"p":0,"pp":0,"c":""}]})");
}

TEST_F(LevelsProgressServiceTest, DefaultRecordIsAppendedUnchangedWithoutSaving) {
    auto* service = Start();
    LevelProgressData other(3);
    // The given record goes in as it is, still numbered 3 although 7 was asked for. Level 7
    // therefore stays without a record, and the next call has to create and save one.
    EXPECT_EQ(service->GetProgress(7, other, false).LevelNumber(), 3);
    EXPECT_EQ(Read(kFile), "<missing>");
    EXPECT_EQ(service->GetProgress(7).LevelNumber(), 7);
    EXPECT_EQ(service->Progress()->Levels.size(), 2u);
    EXPECT_EQ(Read(kFile),
              R"({"Levels":[{"l":3,"p":0,"pp":0,"c":""},{"l":7,"p":0,"pp":0,"c":""}]})");
}

TEST_F(LevelsProgressServiceTest, PauseAndQuitSaveButFocusAndResumeDoNot) {
    Start()->SetProgress(4, "s", LevelProgressType::Started);
    const std::string created = R"({"Levels":[{"l":4,"p":0,"pp":0,"c":""}]})";
    using engine::PlatformEvent;
    using engine::PlatformEventType;
    _loop.RunFrame(1.0 / 60, {PlatformEvent{PlatformEventType::FocusLost},
                              PlatformEvent{PlatformEventType::FocusGained}});
    EXPECT_EQ(Read(kFile), created);
    _loop.RunFrame(1.0 / 60, {PlatformEvent{PlatformEventType::Pause}});
    const std::string saved = R"({"Levels":[{"l":4,"p":1,"pp":0,"c":"s"}]})";
    EXPECT_EQ(Read(kFile), saved);

    // With the file gone, a save would show as the file coming back: Resume must leave it missing,
    // Shutdown must write it.
    engine::FileIO::Remove(File(kFile));
    _loop.RunFrame(1.0 / 60, {PlatformEvent{PlatformEventType::Resume}});
    EXPECT_EQ(Read(kFile), "<missing>");
    _loop.Shutdown();
    EXPECT_EQ(Read(kFile), saved);
}

TEST_F(LevelsProgressServiceTest, DamagedFileFallsBackToItsBackupAndIsKeptAside) {
    const std::vector<std::string> damaged = {"", R"({"Levels":[{"l":1,"p")", R"({"name":"x"})",
                                              std::string("\x00\x01\xff", 3)};
    for (const std::string& bad : damaged) {
        SCOPED_TRACE(bad);
        std::filesystem::remove_all(_dataDir);
        {
            auto* first = Start();
            first->ResetProgress(1);
            first->SetProgress(2, "",
                               LevelProgressType::Started);  // one save: {1} becomes the backup
            // Destruction must not save: one more save would move levels 1 and 2 into the backup,
            // and the count below would be 2.
            engine::Object::Destroy(first->gameObject());
            Frame();
        }
        Put(kFile, bad);
        engine::LogCapture log;
        auto* service = Start();
        ASSERT_NE(service->Progress(), nullptr);
        EXPECT_EQ(service->Progress()->Levels.size(), 1u);  // the backup: before level 2
        EXPECT_EQ(engine::FileIO::Read(File(std::string(kFile) + ".damaged-1")), bad);
        EXPECT_EQ(log.CountContaining(engine::LogLevel::Warning, "restored from its backup"), 1);
        // The damaged bytes must not reach the backup; after this call it holds the restored level
        // 1 and the new level 3.
        service->ResetProgress(3);
        EXPECT_EQ(Read(std::string(kFile) + ".bak"),
                  R"({"Levels":[{"l":1,"p":0,"pp":0,"c":""},{"l":3,"p":0,"pp":0,"c":""}]})");
        engine::Object::Destroy(service->gameObject());
        Frame();
    }
}

// Writes into the service from inside Save and counts the calls, so a test sees both that it was
// called and in what order.
class Recorder : public ASavable {
public:
    using ASavable::ASavable;
    void Save() override {
        ++saves;
        _levelsProgressService->SetProgress(_levelNumber, "mid", LevelProgressType::Started);
    }
    int saves = 0;
};

TEST_F(LevelsProgressServiceTest, SavablesWriteTheirStateBeforeEverySave) {
    auto* service = Start();
    service->GetProgress(6);  // so that the savable's SetProgress does not save again inside
    Recorder savable(6, service);
    // Level 6 already has a record, but its progress is 0, and that does not count as a save.
    EXPECT_FALSE(savable.IsExistSave());
    service->Save();
    EXPECT_EQ(savable.saves, 1);
    EXPECT_TRUE(savable.IsExistSave());
    EXPECT_EQ(Read(kFile), R"({"Levels":[{"l":6,"p":1,"pp":0,"c":"mid"}]})");
    // After OnDestroy the service no longer calls the object, so the count stays at 1.
    savable.OnDestroy();
    service->Save();
    EXPECT_EQ(savable.saves, 1);

    Recorder orphan(1, nullptr);
    EXPECT_FALSE(orphan.IsExistSave());
}

}  // namespace
}  // namespace corvane
