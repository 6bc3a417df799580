#pragma once

#include "engine/render/lighting/RenderSettings.h"
#include "engine/scene/Template.h"
#include "engine/ui/graphics/Sprite.h"
#include "platform/Picture.h"

namespace topsix {

class Renderer;

/// A sprite that is a picture of a template, on a transparent background. The template brings its own camera and
/// lights, and nothing of the scene shows. It is drawn once, in the first frame in which an image shows it.
class Portrait : public Sprite {
public:
    /// Unlike other sprites, it is written in YAML.
    static constexpr std::nullptr_t LoadFile = nullptr;

    const TextureRegion& RegionFor(float pixels) override;
    /// Does nothing after the first call, even if that one threw.
    void Draw(Renderer& renderer);

    void OnFieldsSet() override { size = pixelSize; }
    void Check(const Checker& check) const;

private:
    platform::Picture PictureFor(int side) const override;

    Template<> subject;
    Int2 pixelSize{384};
    RenderSettings environment;

    bool tried = false;
    /// Premultiplied.
    platform::Picture master;
    TextureRegion blank;

    REFLECT(Portrait, Sprite, FIELDS(subject, pixelSize, environment))
};

} // namespace topsix
