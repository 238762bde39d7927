// Text layout and rasterisation. Bidirectional text is handled at the level the game needs: a
// paragraph has one direction (its first strong letter's; left to right without one), right-to-left
// runs are shaped by HarfBuzz, and left-to-right runs inside (numbers, Latin words) keep their
// own order.
#include "engine/backends/sdl/text/SdlTextService.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/log/Log.h"
#include "engine/text/Bidi.h"
#include "engine/text/FontFallback.h"
#include "engine/text/LineBreaker.h"
#include "engine/text/Utf8.h"

namespace engine::sdl {

struct SdlTextService::Run {
    std::size_t begin;
    std::size_t end;
    TTF_Font* font;
    Script script;
    bool rightToLeft;
};

namespace {

bool IsDigit(char32_t c) {
    return c >= '0' && c <= '9';
}

// Digits count as left-to-right letters, so a number inside Arabic reads left to right.
Script Classify(char32_t c) {
    return IsDigit(c) ? Script::Latin : Scripts::Of(c);
}

void Prepare(TTF_Font* font, Script script, bool rtl) {
    std::string tag(Scripts::Tag(script == Script::Common ? Script::Latin : script));
    TTF_SetFontScriptName(font, tag.c_str());
    TTF_SetFontDirection(font, rtl ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
}

// Draws `src` (ARGB8888 from SDL_ttf) into the coverage image at (x, y), keeping the stronger
// alpha where runs touch.
void Compose(Image& dst, SDL_Surface* src, int x, int y) {
    SDL_Surface* s = SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_RGBA32, 0);
    if (!s) return;
    SDL_LockSurface(s);
    for (int row = 0; row < s->h; ++row) {
        int ty = y + row;
        if (ty < 0 || ty >= dst.Height()) continue;
        const std::uint8_t* in = static_cast<const std::uint8_t*>(s->pixels) + row * s->pitch;
        std::uint8_t* out = dst.Data() + std::size_t(ty) * dst.Pitch();
        for (int col = 0; col < s->w; ++col) {
            int tx = x + col;
            if (tx < 0 || tx >= dst.Width()) continue;
            const std::uint8_t* p = in + col * 4;
            std::uint8_t* q = out + tx * 4;
            if (p[3] > q[3]) {
                q[0] = p[0];
                q[1] = p[1];
                q[2] = p[2];
                q[3] = p[3];
            }
        }
    }
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
}

// One line of hollow boxes, one per character (a gap for spaces), in white coverage.
std::shared_ptr<Texture> DrawnBoxes(std::string_view text, int px, Vector2* size) {
    std::vector<CodePoint> cps = Utf8::Decode(text);
    const int advance = std::max(2, px * 6 / 10), height = std::max(2, px * 12 / 10);
    const int width = std::min(4096, std::max(1, int(cps.size()) * advance));
    *size = {float(width), float(height)};
    if (cps.empty()) return nullptr;
    Image img(width, height);
    const int stroke = std::max(1, px / 12), top = px / 4, bottom = std::max(top + 2, px * 21 / 20);
    for (std::size_t i = 0; i < cps.size(); ++i) {
        if (cps[i].value == ' ' || cps[i].value == '\n') continue;
        const int left = int(i) * advance + advance / 8, right = int(i + 1) * advance - advance / 8;
        for (int y = top; y < std::min(bottom, height); ++y) {
            for (int x = left; x < std::min(right, width); ++x) {
                bool edge = y < top + stroke || y >= bottom - stroke || x < left + stroke ||
                            x >= right - stroke;
                if (!edge) continue;
                std::uint8_t* p = img.Data() + std::size_t(y) * img.Pitch() + std::size_t(x) * 4;
                p[0] = p[1] = p[2] = p[3] = 255;
            }
        }
    }
    return Texture::Create(std::move(img));
}

}  // namespace

SdlTextService::SdlTextService(std::string languageId, const FontTable& fonts)
    : _fonts(fonts), _language(LanguageProfile::For(languageId)) {}

void SdlTextService::SetLanguage(std::string_view languageId) {
    LanguageProfile next = LanguageProfile::For(languageId);
    if (next.id == _language.id) return;
    _language = next;
    _cache.Clear();
    _chains.clear();
}

Vector2 SdlTextService::Measure(std::string_view text, const TextStyle& style, float wrapWidth) {
    TextBlockPtr block = Layout(text, style, wrapWidth);
    return block ? block->size : Vector2{};
}

TextBlockPtr SdlTextService::Layout(std::string_view text, const TextStyle& style,
                                    float wrapWidth) {
    TextKey key{std::string(text), style, std::max(0.0f, wrapWidth), _language.id};
    if (TextBlockPtr hit = _cache.Find(key)) return hit;
    _fonts.Trim();
    TextBlockPtr block = Build(text, style, key.wrapWidth);
    ++_layouts;
    _cache.Put(std::move(key), block);
    return block;
}

TTF_Font* SdlTextService::FontFor(char32_t cp, Script script, const TextStyle& style, int px) {
    TTF_Font* first = nullptr;
    auto key = std::make_pair(script, style.bold);
    auto chain = _chains.find(key);
    if (chain == _chains.end())
        chain = _chains.emplace(key, FontFallback::Chain(script, _language, style.bold)).first;
    for (const FontFace& face : chain->second) {
        TTF_Font* f = _fonts.Get(face, px);
        if (!f) continue;
        if (!first) first = f;
        if (TTF_GlyphIsProvided32(f, cp)) return f;
    }
    return first;  // nobody has it: the first face draws its missing-glyph box
}

std::vector<SdlTextService::Run> SdlTextService::Itemize(std::string_view text, std::size_t begin,
                                                         std::size_t end, const TextStyle& style,
                                                         int px, bool paragraphRtl) {
    std::vector<Run> runs;
    std::vector<CodePoint> cps = Utf8::Decode(text.substr(begin, end - begin));
    std::vector<bool> dirs = Bidi::Resolve(cps, paragraphRtl);
    // Neutral characters (spaces, punctuation) stay in the run before them when its font has
    // them and the direction agrees; otherwise they take the script of letters of their side.
    Script ltrScript = _language.rightToLeft ? Script::Latin : _language.script;
    Script rtlScript = _language.rightToLeft ? _language.script : Script::Arabic;
    for (const CodePoint& cp : cps) {
        Script s = Classify(cp.value);
        if (s != Script::Common && !Scripts::IsRightToLeft(s)) {
            ltrScript = s;
            break;
        }
    }
    for (std::size_t i = 0; i < cps.size(); ++i) {
        const CodePoint& cp = cps[i];
        std::size_t b = begin + cp.offset, e = b + cp.length;
        Script s = Classify(cp.value);
        bool rtl = dirs[i];
        if (s == Script::Common) {
            if (!runs.empty() && runs.back().rightToLeft == rtl &&
                (Scripts::IsCombining(cp.value) ||
                 TTF_GlyphIsProvided32(runs.back().font, cp.value))) {
                runs.back().end = e;
                continue;
            }
            s = rtl ? rtlScript : ltrScript;
        } else if (Scripts::IsRightToLeft(s)) {
            rtlScript = s;
        } else {
            ltrScript = s;
        }
        TTF_Font* font = FontFor(cp.value, s, style, px);
        if (!font) continue;
        if (!runs.empty() && runs.back().font == font && runs.back().rightToLeft == rtl) {
            runs.back().end = e;
            continue;
        }
        runs.push_back({b, e, font, s, rtl});
    }
    return runs;
}

float SdlTextService::RunWidth(const Run& run, std::string_view text) {
    std::string s(text.substr(run.begin, run.end - run.begin));
    int w = 0, h = 0;
    Prepare(run.font, run.script, run.rightToLeft);
    if (TTF_SizeUTF8(run.font, s.c_str(), &w, &h) != 0) return 0.0f;
    return float(w);
}

TextBlockPtr SdlTextService::Build(std::string_view text, const TextStyle& style, float wrapWidth) {
    auto block = std::make_shared<TextBlock>();
    int px = std::clamp(int(std::lround(style.size)), 1, 1024);
    TTF_Font* base = FontFor('A', _language.script, style, px);
    if (!base) {
        // No font at all (the store said so once): a box per character, so buttons and
        // labels still show where their text is and how long it is.
        block->texture = DrawnBoxes(text, px, &block->size);
        block->lineCount = 1;
        return block;
    }

    bool rtl = style.direction == TextDirection::RightToLeft;
    if (style.direction == TextDirection::Auto) {
        // Without a letter (an amount "+10", a size "411 × 64") the text reads left to right
        // in every language: taken as an Arabic paragraph its runs would be swapped ("10+").
        rtl = Bidi::FirstStrongIsRtl(Utf8::Decode(text)).value_or(false);
    }
    auto measure = [&](std::size_t b, std::size_t e) {
        float w = 0.0f;
        for (const Run& r : Itemize(text, b, e, style, px, rtl)) w += RunWidth(r, text);
        return w;
    };
    std::vector<TextLine> lines = LineBreaker::Break(text, wrapWidth, measure);

    struct Piece {
        SDL_Surface* surface;
        int ascent;
    };
    struct LineOut {
        std::vector<Piece> pieces;  // in visual order, left to right
        int width = 0;
        int ascent = 0;
        int descent = 0;
        int skip = 0;
    };
    std::vector<LineOut> out;
    for (const TextLine& line : lines) {
        std::vector<Run> logical = Itemize(text, line.begin, line.end, style, px, rtl);
        std::vector<bool> runRtl;
        for (const Run& r : logical) runRtl.push_back(r.rightToLeft);
        std::vector<Run> runs;
        for (std::size_t i : Bidi::VisualOrder(runRtl, rtl)) runs.push_back(logical[i]);
        LineOut lo;
        lo.ascent = TTF_FontAscent(base);
        lo.descent = -TTF_FontDescent(base);
        lo.skip = TTF_FontLineSkip(base);
        for (const Run& r : runs) {
            std::string s(text.substr(r.begin, r.end - r.begin));
            Prepare(r.font, r.script, r.rightToLeft);
            SDL_Surface* surf = TTF_RenderUTF8_Blended(r.font, s.c_str(), {255, 255, 255, 255});
            if (!surf) continue;
            int asc = TTF_FontAscent(r.font);
            lo.pieces.push_back({surf, asc});
            lo.width += surf->w;
            lo.ascent = std::max(lo.ascent, asc);
            lo.descent = std::max(lo.descent, -TTF_FontDescent(r.font));
            lo.skip = std::max(lo.skip, TTF_FontLineSkip(r.font));
        }
        out.push_back(std::move(lo));
    }

    int width = 0;
    float height = 0.0f;
    std::vector<float> tops;
    for (std::size_t i = 0; i < out.size(); ++i) {
        width = std::max(width, out[i].width);
        tops.push_back(height);
        float step =
            std::max<float>(out[i].skip, out[i].ascent + out[i].descent) * style.lineSpacing;
        // The last line needs only its ink, not the gap to a next line.
        height += i + 1 < out.size() ? step : float(out[i].ascent + out[i].descent);
    }
    block->size = {float(width), std::ceil(height)};
    block->lineCount = int(out.size());
    block->rightToLeft = rtl;
    if (width > 0 && block->size.y > 0) {
        // Textures larger than this fail to upload on many GPUs; a runaway text is cut, not lost.
        constexpr int kMaxSide = 4096;
        if (width > kMaxSide || block->size.y > kMaxSide) {
            Log::Warning("Text: a " + std::to_string(width) + " x " +
                         std::to_string(int(block->size.y)) + " pixel text is cut to " +
                         std::to_string(kMaxSide) + " pixels");
        }
        Image img(std::min(width, kMaxSide), std::min(int(block->size.y), kMaxSide));
        block->size = {float(img.Width()), float(img.Height())};
        for (std::size_t i = 0; i < out.size(); ++i) {
            const LineOut& lo = out[i];
            int x = style.align == TextAlign::Left     ? 0
                    : style.align == TextAlign::Center ? (width - lo.width) / 2
                                                       : width - lo.width;
            int baseline = int(std::lround(tops[i])) + lo.ascent;
            for (const Piece& p : lo.pieces) {
                Compose(img, p.surface, x, baseline - p.ascent);
                x += p.surface->w;
            }
        }
        block->texture = Texture::Create(std::move(img));
    }
    for (LineOut& lo : out)
        for (Piece& p : lo.pieces) SDL_FreeSurface(p.surface);
    return block;
}

}  // namespace engine::sdl
