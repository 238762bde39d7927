// Line breaking: break opportunities first, then a fitting pass that measures each candidate
// line from its start, so shaping across words (kerning, joining) counts as it will render.
#include "engine/text/LineBreaker.h"

#include "engine/text/Script.h"
#include "engine/text/Utf8.h"

namespace engine {

namespace {

bool IsSpace(char32_t c) {
    return c == ' ' || c == '\t' || c == 0x3000;
}
// Closing marks that must stay on the line of the character before.
bool IsClosing(char32_t c) {
    return c == 0x3001 || c == 0x3002 || c == 0xFF0C || c == 0xFF0E || c == 0x300D || c == 0x300F ||
           c == 0xFF09 || c == 0xFF01 || c == 0xFF1F || c == '.' || c == ',' || c == '!' ||
           c == '?' || c == ')' || c == ':' || c == ';';
}

void BreakParagraph(std::string_view text, const std::vector<CodePoint>& cps, std::size_t first,
                    std::size_t last, float maxWidth, const LineBreaker::Measure& measure,
                    std::vector<TextLine>& out) {
    // Byte offset of code point k; the paragraph's end for k == last.
    auto byteAt = [&](std::size_t k) { return k < cps.size() ? cps[k].offset : text.size(); };
    // Byte end of a line ending before code point k, without its trailing spaces.
    auto trimmed = [&](std::size_t k) {
        while (k > first && IsSpace(cps[k - 1].value)) --k;
        return byteAt(k);
    };

    if (maxWidth <= 0.0f || first == last) {
        out.push_back({byteAt(first), trimmed(last)});
        return;
    }
    // Break opportunities: code point indices where a new line may begin.
    std::vector<std::size_t> breaks;
    for (std::size_t i = first + 1; i < last; ++i) {
        char32_t prev = cps[i - 1].value, cur = cps[i].value;
        if (IsSpace(cur) || Scripts::IsCombining(cur) || IsClosing(cur)) continue;
        if (IsSpace(prev) || Scripts::BreaksAnywhere(Scripts::Of(prev)) ||
            Scripts::BreaksAnywhere(Scripts::Of(cur))) {
            breaks.push_back(i);
        }
    }
    breaks.push_back(last);

    std::size_t lineStart = first;
    std::size_t fit = 0;  // best break so far for this line; 0: none
    for (std::size_t b = 0; b < breaks.size();) {
        std::size_t at = breaks[b];
        if (measure(byteAt(lineStart), trimmed(at)) <= maxWidth) {
            fit = at;
            ++b;
            continue;
        }
        if (fit > lineStart) {
            out.push_back({byteAt(lineStart), trimmed(fit)});
            lineStart = fit;
            fit = 0;
            continue;  // the same candidate again, on the new line
        }
        // One unbreakable piece is wider than the line: cut it between clusters.
        std::size_t cut = lineStart + 1;
        while (cut < at && Scripts::IsCombining(cps[cut].value)) ++cut;
        for (std::size_t k = cut + 1; k < at; ++k) {
            if (Scripts::IsCombining(cps[k].value)) continue;
            if (measure(byteAt(lineStart), byteAt(k)) > maxWidth) break;
            cut = k;
        }
        if (cut >= at) {  // the piece is a single cluster: it gets its own line
            out.push_back({byteAt(lineStart), trimmed(at)});
            lineStart = at;
            ++b;
        } else {
            out.push_back({byteAt(lineStart), byteAt(cut)});
            lineStart = cut;
        }
        fit = 0;
        if (lineStart >= last) return;
    }
    if (lineStart < last) out.push_back({byteAt(lineStart), trimmed(last)});
}

}  // namespace

std::vector<TextLine> LineBreaker::Break(std::string_view text, float maxWidth,
                                         const Measure& measure) {
    std::vector<CodePoint> cps = Utf8::Decode(text);
    std::vector<TextLine> out;
    std::size_t first = 0;
    for (std::size_t i = 0; i <= cps.size(); ++i) {
        if (i < cps.size() && cps[i].value != '\n') continue;
        BreakParagraph(text, cps, first, i, maxWidth, measure, out);
        first = i + 1;
    }
    return out;
}

}  // namespace engine
