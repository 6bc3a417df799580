#pragma once

#include "engine/scene/RectTransform.h"

/// Each sets how far one edge lies inside its anchor, and leaves the other edges where they are.
namespace topsix {

inline void SetLeft(RectTransform& rect, float left) {
    rect.SetOffsets({left, rect.OffsetMin().y}, rect.OffsetMax());
}

inline void SetRight(RectTransform& rect, float right) {
    rect.SetOffsets(rect.OffsetMin(), {-right, rect.OffsetMax().y});
}

inline void SetTop(RectTransform& rect, float top) {
    rect.SetOffsets(rect.OffsetMin(), {rect.OffsetMax().x, -top});
}

inline void SetBottom(RectTransform& rect, float bottom) {
    rect.SetOffsets({rect.OffsetMin().x, bottom}, rect.OffsetMax());
}

} // namespace topsix
