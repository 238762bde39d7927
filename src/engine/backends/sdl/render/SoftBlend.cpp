// See SoftBlend.h. Every step divides by 255 with the floor, as SDL's blitter does; with SSE2
// two pixels go through each 16-bit lane group (x / 255 == (x * 0x8081) >> 23 for 16-bit x).
#include "engine/backends/sdl/render/SoftBlend.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::sdl {

namespace {

inline unsigned Div255(unsigned x) {
    return x / 255u;
}

// The target's byte lanes (0..2 colour, 3 alpha) of an R G B A colour.
void ToTargetOrder(const std::uint8_t rgba[4], bool blueFirst, unsigned out[4]) {
    out[0] = blueFirst ? rgba[2] : rgba[0];
    out[1] = rgba[1];
    out[2] = blueFirst ? rgba[0] : rgba[2];
    out[3] = rgba[3];
}

inline void BlendPixel(const std::uint8_t* s, std::uint8_t* d, const unsigned m[4], bool blueFirst,
                       bool hasAlpha) {
    unsigned c[3] = {blueFirst ? s[2] : s[0], s[1], blueFirst ? s[0] : s[2]};
    unsigned a = Div255(unsigned(s[3]) * m[3]);
    unsigned inv = 255u - a;
    for (int k = 0; k < 3; ++k) {
        unsigned v = Div255(Div255(c[k] * m[k]) * a);
        d[k] = std::uint8_t(v + Div255(inv * d[k]));
    }
    d[3] = hasAlpha ? std::uint8_t(a + Div255(inv * d[3])) : 0;
}

inline void CopyPixel(const std::uint8_t* s, std::uint8_t* d, bool blueFirst) {
    const unsigned a = s[3];
    if (a == 0) return;
    const std::uint8_t c[4] = {blueFirst ? s[2] : s[0], s[1], blueFirst ? s[0] : s[2], s[3]};
    if (a == 255) {
        std::memcpy(d, c, 4);
        return;
    }
    for (int k = 0; k < 4; ++k) {
        unsigned weight = k == 3 ? 255u : a;
        d[k] = std::uint8_t(((c[k] * weight) >> 8) + ((d[k] * (255u - a)) >> 8));
    }
}

inline void FillPixel(std::uint8_t* d, const unsigned p[4], unsigned inv, bool hasAlpha) {
    for (int k = 0; k < 3; ++k) d[k] = std::uint8_t(p[k] + Div255(inv * d[k]));
    d[3] = hasAlpha ? std::uint8_t(p[3] + Div255(inv * d[3])) : 0;
}

#if defined(__SSE2__)
inline __m128i Div255x8(__m128i x) {
    return _mm_srli_epi16(_mm_mulhi_epu16(x, _mm_set1_epi16(short(0x8081))), 7);
}

// Each pixel's lane 3 in all four of its lanes.
inline __m128i BroadcastAlpha(__m128i x) {
    x = _mm_shufflelo_epi16(x, _MM_SHUFFLE(3, 3, 3, 3));
    return _mm_shufflehi_epi16(x, _MM_SHUFFLE(3, 3, 3, 3));
}

inline __m128i SwapRedBlue(__m128i x) {
    x = _mm_shufflelo_epi16(x, _MM_SHUFFLE(3, 0, 1, 2));
    return _mm_shufflehi_epi16(x, _MM_SHUFFLE(3, 0, 1, 2));
}

// Two pixels: source and target as eight 16-bit lanes.
inline __m128i BlendTwo(__m128i s, __m128i d, __m128i mod, __m128i alphaLanes) {
    const __m128i full = _mm_set1_epi16(255);
    __m128i t = Div255x8(_mm_mullo_epi16(s, mod));  // colour and alpha modulated
    __m128i a = BroadcastAlpha(t);
    __m128i premultiplied = Div255x8(_mm_mullo_epi16(t, a));
    __m128i src =
        _mm_or_si128(_mm_andnot_si128(alphaLanes, premultiplied), _mm_and_si128(alphaLanes, a));
    __m128i rest = Div255x8(_mm_mullo_epi16(d, _mm_sub_epi16(full, a)));
    return _mm_add_epi16(src, rest);
}
// Two pixels of a plain blended copy, as eight 16-bit lanes.
inline __m128i CopyTwo(__m128i s, __m128i d, __m128i alphaLanes) {
    const __m128i full = _mm_set1_epi16(255);
    __m128i a = BroadcastAlpha(s);
    __m128i weight = _mm_or_si128(_mm_andnot_si128(alphaLanes, a), _mm_and_si128(alphaLanes, full));
    __m128i src = _mm_srli_epi16(_mm_mullo_epi16(s, weight), 8);
    __m128i rest = _mm_srli_epi16(_mm_mullo_epi16(d, _mm_sub_epi16(full, a)), 8);
    return _mm_add_epi16(src, rest);
}

// R G B A bytes to B G R A, four pixels.
inline __m128i SwapRedBlueBytes(__m128i x) {
    const __m128i low = _mm_set1_epi32(0xff);
    __m128i r = _mm_and_si128(_mm_srli_epi32(x, 16), low);
    __m128i b = _mm_slli_epi32(_mm_and_si128(x, low), 16);
    return _mm_or_si128(_mm_and_si128(x, _mm_set1_epi32(int(0xff00ff00u))), _mm_or_si128(r, b));
}

// The per-four lambdas run in the rows' inner loops: a call there would cost more than they do.
#define TT_INLINE __attribute__((always_inline))

// Rows of at least four pixels, four at a time: `four(s, d)` gives the four target pixels
// from d on, blended from the source's four from s on (null source: a fill). Each pixel's
// result depends on its own source and target pixel only, so a row that is not a multiple of
// four ends with its last four, worked out from the target before the row is drawn: the
// pixels it shares with the group before come out the same.
template <typename Four>
TT_INLINE inline void FourAtATime(const std::uint8_t* source, int sourcePitch,
                                  const BlendTarget& target, int width, int height,
                                  const Four& four) {
    const int last = width - 4;
    const bool tail = (width & 3) != 0;
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* s = source ? source + std::ptrdiff_t(y) * sourcePitch : nullptr;
        std::uint8_t* d = target.pixels + std::ptrdiff_t(y) * target.pitch;
        const auto at = [s](int x) { return s ? s + x * 4 : nullptr; };
        __m128i lastFour = tail ? four(at(last), d + last * 4) : __m128i{};
        for (int x = 0; x <= last; x += 4)
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x * 4), four(at(x), d + x * 4));
        if (tail) _mm_storeu_si128(reinterpret_cast<__m128i*>(d + last * 4), lastFour);
    }
}
#endif

}  // namespace

