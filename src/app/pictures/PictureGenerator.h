// The collection's pictures, one per level, painted by our own code: the same number always
// gives the same picture. Kinds rotate so that neighbouring levels never look alike: painted
// landscapes, still lifes and composed emoji scenes, each in hand-picked palettes.
#pragma once

#include <string>

#include "app/pictures/PaintCanvas.h"
#include "engine/render/Image.h"

namespace app::pictures {

class PictureGenerator {
public:
    explicit PictureGenerator(EmojiSource emoji) : _emoji(std::move(emoji)) {}

    // Picture `number` (from 1) as a `size` x `size` opaque image.
    engine::Image Generate(int number, int size) const;
    // The same picture seen through frosted glass: a locked picture's teaser.
    engine::Image GenerateVeiled(int number, int size) const;

    static int KindCount();
    // Which kind picture `number` is, and its name ("mountains", "still life: fruit", ...).
    static int KindOf(int number);
    static std::string KindName(int kind);

private:
    EmojiSource _emoji;
};

}  // namespace app::pictures
