#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/EngineFixture.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

using Calls = std::vector<std::string>;

class Recorder : public Component {
public:
    Recorder(Calls& calls, std::string tag) : _calls(calls), _tag(std::move(tag)) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationFocus(bool focused) override { Note(focused ? "Focus" : "Blur"); }
    void OnApplicationQuit() override { Note("Quit"); }

private:
    void Note(const char* what) { _calls.push_back(_tag + ":" + what); }
    Calls& _calls;
    std::string _tag;
};

class ComponentTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Time::SetFixedDeltaTime(1.0f / 60.0f);  // one fixed step per frame
    }
    Calls calls;
};

TEST_F(ComponentTest, LifecycleRunsInEngineOrder) {
    auto* object = GameObject::Create("A");
    object->AddComponent<Recorder>(calls, "a");
    EXPECT_EQ(calls, (Calls{"a:Awake", "a:OnEnable"}));
    calls.clear();

    Frame();
    EXPECT_EQ(calls, (Calls{"a:Start", "a:FixedUpdate", "a:Update", "a:LateUpdate"}));
    calls.clear();

    object->SetActive(false);
    Frame();
    object->SetActive(true);
    EXPECT_EQ(calls, (Calls{"a:OnDisable", "a:OnEnable"}));  // no second Awake or Start
    calls.clear();

    _loop.RunFrame(
        1.0 / 60.0,
        {{PlatformEventType::Pause}, {PlatformEventType::Resume}, {PlatformEventType::FocusLost}});
    EXPECT_EQ(calls, (Calls{"a:Pause", "a:Resume", "a:Blur", "a:FixedUpdate", "a:Update",
                            "a:LateUpdate"}));
    calls.clear();

    Object::Destroy(object);
    EXPECT_TRUE(calls.empty());  // deferred to the end of the frame
    Frame();
    EXPECT_EQ(calls, (Calls{"a:OnDisable", "a:OnDestroy"}));
    calls.clear();
    Frames(2);
    _loop.Shutdown();
    EXPECT_TRUE(calls.empty());
}

// Only the passes a component has a callback of its own for keep calling it: one inherited
// from a base counts, and leaving a pass for want of one callback leaves the others alone,
// also across a disable, and for components made while a pass runs or freed during one.
class LateOnly : public Component {
public:
    explicit LateOnly(Calls& calls) : _calls(calls) {}
    void LateUpdate() override { _calls.push_back(gameObject()->Name() + ":LateUpdate"); }

protected:
    Calls& _calls;
};
class LateAndUpdate : public LateOnly {
public:
    using LateOnly::LateOnly;
    void Update() override {
        _calls.push_back(gameObject()->Name() + ":Update");
        if (spawn) GameObject::Create("c")->AddComponent<LateOnly>(_calls);
        if (victim) World::DestroyNow(std::exchange(victim, nullptr));
        spawn = false;
    }
    bool spawn = false;
    Component* victim = nullptr;
};
class Inherits : public LateAndUpdate {
public:
    using LateAndUpdate::LateAndUpdate;
};

TEST_F(ComponentTest, APassCallsOnlyComponentsWithTheirOwnCallback) {
    auto* a = GameObject::Create("a")->AddComponent<LateOnly>(calls);
    auto* b = GameObject::Create("b")->AddComponent<Inherits>(calls);
    GameObject::Create("quiet")->AddComponent<Component>();
    for (int frame = 0; frame < 2; ++frame) {
        Frame();
        EXPECT_EQ(calls, (Calls{"b:Update", "a:LateUpdate", "b:LateUpdate"}));
        calls.clear();
    }
    a->SetEnabled(false);
    Frame();
    EXPECT_EQ(calls, (Calls{"b:Update", "b:LateUpdate"}));
    calls.clear();
    a->SetEnabled(true);
    b->spawn = true;
    Frame();  // c, made in the Update pass, starts with the next frame
    Frame();
    EXPECT_EQ(calls, (Calls{"b:Update", "a:LateUpdate", "b:LateUpdate", "b:Update", "a:LateUpdate",
                            "b:LateUpdate", "c:LateUpdate"}));
    calls.clear();
    b->victim = a;  // freed by b's Update, before the late pass reaches it
    Frame();
    EXPECT_EQ(calls, (Calls{"b:Update", "b:LateUpdate", "c:LateUpdate"}));
}

