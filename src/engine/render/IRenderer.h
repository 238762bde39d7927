// The drawing interface widgets draw through, once per frame in hierarchy order. Clip and alpha
// are stacks: a mask pushes its rectangle (intersected with the enclosing clip), a canvas group
// pushes its alpha (multiplied with the enclosing groups'), and both pop when the subtree is done.
#pragma once

#include <optional>

#include "engine/render/DrawCommands.h"
#include "engine/render/Image.h"

namespace engine {

class IRenderer {
public:
    virtual ~IRenderer() = default;

    // The drawable size in pixels (the window's drawable size on high-DPI screens).
    virtual Vector2 OutputSize() const = 0;

    // Starts a frame: cleared to `clear`, or over what the target already shows (the frame
    // loop's way: the platform cleared it). Every draw happens between a begin and EndFrame.
    virtual void BeginFrame(const Color& clear) = 0;
    virtual void BeginFrameOverContents() = 0;
    // Finishes the frame; a window presents it.
    virtual void EndFrame() = 0;
    // Whether the frame just ended changed any pixel (a renderer that redraws only what
    // changed may find nothing did: then there is nothing to present).
    virtual bool FrameChanged() const { return true; }
    // The share of the screen's pixels the frame just ended drew again (0 to 1).
    virtual double RedrawnShare() const { return 1.0; }

    virtual void FillRoundedRect(const Rect& rect, const Affine2& transform,
                                 const RoundedRectStyle& style) = 0;
    virtual void DrawSprite(const SpriteDraw& draw) = 0;
    virtual void DrawText(const TextDraw& draw) = 0;

    // Clips to the screen bounding box of `rect` under `transform` (masks are axis-aligned).
    // Screen rectangles here are y-up pixels from the bottom-left, like every draw.
    virtual void PushClip(const Rect& rect, const Affine2& transform = {}) = 0;
    virtual void PopClip() = 0;
    // The clip in force, in screen pixels; nullopt when nothing clips.
    virtual std::optional<Rect> CurrentClip() const = 0;

    virtual void PushAlpha(float alpha) = 0;
    virtual void PopAlpha() = 0;
    virtual float CurrentAlpha() const = 0;

    // The pixels drawn so far this frame, rows from the top as image files store them. Call it
    // before EndFrame: a window's buffer is undefined once presented.
    virtual Image ReadPixels() = 0;

    // The renderer the frame loop draws with; null when there is none (unit tests, headless runs
    // that capture nothing).
    static IRenderer* Current();
    static void SetCurrent(IRenderer* renderer);
};

}  // namespace engine
