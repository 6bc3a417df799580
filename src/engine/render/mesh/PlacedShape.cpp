/*
 * Flattens the tree of authored parts into a list of shapes whose placement, bone and look are
 * settled. A frame goes down the recursion by value, so what a part changes reaches the parts
 * inside it but not its siblings. A mirrored part is walked a second time with everything in it.
 * The results point into the authored parts, which have to stay in place for as long as the shapes
 * are used.
 */
#include "engine/render/mesh/PlacedShape.h"

#include <algorithm>

namespace topsix {

namespace {

/// What a part hands down to those inside it.
struct Frame {
    PlacedShape shape;
    Vec3 surface{1};
    // True inside an odd number of mirrors, as a mirror within a mirror cancels out.
    bool mirrored = false;
};

Mat4 Mirroring(bool mirrored) {
    return Compose(Vec3(0), noRotation, {mirrored ? -1 : 1, 1, 1});
}

// Works through the path once from the front, so a word already swapped is not swapped back:
// "LeftArm/LeftHand" becomes "RightArm/RightHand".
std::string SwapSides(std::string_view path) {
    std::string swapped;
    while (!path.empty()) {
        const bool left = path.starts_with("Left"), right = path.starts_with("Right");
        swapped += left ? "Right" : right ? "Left" : path.substr(0, 1);
        path.remove_prefix(left ? 4 : right ? 5 : 1);
    }
    return swapped;
}

Mat4 OnSurface(Vec3 radii, Vec2 place, float lift) {
    const Vec2 share = place / Vec2(radii);
    // Finds the point on the half of the ellipsoid that faces forward. With radii of 2 and a place
    // of (1, 0), the share is 0.5 and z is 2 * sqrt(0.75), about 1.73. Beyond the contour the
    // lower limit keeps the root real.
    const Vec3 point(place, radii.z * std::sqrt(std::max(0.01f, 1 - glm::dot(share, share))));
    const Vec3 normal = glm::normalize(point / (radii * radii));
    return Compose(point + normal * lift, FromToRotation(axisForward, normal), Vec3(1));
}

// The order matters: a new colour drops the inherited bottom and tint, a new bottom takes the
// top's tint as settled by then, and a beam's defaults come before the part's own values, which
// therefore win.
Look Restyled(Look look, const MeshPart& part) {
    if (part.color) {
        look.top = {*part.color, 0};
        look.bottom.reset();
    }
    look.top.tint = part.tint.value_or(look.top.tint);
    if (part.bottom)
        look.bottom = {*part.bottom, look.top.tint};
    if (part.bottomTint)
        look.bottom = {look.bottom.value_or(look.top).color, *part.bottomTint};
    if (part.beam) {
        constexpr float beamAlpha = 0.4f;
        look.alpha = look.alpha < 1 ? look.alpha : beamAlpha;
        look.unlit = 1;
        look.fade = MeshFade::Edge;
        look.blend = Blend::Additive;
        look.bottom = look.bottom.value_or(Paint{look.top.color.WithAlpha(0), look.top.tint});
    }
    look.alpha = part.alpha.value_or(look.alpha);
    look.unlit = part.unlit.value_or(look.unlit);
    look.rim = part.rim.value_or(look.rim);
    look.gloss = part.gloss.value_or(look.gloss);
    look.detail = part.detail.value_or(look.detail);
    look.side = part.side.value_or(look.side);
    look.fade = part.fade.value_or(look.fade);
    look.blend = part.blend.value_or(look.blend);
    look.material = part.material.value_or(look.material);
    return look;
}

class Placer {
public:
    explicit Placer(std::vector<std::string>& bonePaths) : bonePaths(bonePaths) {}

    void PlaceAll(const std::vector<MeshPart>& parts, const Frame& frame) {
        for (const MeshPart& part : parts) {
            Place(part, frame);
            if (part.mirror) {
                Frame mirrored = frame;
                // Mirrors in the enclosing part's space, before the part's own placement: a part
                // at x = 1 gets its twin at x = -1.
                mirrored.shape.placement *= Mirroring(true);
                mirrored.mirrored = !frame.mirrored;
                Place(part, mirrored);
            }
        }
    }

    std::vector<PlacedShape> shapes;

private:
    void Place(const MeshPart& part, Frame frame) {
        PlacedShape& shape = frame.shape;
        shape.part = &part;
        shape.look = Restyled(shape.look, part);
        if (part.bone) {
            shape.bone = BoneIndex(frame.mirrored ? SwapSides(*part.bone) : *part.bone);
            // A bone starts a new space, so the placement gathered from the enclosing parts is
            // dropped and only the mirroring is kept.
            shape.placement = Mirroring(frame.mirrored);
        }
        frame.surface = part.surface.value_or(frame.surface);
        if (part.on)
            shape.placement *= OnSurface(frame.surface, *part.on, part.lift);
        shape.placement *= Compose(part.at, part.rotation, part.scale);
        if (part.ShapeCount() > 0)
            shapes.push_back(shape);
        // Only now, as `on` above had to use the enclosing surface. A `surface` given without `on`
        // is meant for the parts inside and outranks the part's own sphere or dome.
        if (part.on || !part.surface)
            frame.surface = part.sphere.value_or(part.dome.value_or(frame.surface));
        PlaceAll(part.parts, frame);
    }

    int BoneIndex(const std::string& name) {
        // An exact path comes first, then one that ends in the name. The slash keeps "Hand" from
        // matching "LeftHand". An unknown name goes to the end, so indices handed out earlier stay
        // valid.
        auto found = std::ranges::find(bonePaths, name);
        if (found == bonePaths.end())
            found =
                std::ranges::find_if(bonePaths, [&](const std::string& path) { return path.ends_with("/" + name); });
        if (found == bonePaths.end())
            found = bonePaths.insert(found, name);
        return int(found - bonePaths.begin());
    }

    std::vector<std::string>& bonePaths;
};

} // namespace

std::vector<PlacedShape> PlaceShapes(const std::vector<MeshPart>& parts, std::vector<std::string>& bonePaths) {
    Placer placer(bonePaths);
    placer.PlaceAll(parts, {});
    return std::move(placer.shapes);
}

} // namespace topsix
