#pragma once

#include "engine/assets/Reflect.h"

namespace topsix {

/// `Start` is the side on which the text's direction begins, and `End` the other.
enum class TextAlign { Left, Center, Right, Start, End };
REFLECT_ENUM(TextAlign, Left, Center, Right, Start, End)

enum class VerticalAlign { Top, Middle, Bottom };
REFLECT_ENUM(VerticalAlign, Top, Middle, Bottom)

/// How a text is set in its rectangle.
struct TextFormat {
    /// The length of an em.
    float size = 64;
    TextAlign align = TextAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wrap = true;
    /// Uses a smaller size, down to `minSize`, where the text would stick out or a word would be split.
    bool shrinkToFit = false;
    float minSize = 12;
    /// Times the font's line height.
    float lineSpacing = 1;

    bool operator==(const TextFormat&) const = default;
};

} // namespace topsix