void BlendCopy(const std::uint8_t* source, int sourcePitch, const BlendTarget& target, int width,
               int height, bool sourceInTargetOrder) {
    const bool swap = target.blueFirst && !sourceInTargetOrder;
    if (width <= 0 || height <= 0) return;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    const __m128i opaque = _mm_set1_epi32(255);
    auto four = [&](const std::uint8_t* s, const std::uint8_t* d) TT_INLINE {
        __m128i sp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
        if (swap) sp = SwapRedBlueBytes(sp);
        __m128i alpha = _mm_srli_epi32(sp, 24);
        __m128i clear = _mm_cmpeq_epi32(alpha, zero), full = _mm_cmpeq_epi32(alpha, opaque);
        // Runs of opaque or clear pixels (a picture's inside, its corners) need no sums.
        if (_mm_movemask_epi8(full) == 0xffff) return sp;
        __m128i dp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d));
        if (_mm_movemask_epi8(clear) == 0xffff) return dp;
        __m128i lo = CopyTwo(_mm_unpacklo_epi8(sp, zero), _mm_unpacklo_epi8(dp, zero), alphaLanes);
        __m128i hi = CopyTwo(_mm_unpackhi_epi8(sp, zero), _mm_unpackhi_epi8(dp, zero), alphaLanes);
        __m128i out = _mm_packus_epi16(lo, hi);
        out = _mm_or_si128(_mm_and_si128(full, sp), _mm_andnot_si128(full, out));
        return _mm_or_si128(_mm_and_si128(clear, dp), _mm_andnot_si128(clear, out));
    };
    if (width >= 4) {
        FourAtATime(source, sourcePitch, target, width, height, four);
        return;
    }
