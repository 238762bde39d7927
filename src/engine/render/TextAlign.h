// Where a text block sits in its rectangle: the alignment of its lines and of the block.
#pragma once

namespace engine {

enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

}  // namespace engine
