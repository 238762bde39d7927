// A frame as a list of drawing commands, kept so the next frame can tell which pixels it must
// draw again. Each command is one draw call's triangles (or the part of it on one texture):
// where its geometry lies in the frame's vertex and index arrays, its texture, the clip in
// force, a hash of all of that and the device pixels it can touch. Two frames that run the
// same commands in the same order over a pixel give it the same value, so comparing the lists
// in order finds every pixel that can differ (FindDamage).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/RectInt.h"
#include "engine/render/Texture.h"
#include "engine/render/Vertex.h"

namespace engine {

struct DrawCommand {
    int firstVertex = 0, vertexCount = 0;
    int firstIndex = 0, indexCount = 0;  // indices count from firstVertex
    std::shared_ptr<Texture> texture;    // null: plain colours (or released once drawn)
    std::uint64_t textureVersion = 0;    // as recorded
    RectInt texels;                      // the texture's pixels it samples (with filter reach)
    bool clipped = false;
    RectInt clip;            // device pixels, when clipped
    RectInt bounds;          // device pixels it can touch (geometry within its clip)
    std::uint64_t hash = 0;  // geometry, colours, texture id and clip
    // May be drawn cut by a damaged rectangle (IRenderDevice::CutsExactly); asked only of
    // commands a damaged rectangle reaches, once: unknown until then.
    enum class Cut : std::uint8_t { Unknown, Exact, Whole };
    mutable Cut cut = Cut::Unknown;
    bool coversScreen = false;  // an opaque plain rectangle over the whole screen
};

struct RecordedFrame {
    int width = 0, height = 0;
    Color clear;
    std::vector<DrawCommand> commands;
};

// Fills in a command's hash, bounds and texel rectangle from its geometry in `vertices` and
// `indices` (indices relative to firstVertex); the screen is `width` x `height`.
void FinishCommand(DrawCommand& command, const std::vector<Vertex>& vertices,
                   const std::vector<int>& indices, int width, int height);

// Where the visible part of a frame starts: its last command that covers the whole screen
// opaquely (what was drawn before it cannot show), or 0.
std::size_t VisibleFrom(const RecordedFrame& frame);

// The device rectangles where `now` may differ from `before` (same size and clear colour, else
// the caller draws everything); only their visible parts (VisibleFrom) are compared. Commands are
// matched in order by hash, greedily: each command of `now` takes the first equal one of `before`
// after the last match, unless the commands following it match earlier (something moved forward in
// the order). Every command left unmatched, on either side, and every matched one whose texture
// changed under it, damages its bounds.
void FindDamage(const RecordedFrame& before, const RecordedFrame& now, std::vector<RectInt>& out);

// How many first commands of `now` are those of `before`: equal, in the same places, with
// their textures unchanged where they sample. What they draw is the same picture.
std::size_t CommonPrefix(const RecordedFrame& before, const RecordedFrame& now);

}  // namespace engine