TEST_F(ComponentTest, DisabledComponentWaitsForStartAndSkipsUpdatesButStillQuits) {
    auto* object = GameObject::Create("A");
    auto* recorder = object->AddComponent<Recorder>(calls, "a");
    recorder->SetEnabled(false);
    Frame();
    EXPECT_EQ(calls, (Calls{"a:Awake", "a:OnEnable", "a:OnDisable"}));
    calls.clear();
    recorder->SetEnabled(true);
    Frame();
    EXPECT_EQ(calls, (Calls{"a:OnEnable", "a:Start", "a:FixedUpdate", "a:Update", "a:LateUpdate"}));
    calls.clear();
    object->SetActive(false);
    calls.clear();
    _loop.Shutdown();
    EXPECT_TRUE(calls.empty());  // inactive objects get no application notifications
}

TEST_F(ComponentTest, ObjectMadeInactiveWakesOnlyWhenActivated) {
    auto* parent = GameObject::Create("Parent");
    parent->SetActive(false);
    auto* child = GameObject::Create("Child", parent);
    child->AddComponent<Recorder>(calls, "c");
    Frame();
    EXPECT_TRUE(calls.empty());
    parent->SetActive(true);
    EXPECT_EQ(calls, (Calls{"c:Awake", "c:OnEnable"}));
    calls.clear();
    // Destroyed without ever being awake: no OnDestroy either.
    auto* sleeper = GameObject::Create("Sleeper", parent);
    sleeper->SetActive(false);
    sleeper->AddComponent<Recorder>(calls, "s");
    Object::Destroy(sleeper);
    Frame();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "s:OnDestroy"), 0);
}

// Looks for a component that its template adds later than itself.
class NeedsSibling : public Component {
public:
    void Awake() override { found = GetComponentInChildren<Recorder>() != nullptr; }
    bool found = false;
};

TEST_F(ComponentTest, TemplateWakesItsTreeOnlyOnceItIsComplete) {
    auto* holder = GameObject::Create("Holder");
    NeedsSibling* first = nullptr;
    auto* made = GameObject::Instantiate(
        [&](GameObject& root) {
            first = root.AddComponent<NeedsSibling>();
            auto* child = GameObject::Create("Child", &root);
            child->AddComponent<Recorder>(calls, "c");
            EXPECT_TRUE(calls.empty());
        },
        holder, "Made");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Parent(), holder);
    EXPECT_EQ(made->Name(), "Made");
    EXPECT_TRUE(first->found);
    EXPECT_EQ(calls, (Calls{"c:Awake", "c:OnEnable"}));
}

// Built hidden: the tree awakes once it is complete (an inactive child's part stays asleep),
// OnEnable only at the first activation, and OnDestroy runs for what awoke.
TEST_F(ComponentTest, TemplateMadeInactiveAwakesNowAndEnablesWhenShown) {
    auto* holder = GameObject::Create("Holder");
    NeedsSibling* first = nullptr;
    GameObject* hiddenChild = nullptr;
    auto* made = GameObject::InstantiateInactive(
        [&](GameObject& root) {
            first = root.AddComponent<NeedsSibling>();
            root.AddComponent<Recorder>(calls, "r");
            GameObject::Create("Child", &root)->AddComponent<Recorder>(calls, "c");
            hiddenChild = GameObject::Create("Hidden", &root);
            hiddenChild->SetActive(false);
            hiddenChild->AddComponent<Recorder>(calls, "h");
        },
        holder, "Menu");
    ASSERT_NE(made, nullptr);
    EXPECT_FALSE(made->ActiveSelf());
    EXPECT_TRUE(first->found);
    EXPECT_EQ(calls, (Calls{"r:Awake", "c:Awake"}));
    calls.clear();
    Frame();
    EXPECT_TRUE(calls.empty());

    made->SetActive(true);
    EXPECT_EQ(calls, (Calls{"r:OnEnable", "c:OnEnable"}));  // no second Awake
    calls.clear();
    made->SetActive(false);
    made->SetActive(true);
    EXPECT_EQ(calls, (Calls{"r:OnDisable", "c:OnDisable", "r:OnEnable", "c:OnEnable"}));
    calls.clear();
    hiddenChild->SetActive(true);
    EXPECT_EQ(calls, (Calls{"h:Awake", "h:OnEnable"}));
    calls.clear();

    // Under an inactive parent it sleeps like any other object, and a hidden one that awoke is
    // destroyed with OnDestroy.
    holder->SetActive(false);
    calls.clear();
    GameObject::InstantiateInactive(
        [&](GameObject& root) { root.AddComponent<Recorder>(calls, "p"); }, holder);
    auto* awake = GameObject::InstantiateInactive(
        [&](GameObject& root) { root.AddComponent<Recorder>(calls, "d"); });
    EXPECT_EQ(calls, (Calls{"d:Awake"}));
    Object::Destroy(awake);
    Frame();
    EXPECT_EQ(calls, (Calls{"d:Awake", "d:OnDestroy"}));
}

