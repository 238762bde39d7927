// Cost of one frame of the engine's loop (phases, routines, destroys) with many components,
// and of creating and destroying a scene's worth of objects.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/loop/FrameLoop.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

namespace {

// Gives each object a small Update and LateUpdate, so the timings show what the loop spends around
// them. One benchmark keeps a fixed population and times frames alone; the other builds and
// destroys a tree in every iteration.
class Spinner : public engine::Component {
public:
    float angle = 0.0f;
    void Update() override { angle += 0.5f; }
    // With the 0.5 added in Update, the angle levels off at 499.5, since (499.5 + 0.5) * 0.999 =
    // 499.5.
    void LateUpdate() override { angle *= 0.999f; }
};

engine::Task Waiting() {
    for (;;) co_await engine::WaitForSeconds(0.5);
}

void BM_FrameWithComponents(benchmark::State& state) {
    engine::SceneManager::Reset();
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        auto* o = engine::GameObject::Create("Tile" + std::to_string(i));
        auto* s = o->AddComponent<Spinner>();
        // One object in ten also has a waiting routine: 100 of them for 1000 objects.
        if (i % 10 == 0) s->StartCoroutine([] { return Waiting(); });
    }
    engine::FrameLoop loop;
    engine::Engine systems(loop);
    for (auto _ : state) loop.RunFrame(1.0 / 60.0);
    state.SetItemsProcessed(state.iterations() * count);
    // Waiting() never finishes by itself, so its routines are cancelled before the scene goes.
    engine::RoutineScheduler::Main().CancelAll();
    engine::SceneManager::Reset();
}
BENCHMARK(BM_FrameWithComponents)->Arg(100)->Arg(1000);

void BM_CreateAndDestroyTree(benchmark::State& state) {
    engine::SceneManager::Reset();
    engine::FrameLoop loop;
    engine::Engine systems(loop);
    for (auto _ : state) {
        auto* root = engine::GameObject::Create("Board");
        for (int i = 0; i < 200; ++i) {
            engine::GameObject::Create("Tile", root)->AddComponent<Spinner>();
        }
        // Destroying the root covers its 200 children; the frame that follows carries out the
        // destroys, so it belongs to the timed work.
        engine::Object::Destroy(root);
        loop.RunFrame(1.0 / 60.0);
    }
    engine::SceneManager::Reset();
}
BENCHMARK(BM_CreateAndDestroyTree);

}  // namespace
