/*
 * Holds the GLSL for surfaces, sky and billboards, and builds surface programs on demand, one for
 * each style, by putting the style's switches in front of shared source. Most surface light is
 * computed at the vertices and passed on flat, so a triangle has one base colour; the fragment
 * stage then handles shadows, lamps and fog. The attribute slots set at the end must agree with
 * those the surface shader declares.
 */
#include "app/desktop/draw/shaders.h"

#include <fmt/core.h>

namespace Quorvath::Desktop {
namespace {

// The block's layout has to match the uniforms filled on the C++ side. SkyColor also colours the
// fog, so distant things melt into the sky behind them. The w of the eye is the range at which fog
// is complete: at half of it, Fog gives 0.25 * 0.8 = 0.2.
constexpr const char* Common = R"(
layout(std140) uniform View {
    mat4 toClip;
    mat4 toShadow[2];
    vec4 eye, right, up, forward;
    vec4 toLight, toSun, sunlight, skyLight, groundLight, horizon, zenith;
    vec4 lampPlaces[16];
    vec4 lampColors[16];
};

vec3 SkyColor(float height)
{
    float rest = 1.0 - clamp(height * 1.4, 0.0, 1.0);
    return mix(zenith.rgb, horizon.rgb, rest * rest);
}

float Fog(float range)
{
    float part = min(range / eye.w, 1.0);
    return part * part * mix(0.6, 1.0, part);
}

float Noise(vec3 cell)
{
    cell = fract(cell * 0.1031);
    cell += dot(cell, cell.zyx + 31.32);
    return fract((cell.x + cell.y) * cell.z);
}
)";

// The bone texture holds 256 bones a row, three texels each: bone 300 starts at texel 132 of row
// 1. Normals are divided by the squared scale before the matrix is applied, which keeps them
// upright under uneven scaling; the lower bound guards a flattened axis. A vertex colour with zero
// alpha takes the renderer's paint instead. The first glow shines at any hour, the second by
// night, and by day it tints the surface blue. The sun's share is passed separately so that the
// next stage can subtract it in shadow.
constexpr const char* SurfaceVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
#if TERRAIN
layout(location = 2) in vec2 mapPlace;
#else
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 glow;
layout(location = 4) in float bone;
#endif
#if INSTANCES
layout(location = 5) in vec4 paint;
layout(location = 6) in vec4 tint;
layout(location = 7) in vec4 emission;
layout(location = 8) in vec3 details; // The first bone, the dissolve, and whether shadows fall on it.
uniform highp sampler2D bones;
#endif

out vec3 fromEye;
out vec2 mapPoint;
flat out vec3 facing, albedo, sunlit;
flat out vec4 shade;
flat out float dissolve;

void main()
{
    vec3 world = position;
    vec3 added = vec3(0.0);
    float alpha = 1.0;
    float shadowed = 1.0;
    facing = normal;
#if INSTANCES
    int index = int(details.x + bone);
    ivec2 texel = ivec2((index & 255) * 3, index >> 8);
    mat3x4 rows = mat3x4(texelFetch(bones, texel, 0), texelFetch(bones, texel + ivec2(1, 0), 0),
                         texelFetch(bones, texel + ivec2(2, 0), 0));
    vec3 squaredScale = (rows[0] * rows[0] + rows[1] * rows[1] + rows[2] * rows[2]).xyz;
    world = vec4(position, 1.0) * rows;
    facing = normalize(vec4(normal / max(squaredScale, 1e-12), 0.0) * rows);
    albedo = (color.a == 0.0 ? paint.rgb : color.rgb) * tint.rgb;
    alpha = tint.a;
    added = emission.rgb;
    dissolve = details.y;
    shadowed = details.z;
#elif TERRAIN
    mapPoint = mapPlace;
    albedo = vec3(1.0);
#else
    albedo = color.rgb;
#endif

#if !TERRAIN
    float shine = max(glow.x, glow.y * toSun.w);
    added += albedo * shine;
    albedo = mix(albedo, vec3(0.27, 0.38, 0.5), glow.y * (1.0 - toSun.w)) * (1.0 - shine);
#endif

    // The sideways term tells the walls of a box apart, wherever the sun stands.
    vec3 ambient = mix(groundLight.rgb, skyLight.rgb, facing.y * 0.5 + 0.5) * (1.0 + 0.1 * facing.x);
    vec3 sun = albedo * sunlight.rgb * sqrt(max(dot(facing, toLight.xyz), 0.0));
    sunlit = sun * shadowed;
    shade = vec4(albedo * ambient + sun + added, alpha);
    fromEye = world - eye.xyz;
    gl_Position = toClip * vec4(world, 1.0);
}
)";

