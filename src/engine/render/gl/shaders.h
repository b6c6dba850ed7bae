#pragma once

#include <string_view>

// Light is worked out at the vertices and on screen colours as they are: faces are flat, so nothing is lost, and a
// software renderer is left with one shadow look-up and one multiply-add a pixel. Every output is premultiplied.
namespace Engine::Gl::Shaders {

/// With SHADOWS defined the sun is masked by the shadow map. A vertex with a zero normal is unlit.
inline constexpr std::string_view kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
uniform mat4 uModel, uViewProjection, uWorldToShadow;
uniform mat3 uNormalMatrix;
uniform vec4 uTint;
uniform vec3 uToSun, uSun, uSky, uBounce;
uniform float uShadowTexel;
out vec3 vShade;
#ifdef SHADOWS
out vec3 vSunlight, vShadowPoint;
#endif

void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    gl_Position = uViewProjection * world;

    vec3 normal = uNormalMatrix * aNormal;
    float lengthSquared = dot(normal, normal);
    normal *= inversesqrt(max(lengthSquared, 1e-30));
    float facing = dot(normal, uToSun);
    // The sky is a little darker away from the sun, which keeps the faces of a shaded corner apart.
    vec3 ambient = mix(uBounce, uSky, normal.y * 0.5 + 0.5) + 0.07 * min(facing, 0.0);
    vec3 color = aColor.rgb * uTint.rgb * uTint.a;
    vec3 sunlight = color * uSun * max(facing, 0.0);
    vShade = lengthSquared > 0.0 ? color * ambient : color;
#ifdef SHADOWS
    vSunlight = sunlight;
    // Looking up a point a little off the surface keeps it from shading itself.
    vShadowPoint = (uWorldToShadow * vec4(world.xyz + normal * uShadowTexel, 1.0)).xyz;
#else
    vShade += sunlight;
#endif
}
)";

/// With SOFTER defined as well, four filtered look-ups blur the shadow's edge instead of one.
inline constexpr std::string_view kMeshFragment = R"(
uniform vec4 uTint;
in vec3 vShade;
out vec4 oColor;
#ifdef SHADOWS
uniform highp sampler2DShadow uShadowMap;
in vec3 vSunlight, vShadowPoint;

float Sunshine() {
#ifdef SOFTER
    vec3 reach = vec3(vec2(0.9, 0.45) / float(textureSize(uShadowMap, 0).x), 0.0);
    vec3 across = vec3(-reach.y, reach.x, 0.0);
    return 0.25 * (texture(uShadowMap, vShadowPoint + reach) + texture(uShadowMap, vShadowPoint - reach) +
                   texture(uShadowMap, vShadowPoint + across) + texture(uShadowMap, vShadowPoint - across));
#else
    return texture(uShadowMap, vShadowPoint);
#endif
}

void main() { oColor = vec4(vShade + vSunlight * Sunshine(), uTint.a); }
#else
void main() { oColor = vec4(vShade, uTint.a); }
#endif
)";

inline constexpr std::string_view kDepthVertex = R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel, uViewProjection;

void main() { gl_Position = uViewProjection * (uModel * vec4(aPosition, 1.0)); }
)";

inline constexpr std::string_view kDepthFragment = "void main() {}";

inline constexpr std::string_view kListVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;

void main() {
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
    vUv = aUv;
    vColor = vec4(aColor.rgb * aColor.a, aColor.a);
}
)";

inline constexpr std::string_view kListFragment = R"(
uniform highp sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
out vec4 oColor;
// Leaning towards the larger mipmap keeps small icons crisp.
const float kSharpen = -0.45;

void main() { oColor = texture(uTexture, vUv, kSharpen) * vColor; }
)";

}  // namespace Engine::Gl::Shaders