struct Probe {
    int* destroyed;
    ~Probe() { ++*destroyed; }
};

// Counts outside itself, so a test can read the counts after the component is gone.
class Ticker : public Component {
public:
    int* ticks = nullptr;
    int* unwound = nullptr;
    Task Count() {
        Probe probe{unwound};
        for (;;) {
            co_await WaitForSeconds(0.1);
            ++*ticks;
        }
    }
};

TEST_F(ComponentTest, RoutineEndsWithItsObject) {
    struct Case {
        const char* name;
        void (*end)(GameObject*);
    };
    const Case cases[] = {
        {"destroyed", [](GameObject* o) { Object::Destroy(o); }},
        {"deactivated", [](GameObject* o) { o->SetActive(false); }},
        {"parent destroyed", [](GameObject* o) { Object::Destroy(o->Parent()); }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        int ticks = 0, unwound = 0;
        Ref<GameObject> parent = GameObject::Create("Parent");
        auto* object = GameObject::Create("Ticking", parent.Get());
        Ref<Ticker> ticker = object->AddComponent<Ticker>();
        ticker->ticks = &ticks;
        ticker->unwound = &unwound;
        ticker->StartCoroutine([t = ticker.Get()] { return t->Count(); });
        Frames(13);  // 0.2 s: two ticks
        ASSERT_EQ(ticks, 2);
        c.end(object);
        Frames(30);
        EXPECT_EQ(ticks, 2);
        EXPECT_EQ(unwound, 1);  // its locals were destroyed
        EXPECT_EQ(RoutineScheduler::Main().PendingCount(), 0u);
        if (ticker) {
            object->SetActive(true);
            Frames(30);
            EXPECT_EQ(ticks, 2);  // not resumed by reactivation
        }
        Object::Destroy(parent.Get());
        Frame();
    }
}

TEST_F(ComponentTest, StopCoroutineEndsOnlyThatRoutineAndInactiveObjectsStartNone) {
    int ticks = 0, unwound = 0, otherTicks = 0;
    auto* object = GameObject::Create("A");
    auto* ticker = object->AddComponent<Ticker>();
    ticker->ticks = &ticks;
    ticker->unwound = &unwound;
    auto other = [&otherTicks]() -> Task {
        for (;;) {
            co_await NextFrame();
            ++otherTicks;
        }
    };
    Coroutine first = ticker->StartCoroutine([ticker] { return ticker->Count(); });
    ticker->StartCoroutine(other);
    ticker->StopCoroutine(first);
    Frames(12);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(unwound, 1);
    EXPECT_EQ(otherTicks, 12);

    object->SetActive(false);
    LogCapture log;
    EXPECT_FALSE(ticker->StartCoroutine(other));
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, "Routine not started"), 1);
}

// Ends its own object from inside its routine: the routine is running while its owner stops
// it, and must unwind at its next wait without touching the freed component.
class SelfEnding : public Component {
public:
    int* steps = nullptr;
    bool destroy = false;
    Task Run() {
        ++*steps;
        co_await NextFrame();
        ++*steps;
        if (destroy) {
            Object::Destroy(gameObject());
        } else {
            gameObject()->SetActive(false);
        }
        co_await NextFrame();
        ++*steps;
    }
};

TEST_F(ComponentTest, RoutineThatEndsItsOwnObjectStopsAtItsNextWait) {
    for (bool destroy : {false, true}) {
        int steps = 0;
        auto* object = GameObject::Create("Self");
        auto* self = object->AddComponent<SelfEnding>();
        self->steps = &steps;
        self->destroy = destroy;
        self->StartCoroutine([self] { return self->Run(); });
        Frames(5);
        EXPECT_EQ(steps, 2) << destroy;
        EXPECT_EQ(RoutineScheduler::Main().PendingCount(), 0u);
    }
}

}  // namespace
}  // namespace engine