// Shadow returns the share of sunlight to remove, from 0 in the open to 1. Its point is pushed out
// along the normal so that a face does not shade itself, farther for the second cascade, and the
// last cascade fades out toward its edge. A dissolving surface loses noise cells below its
// threshold and glows just above it; this runs in depth passes too, so shadows get the same holes.
// Lamplight falls to zero at the lamp's range: at half of it, (1 - 0.25) squared leaves 0.56.
constexpr const char* SurfaceFragment = R"(
in vec3 fromEye;
in vec2 mapPoint;
flat in vec3 facing, albedo, sunlit;
flat in vec4 shade;
flat in float dissolve;
uniform sampler2D picture;
uniform highp sampler2DArrayShadow shadows;
out vec4 result;

#if CASCADES
float Shadow()
{
    vec3 world = fromEye + eye.xyz;
    vec3 point = (toShadow[0] * vec4(world + facing * toLight.w * 2.0, 1.0)).xyz;
    float layer = 0.0;
#if CASCADES > 1
    if (max(abs(point.x), abs(point.y)) > 0.98) {
        point = (toShadow[1] * vec4(world + facing * toLight.w * 8.0, 1.0)).xyz;
        layer = 1.0;
    }
#endif
    float edge = layer < float(CASCADES - 1) ? 0.0 : smoothstep(0.8, 1.0, max(abs(point.x), abs(point.y)));
    vec4 probe = vec4(point.xy * 0.5 + 0.5, layer, point.z * 0.5 + 0.5);
#if CASCADES > 1
    vec4 nudge = vec4(0.5, -0.5, 0.0, 0.0) / float(textureSize(shadows, 0).x);
    float lit = texture(shadows, probe + nudge.xxzz) + texture(shadows, probe + nudge.xyzz) +
                texture(shadows, probe + nudge.yxzz) + texture(shadows, probe + nudge.yyzz);
    return (1.0 - lit / 4.0) * (1.0 - edge);
#else
    return (1.0 - texture(shadows, probe)) * (1.0 - edge);
#endif
}
#endif

void main()
{
    vec3 lit = shade.rgb;
#if DISSOLVES
    float left = Noise(floor((fromEye + eye.xyz) * 9.0 + 0.37)) - dissolve;
    if (left < 0.0)
        discard;
    lit += vec3(1.0, 0.6, 0.2) * step(left, 0.06);
#endif
#if !DEPTH_ONLY
#if CASCADES
    lit -= sunlit * Shadow();
#endif
#if LAMPS
    vec3 lamplight = vec3(0.0);
    for (int lamp = 0; lamp < LAMPS; ++lamp) {
        vec3 toLamp = lampPlaces[lamp].xyz - fromEye;
        float near = max(1.0 - dot(toLamp, toLamp) * lampPlaces[lamp].w, 0.0);
        lamplight += lampColors[lamp].rgb * (near * near * clamp(dot(facing, toLamp) * 0.5 + 0.4, 0.0, 1.0));
    }
    // Lamps level off instead of bleaching a wall, and count for little against the sun.
    lit += albedo * lamplight * (mix(0.4, 1.2, toSun.w) / (1.0 + 0.7 * lamplight.g));
#endif
#if TERRAIN
    lit *= texture(picture, mapPoint).rgb;
#endif
    float range = length(fromEye);
    result = vec4(mix(lit, SkyColor(fromEye.y / range), Fog(range)), shade.a);
#endif
}
)";

// The corners (-1, -1), (-1, 3) and (3, -1) come from the vertex number, so no attributes are
// needed. The ray stays unnormalized here because it must interpolate linearly.
constexpr const char* SkyVertex = R"(
out vec3 ray;

void main()
{
    // One triangle that covers the screen, behind everything.
    vec2 corner = vec2(gl_VertexID == 2 ? 3.0 : -1.0, gl_VertexID == 1 ? 3.0 : -1.0);
    ray = forward.xyz + right.xyz * corner.x + up.xyz * corner.y;
    gl_Position = vec4(corner, 1.0, 1.0);
}
)";

// One minus the cosine measures the angle from the sun, and the disc ends at 0.0006, about two
// degrees. Stars sit in the cells with the highest noise, roughly 7 in 100. Everything but the
// plain sky fades in just above the horizon.
constexpr const char* SkyFragment = R"(
in vec3 ray;
out vec4 result;

