/*
 * Holds the GLSL text from which the passes assemble their programs. Pieces without a `main`
 * supply functions and uniforms to the ones that have it, so they must be joined in front:
 * `kSkyGradient` gives `SkyColor`, `kPlaceSolid` places a vertex and `kPatterns` gives
 * `PatternCover`. The uniform names are also written as strings where the passes set them, and the
 * attribute locations match the pointers set up in `SolidPass`, so a change here needs the same
 * change there.
 */
#pragma once

#include <array>
#include <string_view>

/// The shaders of the world. Colours stay in sRGB throughout, so a lit face shows the colour its designer wrote.
/// A software rasteriser runs both sides of every branch, so they choose by arithmetic and read one texture at most.
namespace Platform::WorldShaders {

// `rise` is the y of a unit direction. At 0 the colour is purely the horizon's from both sides, so
// the switch between zenith and nadir leaves no seam. At 0.25 the flatness is 0.6 and the
// horizon's share 0.36, and from 0.625 on none of it is left.
inline constexpr std::string_view kSkyGradient = R"(
uniform vec3 zenith;
uniform vec3 horizon;
uniform vec3 nadir;

vec3 SkyColor(float rise) {
    float flatness = 1.0 - min(abs(rise) * 1.6, 1.0);
    return mix(rise > 0.0 ? zenith : nadir, horizon, flatness * flatness);
}
)";

/// The attributes are the members of `SolidVertex`, then those of `DrawList::Instance`.
inline constexpr std::string_view kPlaceSolid = R"(
uniform mat4 toClipSpace;
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 shift;
layout(location = 2) in vec4 normal;
layout(location = 3) in vec3 wrap;
layout(location = 4) in vec4 axisX;
layout(location = 5) in vec4 axisY;
layout(location = 6) in vec4 axisZ;
layout(location = 7) in vec4 originAndBevel;
layout(location = 8) in vec4 color;
layout(location = 9) in vec4 patternColor;
layout(location = 10) in vec4 pattern;
layout(location = 11) in vec3 finish;

vec3 Size() { return vec3(axisX.w, axisY.w, axisZ.w); }
vec3 LocalPoint() { return position * Size() + shift * originAndBevel.w; }
vec3 Turned(vec3 local) { return mat3(axisX.xyz, axisY.xyz, axisZ.xyz) * local; }
)";

// Places the solid by the same functions as the lit vertex shader, so that a shadow fits the shape
// that casts it, bevel included.
inline constexpr std::string_view kShadowVertex = R"(
void main() {
    gl_Position = toClipSpace * vec4(Turned(LocalPoint()) + originAndBevel.xyz, 1.0);
}
)";

// The shadow target has only a depth attachment, and depth is written without any help from the
// shader.
inline constexpr std::string_view kShadowFragment = "void main() {}";

// Where `normal.w` is 1 the normal is divided by the size, which keeps it square to a stretched
// surface. Flat sides take pattern cells from local coordinates, with near ties going to the top.
// Curved sides use a whole, even number of cells around, so that alternating marks meet at the
// seam: with widths of 2 and 2 and a `pattern.y` of 1, 0.785 * 4 + 0.5 is 3.64, which gives 3
// pairs, or 6 cells. The two cell coordinates travel in the spare fourth components of the sight
// and the normal.
inline constexpr std::string_view kSolidVertex = R"(
uniform vec3 eye;
uniform mat4 fromEyeToSun;
out vec4 vFromEyeU;
out vec4 vNormalV;
out vec3 vSunPoint;
flat out vec4 vColor;
flat out vec4 vPatternColor;
flat out vec4 vFinishKind;
out vec3 vFogColor;

