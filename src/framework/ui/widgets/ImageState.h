#pragma once

#include "engine/assets/Checker.h"
#include "engine/scene/Component.h"
#include "engine/ui/graphics/Image.h"

namespace topsix {

/// An image that shows one of several sprites; the first until it is told otherwise.
class ImageState : public Component {
public:
    /// The index wraps around the list, both ways. Without sprites nothing changes.
    void SetSprite(int index) {
        isInitialized = true;
        const int count = static_cast<int>(sprites.size());
        if (count == 0)
            return;
        image->sprite = sprites[(index % count + count) % count];
    }

    void Check(const Checker& check) const {
        check.Required(image);
        check.NotEmpty(sprites);
    }

private:
    void OnCreate() override {
        if (!isInitialized)
            SetSprite(0);
    }

    Handle<Image> image;
    std::vector<Ref<Sprite>> sprites;

    bool isInitialized = false;

    REFLECT(ImageState, Component, FIELDS(image, sprites), METHODS(SetSprite))
};

} // namespace topsix