void main()
{
    vec3 direction = normalize(ray);
    float night = toSun.w;
    float above = clamp(direction.y * 12.0, 0.0, 1.0);
    float offSun = 1.0 - dot(direction, toSun.xyz);
    float disc = clamp((0.0006 - offSun) * 12000.0, 0.0, 1.0);
    vec3 glare = sunlight.rgb * (0.004 / (offSun + 0.006));

    vec3 grid = direction * 70.0;
    vec3 inCell = fract(grid) - 0.5;
    float star = step(0.93, Noise(floor(grid))) * max(1.0 - dot(inCell, inCell) * 22.0, 0.0) * night * direction.y * 2.0;

    vec3 sky = SkyColor(direction.y) + (glare + star) * above;
    result = vec4(mix(sky, mix(vec3(1.0, 0.98, 0.88), vec3(0.9, 0.93, 1.0), night), disc * above), 1.0);
}
)";

// Vertex numbers 0 to 3 give the corners of a strip. The camera's axes are normalized because
// their lengths carry the size of the view. The colour leaves already multiplied by alpha: a fully
// shining ball adds all its light but hides 0.4 of what is behind it.
constexpr const char* BillboardVertex = R"(
layout(location = 0) in vec4 ball; // The centre and the radius.
layout(location = 1) in vec4 color;
layout(location = 2) in vec3 manner; // How much it shines, how sharp its edge is, and its added height.
out vec2 offset;
flat out vec4 premultiplied;
flat out float sharpness;

void main()
{
    offset = vec2(gl_VertexID >> 1, gl_VertexID & 1) * 2.0 - 1.0;
    vec3 world = ball.xyz + (normalize(right.xyz) * offset.x + normalize(up.xyz) * offset.y) * ball.w;
    world.y += offset.y * manner.z / 2.0;
    vec3 light = mix(skyLight.rgb + sunlight.rgb * 0.7, vec3(1.0), manner.x);
    float alpha = color.a * (1.0 - Fog(distance(ball.xyz, eye.xyz)));
    // What shines adds its light and hides little.
    premultiplied = vec4(color.rgb * light, 1.0 - 0.6 * manner.x) * alpha;
    sharpness = manner.y;
    gl_Position = toClip * vec4(world, 1.0);
}
)";

// Colour and alpha shrink together, as premultiplied blending needs. With a sharpness of 1,
// halfway out leaves a quarter; with 10, the ball is solid up to 0.9 of its radius.
constexpr const char* BillboardFragment = R"(
in vec2 offset;
flat in vec4 premultiplied;
flat in float sharpness;
out vec4 result;

void main()
{
    float cover = clamp((1.0 - length(offset)) * sharpness, 0.0, 1.0);
    result = premultiplied * cover * cover;
}
)";

}  // namespace

Shaders::Shaders() : sky(Common, SkyVertex, SkyFragment), billboard(Common, BillboardVertex, BillboardFragment) {}

void Shaders::UseSurface(SurfaceStyle style)
{
    auto found = surfaces_.find(style);
    if (found == surfaces_.end()) {
        // The switches must precede the shared source, which stands last. The d format writes
        // flags as 0 or 1, since the preprocessor cannot test the words true and false. The lamp
        // count may not exceed the 16 places in the uniform block.
        const std::string header = fmt::format(
            "#define INSTANCES {:d}\n#define TERRAIN {:d}\n#define DEPTH_ONLY {:d}\n#define DISSOLVES {:d}\n"
            "#define LAMPS {}\n#define CASCADES {}\n{}",
            style.geometry == Geometry::Instances, style.geometry == Geometry::Terrain, style.isDepthOnly,
            style.dissolves, style.lamps, style.cascades, Common);
        found = surfaces_.try_emplace(style, header, SurfaceVertex, SurfaceFragment).first;
    }
    found->second.Use();
}

// The caller must have bound its vertex array and vertex buffer, as the scenery's constructor
// does, because the attributes attach to whatever is bound. Slots from 5 on stay free for the data
// of instances.
void DescribeMeshVertices()
{
    constexpr std::size_t Stride = sizeof(MeshVertex);
    Gl::SetAttribute(0, 3, GL_FLOAT, Stride, offsetof(MeshVertex, position));
    Gl::SetAttribute(1, 3, GL_FLOAT, Stride, offsetof(MeshVertex, normal));
    Gl::SetAttribute(2, 4, GL_UNSIGNED_BYTE, Stride, offsetof(MeshVertex, color));
    Gl::SetAttribute(3, 2, GL_UNSIGNED_BYTE, Stride, offsetof(MeshVertex, glow));
    Gl::SetAttribute(4, 1, GL_UNSIGNED_SHORT, Stride, offsetof(MeshVertex, bone));
}

}  // namespace Quorvath::Desktop