void main() {
    vec3 local = LocalPoint();
    vec3 world = Turned(local) + originAndBevel.xyz;

    vec3 facing = abs(normal.xyz);
    bool isTop = wrap.z < 0.5 && facing.y >= max(facing.x, facing.z) - 0.01;
    vec2 planar = (isTop ? local.xz : vec2(facing.x > facing.z ? local.z : local.x, local.y)) * pattern.y;
    float cellsAround = 2.0 * max(1.0, floor(0.785 * (axisX.w + axisZ.w) * pattern.y + 0.5));
    vec2 cell = (wrap.z < 0.5 ? planar : vec2(wrap.x * cellsAround, wrap.y * axisY.w * pattern.y)) - pattern.zw;
    // Each face takes its cells from far apart, so that the pattern melts on the bevel between two faces.
    cell += 48.0 * (isTop ? 0.0 : wrap.z < 0.5 && facing.x > facing.z ? 1.0 : 2.0);

    vFromEyeU = vec4(world - eye, cell.x);
    vNormalV = vec4(normalize(Turned(mix(normal.xyz, normal.xyz / Size(), normal.w))), cell.y);
    vColor = color;
    vPatternColor = patternColor;
    vFinishKind = vec4(finish, pattern.x);
    // The sun's view is orthographic, so this varies across a face as the position does, and need not be worked out
    // for every pixel. The lift along the normal keeps a lit face from shadowing itself.
    vSunPoint = (fromEyeToSun * vec4(vFromEyeU.xyz + vNormalV.xyz * 0.06, 1.0)).xyz * 0.5 + 0.5;
    // The fog takes the colour of the sky behind it, which changes too little across a face to be worked out for
    // every pixel.
    vFogColor = SkyColor(normalize(vFromEyeU.xyz).y);
    gl_Position = toClipSpace * vec4(world, 1.0);
}
)";

/// Put before `kPatterns`, each leaves out the kinds of pattern that cost the most: a software rasteriser works out
/// every kind for every pixel. Without marks there is no pattern; plain marks are those on the grid of cells; all
/// marks add the slanted and the soft ones.
inline constexpr std::array<std::string_view, 3> kMarks{"#define MARKS 0\n", "#define MARKS 1\n", "#define MARKS 2\n"};

/// The kinds are numbered as in `Pattern`.
inline constexpr std::string_view kPatterns = R"(
// Zigzags between -0.5 and 0.5 at a slope of 1, and crosses zero at every whole number.
vec2 Zigzag(vec2 x) { return abs(fract(x * 0.5 - 0.25) * 2.0 - 1.0) - 0.5; }
vec2 Wave(vec2 x) { vec2 z = Zigzag(x); return z * (3.0 - 4.0 * z * z); }

// How much of the pattern's colour lies on this pixel. Each kind is a distance, in cells, into its marks.
float PatternCover(float kind, vec2 cell, float upness) {
#if MARKS == 0
    return 0.0;
#else
    vec2 change = fwidth(cell);
    float blur = max(change.x, change.y) + 1e-4;
    vec2 zigzag = Zigzag(cell);
    vec2 fromEdge = abs(zigzag);
    float brickSide = abs(Zigzag(vec2(cell.x + floor(cell.y)) * 0.5).x) * 2.0;

    float depth = -1e3;
    depth = kind == 1.0 ? min(fromEdge.x, fromEdge.y) * sign(zigzag.x * zigzag.y) : depth;
    depth = kind == 3.0 ? 0.24 - length(0.5 - fromEdge) : depth;
    depth = kind == 5.0 ? zigzag.y : depth;
    depth = kind == 6.0 ? 0.05 - min(fromEdge.y, brickSide) : depth;
    depth = kind == 7.0 ? min(fromEdge.x - 0.24, fromEdge.y - 0.2) - step(0.5, upness) * 1e3 : depth;
#if MARKS == 2
    vec2 slanted = Zigzag(vec2(cell.x + cell.y, (cell.y + abs(Zigzag(cell * 0.5 + 0.5).x * 2.0 - 1.0)) * 1.5));
    vec2 swirl = Wave(cell + 0.3 * Wave(cell.yx * 0.75) + 0.2 * Wave(cell * 0.25 + cell.yx * 0.5));
    depth = kind == 2.0 ? slanted.x * 0.7 : depth;
    depth = kind == 4.0 ? (slanted.y - 0.12) * 0.5 : depth;
    depth = kind == 8.0 ? 0.3 - abs(swirl.x + swirl.y) * 0.45 : depth;
#endif
    float cover = clamp(depth / (kind == 8.0 ? blur + 0.4 : blur) + 0.5, 0.0, 1.0);
    // Where a pixel spans most of a cell, the marks melt into their average instead of flickering.
    return mix(cover, depth > -1e2 ? 0.35 : 0.0, clamp(blur * 2.0 - 0.6, 0.0, 1.0));
#endif
}
)";

