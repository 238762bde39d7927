// Emoji pictures for the painter from the colour emoji font (Noto Color Emoji, SIL Open Font
// License 1.1). Each emoji is rasterised from the font's bitmap strike and scaled from that copy
// for every size asked; the copies of the latest few emoji are kept (EmojiStrikes).
#pragma once

#include "app/pictures/PaintCanvas.h"

namespace app::pictures {

class EmojiImages {
public:
    static EmojiSource FromFont();
};

}  // namespace app::pictures