#endif
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* s = source + std::ptrdiff_t(y) * sourcePitch;
        std::uint8_t* d = target.pixels + std::ptrdiff_t(y) * target.pitch;
        for (int x = 0; x < width; ++x) CopyPixel(s + x * 4, d + x * 4, swap);
    }
}

void BlendModulated(const std::uint8_t* source, int sourcePitch, const BlendTarget& target,
                    int width, int height, const std::uint8_t modulate[4],
                    bool sourceInTargetOrder) {
    if (width <= 0 || height <= 0) return;
    const bool swap = target.blueFirst && !sourceInTargetOrder;
    unsigned m[4];
    ToTargetOrder(modulate, target.blueFirst, m);
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i mod = _mm_set_epi16(short(m[3]), short(m[2]), short(m[1]), short(m[0]),
                                      short(m[3]), short(m[2]), short(m[1]), short(m[0]));
    const __m128i alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    const __m128i keep = target.hasAlpha ? _mm_set1_epi32(-1) : _mm_set1_epi32(0x00ffffff);
    const __m128i white = _mm_set1_epi32(-1);
    // An opaque white texel times the tint is the tint itself (255 * m / 255 == m): a shape
    // mask's inside blends as a fill of the tint does.
    const unsigned inv = 255u - m[3];
    const short t[4] = {short(Div255(m[0] * m[3])), short(Div255(m[1] * m[3])),
                        short(Div255(m[2] * m[3])), short(m[3])};
    const __m128i tint = _mm_set_epi16(t[3], t[2], t[1], t[0], t[3], t[2], t[1], t[0]);
    const __m128i rest = _mm_set1_epi16(short(inv));
    const __m128i solid = _mm_and_si128(_mm_packus_epi16(tint, tint), keep);
    auto four = [&](const std::uint8_t* s, const std::uint8_t* d) TT_INLINE {
        __m128i sp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
        const bool allWhite = _mm_movemask_epi8(_mm_cmpeq_epi32(sp, white)) == 0xffff;
        if (allWhite && inv == 0) return solid;
        __m128i dp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d));
        // Four clear source pixels leave the target as it is (the unused byte written 0).
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_srli_epi32(sp, 24), zero)) == 0xffff)
            return _mm_and_si128(dp, keep);
        if (allWhite) {
            __m128i lo =
                _mm_add_epi16(tint, Div255x8(_mm_mullo_epi16(_mm_unpacklo_epi8(dp, zero), rest)));
            __m128i hi =
                _mm_add_epi16(tint, Div255x8(_mm_mullo_epi16(_mm_unpackhi_epi8(dp, zero), rest)));
            return _mm_and_si128(_mm_packus_epi16(lo, hi), keep);
        }
        __m128i sLo = _mm_unpacklo_epi8(sp, zero), sHi = _mm_unpackhi_epi8(sp, zero);
        if (swap) {
            sLo = SwapRedBlue(sLo);
            sHi = SwapRedBlue(sHi);
        }
        __m128i lo = BlendTwo(sLo, _mm_unpacklo_epi8(dp, zero), mod, alphaLanes);
        __m128i hi = BlendTwo(sHi, _mm_unpackhi_epi8(dp, zero), mod, alphaLanes);
        return _mm_and_si128(_mm_packus_epi16(lo, hi), keep);
    };
    if (width >= 4) {
        FourAtATime(source, sourcePitch, target, width, height, four);
        return;
    }
