// The interface layer's frame loop hooks; see UIRuntime.h.
#include "engine/ui/UIRuntime.h"

#include "engine/app/Screen.h"
#include "engine/input/InputRouter.h"
#include "engine/loop/FrameLoop.h"
#include "engine/render/IRenderer.h"
#include "engine/render/Repaint.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {
FrameLoop* g_loop = nullptr;
SubscriptionId g_events = 0;
SubscriptionId g_render = 0;
}  // namespace

void UIRuntime::Install(FrameLoop& loop) {
    if (g_loop) Uninstall();
    g_loop = &loop;
    g_events = loop.OnPlatformEvent.Subscribe([](const PlatformEvent& e) {
        if (e.type == PlatformEventType::Resized) {
            UISystem::Update(
                Vector2{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())});
            Repaint::Request();
        }
        InputRouter::Main().HandlePlatformEvent(e);
    });
    g_render = loop.OnRender.Subscribe([] { DrawFrame(); });
}

void UIRuntime::Uninstall() {
    if (!g_loop) return;
    g_loop->OnPlatformEvent.Unsubscribe(g_events);
    g_loop->OnRender.Unsubscribe(g_render);
    g_loop = nullptr;
}

void UIRuntime::DrawFrame() {
    UISystem::Update(
        Vector2{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())});
    if (IRenderer* renderer = IRenderer::Current()) UISystem::Draw(*renderer);
}

}  // namespace engine
