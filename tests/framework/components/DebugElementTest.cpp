/*
 * Checks components that decide whether their own object is shown or survives. A debug panel's
 * visibility is read one frame after the component is added, with the service and the debug flag
 * set up beforehand. The other test loads one scene and then a second, and looks objects up by
 * name to see which are left.
 */
#include <gtest/gtest.h>

#include "engine/scene/SceneManager.h"
#include "framework/components/DebugElement.h"
#include "framework/components/DestroyOnStart.h"
#include "framework/components/PersistAcrossScenes.h"
#include "framework/services/AppService.h"
#include "framework/services/ServiceFixture.h"

namespace corvane {
namespace {

using DebugElementTest = testing::ServiceFixture;

TEST_F(DebugElementTest, ShownExactlyWhenTheAppServiceSaysDebug) {
    struct Case {
        bool haveService;
        bool isDebug;
        bool shown;
    };
    for (const Case& c :
         std::vector<Case>{{true, true, true}, {true, false, false}, {false, true, false}}) {
        // Drops the service an earlier row registered, so the last row truly has none; its flag is
        // true, yet the panel must stay hidden.
        InjectService::Clear();
        _appData.IsDebug = c.isDebug;
        if (c.haveService) Started<AppService>("AppService");
        auto* element = engine::GameObject::Create("DebugPanel");
        element->AddComponent<DebugElement>();
        Frame();
        EXPECT_EQ(element->ActiveSelf(), c.shown) << c.haveService << c.isDebug;
    }
}

TEST_F(DebugElementTest, HelpersKeepOrDropTheirObjectAcrossAChange) {
    engine::SceneManager::SetBuildList({"A", "B"});
    engine::SceneManager::RegisterScene("A", [](engine::Scene&) {
        engine::GameObject::Create("Kept")->AddComponent<PersistAcrossScenes>();
        engine::GameObject::Create("EditorOnly")->AddComponent<DestroyOnStart>();
        engine::GameObject::Create("Plain");
    });
    engine::SceneManager::RegisterScene("B", [](engine::Scene&) {});
    engine::SceneManager::LoadScene("A");
    Frame();
    EXPECT_EQ(engine::GameObject::Find("EditorOnly"), nullptr);
    engine::SceneManager::LoadSceneAsync("B");
    Frames(2);
    EXPECT_NE(engine::GameObject::Find("Kept"), nullptr);
    // Plain has no helper and goes with scene A, which shows that Kept stays because of its
    // component.
    EXPECT_EQ(engine::GameObject::Find("Plain"), nullptr);
}

}  // namespace
}  // namespace corvane
