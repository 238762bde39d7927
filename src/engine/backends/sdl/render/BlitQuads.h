// How SDL's software renderer draws our quads, and how to cut them so it draws them exactly.
// It turns an axis-aligned textured quad into a blit; a scaled blit that a clip cuts is
// resampled from a rounded source rectangle, which shifts its texels and can drop a stretched
// strip altogether. Two kinds of quad come through a cut unchanged: copies at one texel a
// pixel, and quads whose scaled axes stretch texels that are all alike along that axis (the
// straight edges and middles of shape masks). The second kind is cut here, before SDL sees
// it: the stretched axis keeps its whole source, the one-to-one axis loses whole texels.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/RectInt.h"
#include "engine/render/Texture.h"
#include "engine/render/Vertex.h"

namespace engine::sdl {

// One axis-aligned textured quad of a batch, in whole device pixels and texels.
struct BlitQuad {
    int first = 0;       // its first index in the batch (six indices: two triangles)
    int corner[4] = {};  // its vertices: top-left, top-right, bottom-right, bottom-left
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;    // device pixels, snapped
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;  // texels at those edges
    bool oneToOneX = false, oneToOneY = false;
    bool uniformX = false, uniformY = false;  // texels alike along that axis

    // Drawn cut by any clip, it gives the same pixels inside the clip as drawn whole.
    bool CutsExactly() const { return (oneToOneX || uniformX) && (oneToOneY || uniformY); }
    bool OneToOne() const { return oneToOneX && oneToOneY; }
};

// The quad made by indices[at, at + 6) of snapped `vertices`, when they make one.
bool FindBlitQuad(const Vertex* vertices, int vertexCount, const int* indices, int at,
                  const Texture& texture, BlitQuad& out);

// A quad as SDL's software renderer draws it: a rectangle fill, or a copy of a source
// rectangle, worked out as SDL works them out (the diagonal from the first corner, the
// source's texels truncated), so our own drawing of it lands on the same pixels.
struct SdlRect {
    int x = 0, y = 0, w = 0, h = 0;      // device pixels
    int sx = 0, sy = 0, sw = 0, sh = 0;  // source texels (textured)
    std::uint8_t color[4] = {};          // R G B A of its corners
    bool OneToOne() const { return sw == w && sh == h; }
};

// The rectangle SDL makes of indices[at, at + 6) of snapped `vertices` (two triangles a b c,
// a c d, a the top-left corner, one colour, whole pixels, a source inside `texture`); false
// for anything else, which is left to SDL. Texture coordinates are for its upload (the stored
// rows of an atlas page, SdlRenderDevice scales them).
bool FindSdlRect(const Vertex* vertices, int vertexCount, const int* indices, int at,
                 const Texture* texture, SdlRect& out);

// Whether the source texels of `r` are alike along x (each row one value) or, with `alongY`,
// along y (each column one value): stretched along that axis, it draws as lines of one colour.
bool SourceAlike(const Texture& texture, const SdlRect& r, bool alongY);

// Whether every triangle of the batch, drawn by SDL's software renderer, cuts exactly.
bool BatchCutsExactly(const Vertex* vertices, int vertexCount, const int* indices, int indexCount,
                      const Texture* texture);

// Cuts the uniformly stretched quads of a snapped batch to `clip`, rewriting their vertices
// (each quad owns its four) and dropping those left empty; `indices` may shrink.
void CutStretchedQuads(std::vector<Vertex>& vertices, std::vector<int>& indices,
                       const Texture& texture, const RectInt& clip);

}  // namespace engine::sdl
