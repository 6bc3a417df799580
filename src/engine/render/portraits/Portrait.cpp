/*
 * Draws a template once and keeps the picture in memory, from which smaller sprite pictures are
 * scaled. While there is no picture, RegionFor queues the portrait with the render scene and hands
 * out a one-pixel stand-by region. Draw then places a temporary copy of the template, draws it
 * with its own camera and lights and fills master. From then on RegionFor leaves the work to
 * Sprite, and PictureFor averages master down to the wanted size.
 */
#include "engine/render/portraits/Portrait.h"

#include "engine/core/Application.h"
#include "engine/render/Renderer.h"
#include "engine/render/lighting/Light.h"
#include "engine/render/passes/CameraPass.h"
#include "engine/render/scene/Camera.h"
#include "engine/render/scene/RenderScene.h"

namespace topsix {

namespace {

/// A copy of the subject that is gone from the scene before anything else is drawn.
struct Sitter {
    // Switching the copy off takes its cameras, renderers and lights out of the scene's lists at
    // once, while destruction is only complete at the end of the frame. This also runs when Draw
    // throws.
    ~Sitter() {
        object->SetActive(false);
        object->Destroy();
    }

    template <class T>
    std::vector<T*> Running() const {
        std::vector<T*> found = object->GetComponentsInChildren<T>();
        std::erase_if(found, [](const T* component) { return !component->IsRunning(); });
        return found;
    }

    SceneObject* object;
};

/// The mean of a premultiplied picture over an area, with straight alpha.
platform::Picture::Pixel Mean(const platform::Picture& picture, Vec2 from, Vec2 to) {
    Vec4 sum(0);
    for (int row = int(from.y); row < to.y && row < picture.height; ++row) {
        for (int x = int(from.x); x < to.x && x < picture.width; ++x) {
            // Border pixels count by the part of them that is covered: for a span from 0 to 1.5,
            // pixel 0 weighs 1 and pixel 1 weighs 0.5.
            const Vec2 overlap = glm::min(to, Vec2(x, row) + 1.f) - glm::max(from, Vec2(x, row));
            const auto [r, g, b, a] = picture.At(x, row);
            sum += Vec4(r, g, b, a) * overlap.x * overlap.y;
        }
    }
    // Nothing visible lies in the area, and the division by the summed alpha below would be by
    // zero.
    if (sum.a == 0)
        return {};
    const float area = (to.x - from.x) * (to.y - from.y);
    // Colour is divided by the summed alpha and alpha by the area, so clear pixels do not darken
    // the edge. One opaque red and one clear pixel give red 255 with alpha 128.
    const glm::vec<4, std::uint8_t> mean = glm::min(Vec4(Vec3(sum) * 255.f / sum.a, sum.a / area) + 0.5f, 255.f);
    return {mean.r, mean.g, mean.b, mean.a};
}

} // namespace

const TextureRegion& Portrait::RegionFor(float pixels) {
    if (!master.pixels.empty())
        return Sprite::RegionFor(std::min(pixels, std::max(size.x, size.y)));
    // Several calls may queue the portrait before it is drawn, and Draw ignores the repeats. After
    // a failed draw, tried stays set, so the blank region remains and nothing is queued again.
    if (!tried) {
        PerRun<RenderScene>().wantedPortraits.emplace_back(this);
        PerRun<DrawSteps>().incomplete = true;
    }
    if (!blank.texture)
        blank.texture = std::make_shared<Texture>(Int2(1), Texture::Format::Rgba);
    return blank;
}

void Portrait::Draw(Renderer& renderer) {
    if (std::exchange(tried, true))
        return;
    const Sitter sitter{subject.Instantiate()};
    Camera* camera = sitter.object->GetComponentInChildren<Camera>();
    if (!camera)
        throw DataError("the subject '" + sitter.object->name + "' of a portrait needs a Camera");
    camera->targetTexture = std::make_shared<RenderTexture>(pixelSize);
    camera->backgroundColor = Color::Clear();
    // The copy has only just joined the scene, so its bones still have to be posed before it is
    // drawn.
    PerRun<RenderScene>().onBeforeDraw.Invoke();
    DrawCamera(renderer, *camera, {environment, sitter.Running<MeshRenderer>(), sitter.Running<Light>()});
    master = renderer.FramebufferOf(*camera->targetTexture).Read();
}

platform::Picture Portrait::PictureFor(int side) const {
    // For a size of 384 by 192 and a side of 96 this gives 96 by 48, each pixel averaging 4 by 4
    // of master. The lower bound keeps a very narrow picture at least one pixel wide.
    const Int2 scaled = glm::max(glm::round(size * (side / std::max(size.x, size.y))), 1.f);
    const Vec2 step = size / Vec2(scaled);
    platform::Picture picture(scaled.x, scaled.y);
    for (int row = 0; row < scaled.y; ++row)
        for (int x = 0; x < scaled.x; ++x)
            picture.At(x, row) = Mean(master, Vec2(x, row) * step, Vec2(x + 1, row + 1) * step);
    return picture;
}

void Portrait::Check(const Checker& check) const {
    check.Required(subject);
    check.That(glm::clamp(pixelSize, 1, 2048) == pixelSize, pixelSize, "1 to 2048 pixels each way");
}

} // namespace topsix