// Sunlight begins to ignore the map at 5/12 from its middle and does so fully at the edge, 1/2.
// The highlight is squared four times and once more in `glint`, which makes a 32nd power without
// calling `pow`. `finish.x` and `finish.y` say how far the plain paint and the marks ignore the
// light, and `finish.z` scales both glint and rim. `rangeSquared * nearness` is the plain
// distance, which spares a square root. The result is multiplied by its alpha, haze included, so
// blending must expect premultiplied colour.
inline constexpr std::string_view kSolidFragment = R"(
uniform highp sampler2DShadow shadowMap;
uniform vec3 towardsSun;
uniform vec3 sunColor;
// The light from around: what a side gets, and how much more a top gets, or a bottom less.
uniform vec3 ambientLevel;
uniform vec3 ambientRise;
uniform vec2 fog;  // Its thickening per unit, and the haze at the eye: below zero, as it starts further away.
in vec4 vFromEyeU;
in vec4 vNormalV;
in vec3 vSunPoint;  // In the shadow map, from 0 to 1 on each axis.
flat in vec4 vColor;
flat in vec4 vPatternColor;
flat in vec4 vFinishKind;
in vec3 vFogColor;
out vec4 result;

// Fades out towards the edges of the map, where it has nothing to say.
float Sunlight() {
    vec3 fromMiddle = abs(vSunPoint - 0.5);
    float outside = clamp(max(fromMiddle.x, max(fromMiddle.y, fromMiddle.z)) * 12.0 - 5.0, 0.0, 1.0);
    return max(texture(shadowMap, vSunPoint), outside);
}

void main() {
    vec3 normal = normalize(vNormalV.xyz);
    float rangeSquared = dot(vFromEyeU.xyz, vFromEyeU.xyz);
    float nearness = inversesqrt(rangeSquared);
    vec3 sight = vFromEyeU.xyz * nearness;

    float cover = PatternCover(vFinishKind.w, vec2(vFromEyeU.w, vNormalV.w), abs(normal.y));
    vec3 paint = mix(vColor.rgb, vPatternColor.rgb, cover * vPatternColor.a);

    float facingSun = dot(normal, towardsSun);
    float facingEye = dot(normal, sight);
    float sun = Sunlight() * max(facingSun, 0.0);
    vec3 light = ambientLevel + ambientRise * normal.y + sunColor * sun;
    // How the normal lines up with the way halfway between the sun and the eye. Both ways are a unit long, so the
    // length of the sum of the two is known from the angle between them.
    float highlight = max((facingSun - facingEye) * inversesqrt(max(2.0 - 2.0 * dot(towardsSun, sight), 1e-8)), 0.0);
    highlight *= highlight;
    highlight *= highlight;
    highlight *= highlight;
    highlight *= highlight;
    float rim = 1.0 - abs(facingEye);
    float glint = 2.0 * vFinishKind.z * sun * highlight * highlight;
    float edge = 0.6 * vFinishKind.z * rim * rim * rim;
    vec3 shine = glint * sunColor + edge * horizon;
    vec3 lit = paint * mix(light, vec3(1.05), mix(vFinishKind.x, vFinishKind.y, cover)) + shine;

    float haze = clamp(rangeSquared * nearness * fog.x + fog.y, 0.0, 1.0);
    result = vec4(mix(lit, vFogColor, haze), 1.0) * vColor.a;
}
)";

// The corners (-1, -1), (3, -1) and (-1, 3) make one triangle that covers the whole screen,
// without any vertex buffer. Its z equals its w, which puts it on the far plane, so the depth test
// must accept an equal depth for it to show on a cleared background. The sight is not divided by
// w, because only its direction is used.
inline constexpr std::string_view kSkyVertex = R"(
uniform mat4 fromClipSpace;
out vec3 vSight;

void main() {
    gl_Position = vec4(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0, 1.0, 1.0);
    vSight = (fromClipSpace * gl_Position).xyz;
}
)";

// `away` is the straight distance between two unit vectors, not an angle. The halo reaches 0.4 and
// falls off with its cube, so at 0.2 it adds an eighth of the sun's colour. The disc is full up to
// about 0.053 and gone at 0.06, a narrow ramp that smooths its edge. Expects `kSkyGradient` in
// front of it.
inline constexpr std::string_view kSkyFragment = R"(
uniform vec3 towardsSun;
uniform vec3 sunColor;
in vec3 vSight;
out vec4 result;

void main() {
    vec3 sight = normalize(vSight);
    float away = length(sight - towardsSun);
    float halo = max(1.0 - away * 2.5, 0.0);
    float sun = halo * halo * halo + 2.5 * clamp((0.06 - away) * 150.0, 0.0, 1.0);
    result = vec4(SkyColor(sight.y) + sunColor * sun, 1.0);
}
)";

}  // namespace Platform::WorldShaders