#endif
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* s = source + std::ptrdiff_t(y) * sourcePitch;
        std::uint8_t* d = target.pixels + std::ptrdiff_t(y) * target.pitch;
        for (int x = 0; x < width; ++x) BlendPixel(s + x * 4, d + x * 4, m, swap, target.hasAlpha);
    }
}

void BlendFill(const BlendTarget& target, int width, int height, const std::uint8_t color[4]) {
    if (width <= 0 || height <= 0) return;
    unsigned c[4];
    ToTargetOrder(color, target.blueFirst, c);
    const unsigned a = c[3], inv = 255u - a;
    const unsigned p[4] = {Div255(c[0] * a), Div255(c[1] * a), Div255(c[2] * a), a};
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i src = _mm_set_epi16(short(p[3]), short(p[2]), short(p[1]), short(p[0]),
                                      short(p[3]), short(p[2]), short(p[1]), short(p[0]));
    const __m128i rest = _mm_set1_epi16(short(inv));
    const __m128i keep = target.hasAlpha ? _mm_set1_epi32(-1) : _mm_set1_epi32(0x00ffffff);
    auto four = [&](const std::uint8_t*, const std::uint8_t* d) TT_INLINE {
        __m128i dp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d));
        __m128i lo =
            _mm_add_epi16(src, Div255x8(_mm_mullo_epi16(_mm_unpacklo_epi8(dp, zero), rest)));
        __m128i hi =
            _mm_add_epi16(src, Div255x8(_mm_mullo_epi16(_mm_unpackhi_epi8(dp, zero), rest)));
        return _mm_and_si128(_mm_packus_epi16(lo, hi), keep);
    };
    if (width >= 4) {
        FourAtATime(nullptr, 0, target, width, height, four);
        return;
    }
#endif
    for (int y = 0; y < height; ++y) {
        std::uint8_t* d = target.pixels + std::ptrdiff_t(y) * target.pitch;
        for (int x = 0; x < width; ++x) FillPixel(d + x * 4, p, inv, target.hasAlpha);
    }
}

void SwapRedBlue(const std::uint8_t* source, std::uint8_t* out, int width) {
    int x = 0;
#if defined(__SSE2__)
    for (; x + 4 <= width; x += 4) {
        __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + x * 4));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x * 4), SwapRedBlueBytes(p));
    }
#endif
    for (; x < width; ++x) {
        const std::uint8_t* s = source + x * 4;
        std::uint8_t* d = out + x * 4;
        const std::uint8_t c[4] = {s[2], s[1], s[0], s[3]};
        std::memcpy(d, c, 4);
    }
}

void FillOpaque(const BlendTarget& target, int width, int height, const std::uint8_t color[4]) {
    if (width <= 0 || height <= 0) return;
    unsigned c[4];
    ToTargetOrder(color, target.blueFirst, c);
    const std::uint8_t bytes[4] = {std::uint8_t(c[0]), std::uint8_t(c[1]), std::uint8_t(c[2]),
                                   std::uint8_t(target.hasAlpha ? 255 : 0)};
    std::uint32_t pixel;
    std::memcpy(&pixel, bytes, 4);
    for (int y = 0; y < height; ++y) {
        // Rows of 32-bit pixels: SDL's surfaces keep them 4-byte aligned.
        auto* row =
            reinterpret_cast<std::uint32_t*>(target.pixels + std::ptrdiff_t(y) * target.pitch);
        int x = 0;
#if defined(__SSE2__)
        // Four pixels a store (the compiler leaves the plain loop one pixel a store).
        const __m128i four = _mm_set1_epi32(int(pixel));
        for (; x + 4 <= width; x += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), four);
#endif
        std::fill_n(row + x, width - x, pixel);
    }
}

}  // namespace engine::sdl
