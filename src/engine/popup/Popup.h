// Popup: a panel shown over everything else. Opening puts it on top of its siblings and
// (unless told not to) adds a dimming background behind it that covers the whole canvas,
// takes every tap meant for what lies beneath, and closes the popup when tapped. Open and close
// play a short scale and fade in real time, so a paused game still shows them. Closing
// destroys the popup and its background unless it is set to be kept.
#pragma once

#include "engine/events/Event.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

class GameObject;

class Popup : public Component {
public:
    static constexpr const char* kBackgroundName = "PopupBackground";
    static constexpr float kAnimationSeconds = 0.2f;

    // Shows it with its background.
    void Open();
    // Adds the dimming background behind it (once); Open does this unless switched off.
    void AddBackground();
    void Close();
    bool IsOpen() const { return _open; }
    // Open, but already on its way out.
    bool IsClosing() const { return _closing; }

    void SetAddBackgroundOnOpen(bool add) { _addBackgroundOnOpen = add; }
    void SetCloseOnBackgroundTap(bool close) { _closeOnBackgroundTap = close; }
    void SetDestroyOnClose(bool destroy) { _destroyOnClose = destroy; }
    void SetBackgroundColor(const Color& color) { _backgroundColor = color; }
    GameObject* Background() const { return _background.Get(); }

    // After the close animation, before the popup is destroyed or hidden.
    Event<> OnClosed;

    void OnDestroy() override;

private:
    void Finish();

    Ref<GameObject> _background;
    Color _backgroundColor{0.0f, 0.0f, 0.0f, 0.6f};
    bool _addBackgroundOnOpen = true;
    bool _closeOnBackgroundTap = true;
    bool _destroyOnClose = true;
    bool _open = false;
    bool _closing = false;
};

}  // namespace engine
