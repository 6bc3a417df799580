/*
 * Holds the mesh shader and builds its variants from one pair of sources. The vertex stage finds
 * its data by arithmetic that must match WriteRecords: with firstRecord 40 and recordSize 10,
 * instance 2 has its tint at 60, slot 0's rows at 61 to 63 and slot 1's at 64 to 66. Finding the
 * column with a bit mask works only while the row width is a power of two. Normals are divided by
 * the squared scale before the matrix turns them, which keeps them upright on a surface that is
 * stretched unevenly.
 */
#include "engine/render/passes/MeshShader.h"

#include "engine/render/mesh/MeshGeometry.h"

#include <fmt/format.h>

namespace topsix {

namespace {

// Diffuse light is worked out at the vertices. Rim and gloss need the pixel, but are handed over in a form that can
// be interpolated without normalizing: the normal's offset from the half vector, and how far it turns from the eye.
// Without `centroid`, slivers at a contour would be shaded from far outside themselves, and sparkle.
constexpr const char* vertexSource = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 normalAndSlot;
layout(location = 2) in vec4 ownColor;
layout(location = 3) in vec4 finish; // tint, unlit, rim, gloss
layout(location = 4) in vec3 fadeBytes;

uniform highp sampler2D records;
uniform int firstRecord, recordSize;
uniform mat4 viewProjection;
uniform vec3 eye;
uniform vec4 ambient[3]; // ground, equator, sky
uniform vec4 towardLight[2], lightColor[2];
uniform float unlit;

centroid out vec4 colorAndGloss;
#if SHINY
centroid out vec4 offsetAndRim;
#endif
#if BLENDED
out vec4 fade;
#endif

vec4 Record(int index) {
    return texelFetch(records, ivec2(index & (RECORDS_PER_ROW - 1), uint(index) / uint(RECORDS_PER_ROW)), 0);
}

void main() {
    int record = firstRecord + gl_InstanceID * recordSize;
    vec4 tint = Record(record);
    record += 1 + 3 * int(normalAndSlot.w);
    mat3x4 rows = mat3x4(Record(record), Record(record + 1), Record(record + 2));
    vec3 world = vec4(position, 1.) * rows;
    gl_Position = viewProjection * vec4(world, 1.);

    vec3 squaredScale = (rows[0] * rows[0] + rows[1] * rows[1] + rows[2] * rows[2]).xyz;
    vec3 normal = normalize((normalAndSlot.xyz - 128.) / max(squaredScale, 1e-8) * mat3(rows));
    vec3 light = mix(ambient[1], normal.y > 0. ? ambient[2] : ambient[0], abs(normal.y)).rgb +
                 lightColor[0].rgb * max(dot(normal, towardLight[0].xyz), 0.) +
                 lightColor[1].rgb * max(dot(normal, towardLight[1].xyz), 0.);
    colorAndGloss.rgb = (ownColor.rgb + tint.rgb * finish.x) * mix(light, vec3(1.), max(finish.y, unlit));
    colorAndGloss.a = finish.w * STRONGEST_SHINE * towardLight[0].w;

    vec3 towardEye = normalize(eye - world);
    float facing = dot(normal, towardEye);
#if SHINY
    offsetAndRim.xyz = normal - normalize(towardEye + towardLight[0].xyz);
    offsetAndRim.w = (1. - max(facing, 0.)) * finish.z * STRONGEST_SHINE;
#endif
#if BLENDED
    fade = vec4((fadeBytes.xy - 128.) / 127., fadeBytes.z > 128. ? facing : 1., ownColor.a * tint.a);
#endif
}
)";

// For unit vectors, 1 - 0.5 * |n - h|² equals their dot product, so the offset gives the highlight
// without normalizing. Three squarings make the 8th power and one more the 16th; 8 + 16 + 16 gives
// the 40th, so a dot product of 0.95 leaves about 0.13. With a perspective projection, 1 /
// gl_FragCoord.w is the distance along the view, which the fog needs. A blended result is
// multiplied by alpha, and `covering` 0 clears only its alpha, so that it adds light and hides
// nothing.
constexpr const char* fragmentSource = R"(
centroid in vec4 colorAndGloss;
#if SHINY
centroid in vec4 offsetAndRim;
uniform vec3 rimColor;
#endif
#if BLENDED
in vec4 fade;
uniform float covering; // 0 adds light and hides nothing
#endif
#if FOGGY
uniform vec3 fogColor;
uniform vec4 fogLaw; // start and slope of linear fog, density of exponential and of squared fog
#endif
out vec4 result;

void main() {
    vec3 color = colorAndGloss.rgb;
#if SHINY
    float highlight = max(1. - .5 * dot(offsetAndRim.xyz, offsetAndRim.xyz), 0.);
    highlight *= highlight;
    highlight *= highlight;
    highlight *= highlight;
    float sixteenth = highlight * highlight;
    float rim = offsetAndRim.w;
    color += rimColor * (rim * rim * rim) + colorAndGloss.a * highlight * sixteenth * sixteenth;
#endif
#if FOGGY
    float depth = 1. / gl_FragCoord.w;
    float clearness = clamp(1. - (depth - fogLaw.x) * fogLaw.y, 0., 1.) *
                      exp(-depth * (fogLaw.z + depth * fogLaw.w * fogLaw.w));
    color = mix(fogColor, color, clearness);
#endif
#if BLENDED
    float alpha = fade.w * (1. - smoothstep(.45, .95, length(fade.xy))) * smoothstep(0., .6, fade.z);
    result = vec4(min(color, 1.), covering) * alpha;
#else
    result = vec4(color, 1.);
#endif
}
)";

} // namespace

// The stages test the same defines, so their outputs and inputs agree. The row width is the
// constant that MeshPass::Upload uses to lay out the texture.
gl::Program MakeMeshProgram(MeshFeatures features) {
    // {:d} writes a bool as 0 or 1, which #if can test. {:f} writes a decimal point even for a
    // whole number, as GLSL ES does not turn an int into a float by itself.
    return {vertexSource, fragmentSource,
            fmt::format("#define SHINY {:d}\n#define BLENDED {:d}\n#define FOGGY {:d}\n"
                        "#define RECORDS_PER_ROW {}\n#define STRONGEST_SHINE {:f}",
                        features.shiny, features.blended, features.foggy, recordsPerRow, MeshVertex::strongestShine)};
}

} // namespace topsix
