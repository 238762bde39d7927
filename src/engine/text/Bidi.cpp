// Direction resolution and visual run order.
#include "engine/text/Bidi.h"

#include <algorithm>

#include "engine/text/Script.h"

namespace engine {

namespace {

enum class Kind { Left, Right, Number, Neutral };

Kind KindOf(char32_t c) {
    if (c >= '0' && c <= '9') return Kind::Number;
    Script s = Scripts::Of(c);
    if (s == Script::Common) return Kind::Neutral;
    return Scripts::IsRightToLeft(s) ? Kind::Right : Kind::Left;
}

}  // namespace

std::optional<bool> Bidi::FirstStrongIsRtl(const std::vector<CodePoint>& cps) {
    for (const CodePoint& cp : cps) {
        Kind k = KindOf(cp.value);
        if (k == Kind::Left) return false;
        if (k == Kind::Right) return true;
    }
    return std::nullopt;
}

std::vector<bool> Bidi::Resolve(const std::vector<CodePoint>& cps, bool paragraphRtl) {
    std::size_t n = cps.size();
    // Pass 1: strong sides. A number counts towards its neighbours as the letters before it
    // (Latin before it: left; Arabic or nothing in an RTL paragraph: right).
    std::vector<int> side(n, -1);  // 0 left, 1 right, -1 neutral
    std::vector<bool> out(n, paragraphRtl);
    bool lastStrongRtl = paragraphRtl;
    for (std::size_t i = 0; i < n; ++i) {
        switch (KindOf(cps[i].value)) {
            case Kind::Left:
                side[i] = 0;
                lastStrongRtl = false;
                out[i] = false;
                break;
            case Kind::Right:
                side[i] = 1;
                lastStrongRtl = true;
                out[i] = true;
                break;
            case Kind::Number:
                side[i] = lastStrongRtl ? 1 : 0;
                out[i] = false;
                break;
            case Kind::Neutral:
                break;
        }
    }
    // Pass 2: neutrals between two equal sides take that side, else the paragraph's; a
    // combining mark keeps its base's direction.
    int before = paragraphRtl ? 1 : 0;
    for (std::size_t i = 0; i < n;) {
        if (side[i] >= 0) {
            before = side[i];
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < n && side[j] < 0) ++j;
        int after = j < n ? side[j] : (paragraphRtl ? 1 : 0);
        bool rtl = before == after ? before == 1 : paragraphRtl;
        for (std::size_t k = i; k < j; ++k) {
            bool mark = Scripts::IsCombining(cps[k].value) && k > 0;
            out[k] = mark ? out[k - 1] : rtl;
        }
        i = j;
    }
    return out;
}

std::vector<std::size_t> Bidi::VisualOrder(const std::vector<bool>& runRtl, bool paragraphRtl) {
    std::vector<std::size_t> order(runRtl.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Reverse the stretches that run against the paragraph; in an RTL paragraph then the whole.
    if (paragraphRtl) std::reverse(order.begin(), order.end());
    for (std::size_t i = 0; i < order.size();) {
        bool isAgainst = paragraphRtl ? !runRtl[order[i]] : runRtl[order[i]];
        if (!isAgainst) {
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < order.size() && (paragraphRtl ? !runRtl[order[j]] : runRtl[order[j]])) ++j;
        std::reverse(order.begin() + i, order.begin() + j);
        i = j;
    }
    return order;
}

}  // namespace engine
