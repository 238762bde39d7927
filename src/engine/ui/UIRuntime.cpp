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
// Non-null exactly while installed; the three ids below mean something only during that time.
FrameLoop* g_loop = nullptr;
SubscriptionId g_events = 0;
SubscriptionId g_layout = 0;
SubscriptionId g_render = 0;

Vector2 ScreenPixels() {
    return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}
}  // namespace

void UIRuntime::Install(FrameLoop& loop) {
    // Drops the earlier subscriptions first, otherwise their ids would be overwritten and the old
    // handlers could no longer be removed.
    if (g_loop) Uninstall();
    g_loop = &loop;
    g_events = loop.OnPlatformEvent.Subscribe([](const PlatformEvent& e) {
        if (e.type == PlatformEventType::Resized) {
            // Refits at once rather than waiting for the Layout slot, so the router, which
            // receives the resize event too, runs against canvases of the new size.
            Layout();
            Repaint::Request();
        }
        InputRouter::Main().HandlePlatformEvent(e);
    });
    g_layout = loop.Attach(FrameSlot::Layout, [] { Layout(); });
    g_render = loop.OnRender.Subscribe([](IRenderer& renderer) { UISystem::Draw(renderer); });
}

void UIRuntime::Uninstall() {
    // Harmless when nothing is installed. Otherwise the loop given to Install must still exist,
    // since g_loop is a bare pointer.
    if (!g_loop) return;
    g_loop->OnPlatformEvent.Unsubscribe(g_events);
    g_loop->Detach(FrameSlot::Layout, g_layout);
    g_loop->OnRender.Unsubscribe(g_render);
    g_loop = nullptr;
}

void UIRuntime::Layout() {
    UISystem::Update(ScreenPixels());
}

}  // namespace engine
