#pragma once

#include "engine/scene/RectTransform.h"

namespace topsix {

/// Lays one rectangle over another after every frame, even across canvases. Either may be empty.
class CopyRecttransform : public Component {
public:
    Handle<RectTransform> rectTransformFrom;
    Handle<RectTransform> rectTransformTo;

private:
    void OnAfterFrame() override;

    REFLECT(CopyRecttransform, Component, FIELDS(rectTransformFrom, rectTransformTo))
};

} // namespace topsix
