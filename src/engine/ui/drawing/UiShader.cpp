/*
 * Holds the GLSL of the UI programs and the vertex layout that feeds them. Feature bits become
 * `#define`s that decide which parts are compiled in, while the kind in `style.x` decides at each
 * pixel which of those parts applies. A part leaves strokes of other kinds as they are, so a
 * program with more features than a stroke needs still draws it alike. `UiBatches` relies on this
 * when it merges batches.
 */
#include "engine/ui/drawing/UiShader.h"

#include "engine/ui/drawing/UiVertex.h"

namespace topsix {
namespace {

// The `flat` outputs are not interpolated: GL ES takes them from the last vertex of each triangle,
// so all corners of a quad must agree on them. Only `point`, `color` and `effects` may vary across
// it.
constexpr const char* vertexSource = R"(
uniform mat4 viewProjection;
layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec2 inPoint;
layout(location = 2) in vec4 inColor;
layout(location = 3) in vec4 inStyle;
layout(location = 4) in vec2 inExtent;
layout(location = 5) in vec4 inRadii;
layout(location = 6) in vec4 inOutlineColor;
layout(location = 7) in vec4 inLipColor;
layout(location = 8) in vec4 inEffects;
layout(location = 9) in vec2 inMaskExtent;
layout(location = 10) in vec4 inMaskRadii;
out vec2 point;
out vec4 color, effects;
flat out vec2 extent, maskExtent;
flat out vec4 style, radii, outlineColor, lipColor, maskRadii;

void main() {
    gl_Position = viewProjection * vec4(inPosition, 1.0);
    point = inPoint;
    color = inColor;
    style = inStyle;
    extent = inExtent;
    radii = inRadii;
    outlineColor = inOutlineColor;
    lipColor = inLipColor;
    effects = inEffects;
    maskExtent = inMaskExtent;
    maskRadii = inMaskRadii;
})";

// `Cover` turns a distance in pixels into coverage: 1 from half a pixel inside the edge, 0.5 on
// it, 0 from half a pixel outside. The weights of face, lip and outline add up to `outer`, so they
// meet without gaps. The face is the box moved up by the lip's height: with a half height of 20
// and a lip of 6, it starts at -14 instead of -20. Capping y at -0.001 keeps the top from being
// cut and the bottom radii in use. For a glyph with a span of 8, a sample of 0.25 lies 0.25 * 8 =
// 2 pixels outside, less `extent.y`.
constexpr const char* fragmentSource = R"(
uniform sampler2D picture, atlas;
in vec2 point;
in vec4 color, effects;
flat in vec2 extent, maskExtent;
flat in vec4 style, radii, outlineColor, lipColor, maskRadii;
out vec4 result;

const float box = 1.0, ellipse = 2.0, hexagon = 3.0, ring = 4.0, glyph = 5.0, textured = 6.0, silhouette = 7.0;

// Each of these gives the distance from the figure's edge, negative inside.

float Box(vec2 p, vec2 size, vec4 corners) {
    vec2 side = p.y < 0.0 ? corners.xy : corners.wz;
    float radius = p.x < 0.0 ? side.x : side.y;
    vec2 q = abs(p) - size + radius;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
}

float Ellipse(vec2 p) {
    vec2 q = (abs(p) + 0.001) / extent;
    float reach = length(q);
    return reach * (reach - 1.0) / length(q / extent);
}

float Hexagon(vec2 p) {
    const vec2 fold = vec2(-0.8660254, 0.5);
    float height = extent.y - radii.x;
    p = abs(p);
    p -= 2.0 * min(dot(fold, p), 0.0) * fold;
    p -= vec2(min(p.x, 0.5773503 * height), height);
    return length(p) * sign(p.y) - radii.x;
}

float Ring(vec2 p) {
    float middle = extent.x - radii.x;
    p.x = abs(p.x);
    return (radii.z * p.x > radii.y * p.y ? length(p - radii.yz * middle) : abs(length(p) - middle)) - radii.x;
}

float Cover(float distance) {
    return clamp(0.5 - distance, 0.0, 1.0);
}

vec4 WithShine(vec4 paint) {
#ifdef MASK_OR_SHINE
    paint.rgb = mix(paint.rgb, paint.aaa, effects.w * clamp(2.0 - 2.0 * abs(effects.z), 0.0, 1.0));
#endif
    return paint;
}

void main() {
    float kind = style.x;
    result = WithShine(color);
#if defined(BOX) || defined(CURVE)
    float edge = -1e6;
    float faceEdge = -1e6;
#ifdef BOX
    if (kind == box) {
        edge = Box(point, extent, radii);
        faceEdge = Box(vec2(point.x, min(point.y - style.w, -0.001)), extent, radii);
    }
#endif
#ifdef CURVE
    edge = kind == ellipse ? Ellipse(point) : kind == hexagon ? Hexagon(point) : kind == ring ? Ring(point) : edge;
#endif
    float outer = Cover((edge - style.y) * style.z);
    float inner = Cover(edge * style.z);
    float face = style.w > 0.0 ? min(Cover(faceEdge), inner) : inner;
    result = result * face + lipColor * (inner - face) + outlineColor * (outer - inner);
#endif
#ifdef GLYPH
    float letter = Cover((0.5 - textureLod(atlas, point, 0.0).r) * extent.x - extent.y);
    result *= kind == glyph ? letter : 1.0;
#endif
#ifdef PICTURE
    vec4 texel = textureLod(picture, point, 0.0);
    result *= kind == textured ? WithShine(texel) : kind == silhouette ? texel.aaaa : vec4(1.0);
#endif
#ifdef MASK_OR_SHINE
    result *= Cover(Box(effects.xy, maskExtent, maskRadii));
#endif
})";

} // namespace

gl::Program CompileUiShader(unsigned features) {
    // The order must match the bits of `UiFeature`. Features 9, for example, have bits 0 and 3 set
    // and define `BOX` and `PICTURE`.
    constexpr const char* names[UiFeature::count] = {"BOX", "CURVE", "GLYPH", "PICTURE", "MASK_OR_SHINE"};
    std::string prelude;
    for (int bit = 0; bit < UiFeature::count; ++bit)
        if (features >> bit & 1)
            prelude += std::string("#define ") + names[bit] + '\n';
    return {vertexSource, fragmentSource, prelude};
}

// Each entry is a field's number of floats and its offset, in the order of the vertex shader's
// locations 0 to 10. A new field of `UiVertex` has to be added in both places.
gl::Geometry MakeUiGeometry() {
    return {sizeof(UiVertex),
            {{3, offsetof(UiVertex, position)},
             {2, offsetof(UiVertex, point)},
             {4, offsetof(UiVertex, color)},
             {4, offsetof(UiVertex, style)},
             {2, offsetof(UiVertex, extent)},
             {4, offsetof(UiVertex, radii)},
             {4, offsetof(UiVertex, outlineColor)},
             {4, offsetof(UiVertex, lipColor)},
             {4, offsetof(UiVertex, effects)},
             {2, offsetof(UiVertex, maskExtent)},
             {4, offsetof(UiVertex, maskRadii)}},
            gl::Geometry::Usage::EveryFrame};
}

} // namespace topsix
