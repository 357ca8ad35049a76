/*
 * Builds a shader program for one combination of features. Both GLSL bodies are shared by all
 * combinations: `Link` turns the feature bits into a header of defines, compiles the bodies under
 * it, and throws with the driver's log if linking fails. The constructor then looks up the
 * uniforms, so that drawing code can set them by their stored locations. Colour leaves the vertex
 * shader multiplied by its alpha, and `opacity` scales the alpha alone.
 */
#include <fmt/core.h>

#include <array>
#include <stdexcept>

#include "engine/render/Gpu.h"

namespace Yoln::Engine {
namespace {

/// In the order of `Program::Feature`.
constexpr std::array kFeatureNames{"TEXTURED", "NOISE", "GRAY", "BLUR", "WORLD", "LIT", "SKINNED"};

// Light and fog are worked out here, so that a pixel costs next to nothing even on a software rasteriser.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec3 aNormal;
layout(location = 4) in vec4 aJoints;
layout(location = 5) in vec4 aWeights;
uniform mat4 transform, model;
uniform vec4 tint, mainPlace, noisePlace;
uniform float opacity;
uniform vec3 eye, fogColor, toLight, keyColor, fillColor;
uniform vec2 fogRange;  // start, and one over the length
#if SKINNED
uniform mat4 joints[MOST_JOINTS];
#endif
out vec4 color;
#if TEXTURED
out vec2 uv;
#endif
#if NOISE
out vec2 noiseUv;
#endif
#if WORLD && TEXTURED
out vec3 haze;
#endif

void main() {
    vec4 position = vec4(aPosition, 1.0);
    vec4 shade = aColor * tint;
    color = vec4(shade.rgb, opacity) * shade.a;
#if WORLD
#if SKINNED
    mat4 toWorld = joints[int(aJoints.x)] * aWeights.x + joints[int(aJoints.y)] * aWeights.y +
                   joints[int(aJoints.z)] * aWeights.z + joints[int(aJoints.w)] * aWeights.w;
#else
    mat4 toWorld = model;
#endif
    position = toWorld * position;
#if LIT
    vec3 normal = normalize(mat3(toWorld) * aNormal);
    color.rgb *= mix(fillColor, keyColor, smoothstep(-0.25, 0.9, dot(normal, toLight))) * (0.95 + 0.05 * normal.y);
#endif
    float fog = clamp((distance(position.xyz, eye) - fogRange.x) * fogRange.y, 0.0, 1.0);
    color.rgb *= 1.0 - fog;
#if TEXTURED
    haze = fogColor * fog * color.a;
#else
    color.rgb += fogColor * fog * color.a;
#endif
#endif
#if TEXTURED
    uv = aUv * mainPlace.xy + mainPlace.zw;
#endif
#if NOISE
    noiseUv = aUv * noisePlace.xy + noisePlace.zw;
#endif
    gl_Position = transform * position;
}
)";

// The inputs stand under the same conditions as the vertex shader's outputs, so both must change
// together. BLUR reads `uv` and so needs TEXTURED as well. Its weights add up to 1 (0.18 + 2 *
// 0.41), which keeps the brightness. Haze comes apart from `color` because fog must be scaled by
// the texel's alpha and not tinted by its colour.
constexpr const char* kFragmentShader = R"(
precision highp float;
uniform sampler2D mainTexture, noiseTexture;
uniform vec2 offsets;
in vec4 color;
#if TEXTURED
in vec2 uv;
#endif
#if NOISE
in vec2 noiseUv;
#endif
#if WORLD && TEXTURED
in vec3 haze;
#endif
out vec4 result;

void main() {
    result = color;
#if BLUR
    const float weights[5] = float[](0.18, 0.16, 0.125, 0.08, 0.045);
    vec4 sum = vec4(0.0);
    for (int i = -4; i <= 4; ++i) sum += texture(mainTexture, uv + offsets * float(i)) * weights[abs(i)];
    result *= sum;
#elif TEXTURED
    // The bias keeps to the sharper mipmap a little longer.
    vec4 texel = texture(mainTexture, uv, -0.3);
    result *= texel;
#if WORLD
    result.rgb += haze * texel.a;
#endif
#endif
#if NOISE
    result *= texture(noiseTexture, noiseUv);
#endif
#if GRAY
    result.rgb = vec3(dot(result.rgb, vec3(0.299, 0.587, 0.114)));
#endif
}
)";

// Compile errors are not looked at here: a shader that failed to compile makes the link fail, and
// `Link` checks that.
void Attach(GLuint program, GLenum stage, const std::string& header, const char* body) {
    const GLuint shader = glCreateShader(stage);
    // The header goes first because `#version` has to precede all other code.
    const std::array sources{header.c_str(), body};
    glShaderSource(shader, sources.size(), sources.data(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader; it lives on until the program it is attached to is deleted.
    glDeleteShader(shader);
}

GLuint Link(unsigned features) {
    // The joint array in the shader takes its length from the model's own limit, so the two cannot
    // drift apart.
    std::string header = fmt::format("#version 300 es\n#define MOST_JOINTS {}\n", Model::kMostJoints);
    for (std::size_t bit = 0; bit < kFeatureNames.size(); ++bit) {
        // Every name is defined, as 0 or 1, because GLSL ES does not allow an undefined name in
        // `#if`. Features 17, binary 10001, switch on TEXTURED (bit 0) and WORLD (bit 4) and set
        // the others to 0.
        header += fmt::format("#define {} {}\n", kFeatureNames[bit], features >> bit & 1);
    }
    const GLuint program = glCreateProgram();
    Attach(program, GL_VERTEX_SHADER, header, kVertexShader);
    Attach(program, GL_FRAGMENT_SHADER, header, kFragmentShader);
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return program;
    std::array<char, 1024> reason{};
    // Read before the program is deleted, since the log goes with it. A longer log is cut to fit
    // the array.
    glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
    glDeleteProgram(program);
    throw std::runtime_error(fmt::format("cannot build shader {:#x}: {}", features, reason.data()));
}

}  // namespace

Program::Program(unsigned features) : name(Link(features)) {
    // A uniform that this combination does not use gives -1, which OpenGL ignores when it is set,
    // so callers need not ask which features are on.
    const auto find = [this](const char* uniform) { return glGetUniformLocation(name, uniform); };
    transform = find("transform");
    tint = find("tint");
    opacity = find("opacity");
    mainPlace = find("mainPlace");
    noisePlace = find("noisePlace");
    offsets = find("offsets");
    model = find("model");
    joints = find("joints");
    eye = find("eye");
    fogRange = find("fogRange");
    fogColor = find("fogColor");
    toLight = find("toLight");
    keyColor = find("keyColor");
    fillColor = find("fillColor");
    // `glUniform1i` writes to the program in use, hence the order. The value stays with the
    // program: noise is read from unit 1, while `mainTexture` keeps the default, unit 0.
    glUseProgram(name);
    glUniform1i(find("noiseTexture"), 1);
}

}  // namespace Yoln::Engine
