/*
 * Builds one shader program for each variant by putting defines before shared source text, then
 * feeds it the uniforms of each batch. The constructor settles what stays fixed, the attribute
 * slots and the masks' texture units; use() sends what changes. The vertex shader carries each
 * position into clip space and into every mask's own square, and the fragment shader multiplies
 * tint, picture and masks together.
 */
#include "engine/render/gl/GlProgram.hpp"

#include <algorithm>
#include <array>
#include <string>

#include <GLES2/gl2.h>
#include <fmt/format.h>

#include "engine/base/Error.hpp"
#include "engine/render/Texture.hpp"

namespace engine {
namespace {

/// OpenGL ES 2 promises eight varyings, and the colour and the texture take two.
constexpr std::size_t mostNestedMasks = 6;

// Goes into both shaders, so that their varyings agree, as linking demands.
constexpr const char* sharedShaderSource = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
varying vec4 tint;
varying vec2 uv;
#if MASKS > 0
varying vec2 maskUv[MASKS];
#endif
)";

// The tint is premultiplied here, as the blend factors expect: (1, 0.5, 0) at alpha 0.5 becomes
// (0.5, 0.25, 0, 0.5).
constexpr const char* vertexShaderSource = R"(
precision highp float;
attribute vec2 position;
attribute vec2 textureCoordinate;
attribute vec4 color;
uniform mat3 toClipSpace;
#if MASKS > 0
uniform mat3 toMask[MASKS];
#endif

void main() {
    gl_Position = vec4((toClipSpace * vec3(position, 1.0)).xy, 0.0, 1.0);
    tint = vec4(color.rgb * color.a, color.a);
    uv = textureCoordinate;
#if MASKS > 0
    for (int i = 0; i < MASKS; ++i) maskUv[i] = (toMask[i] * vec3(position, 1.0)).xy;
#endif
}
)";

// Tiling is done here because the card can repeat neither a frame of a sheet nor a picture of an odd size.
constexpr const char* fragmentShaderSource = R"(
uniform sampler2D picture;
uniform vec4 region;
uniform vec4 limits;
uniform vec2 repeats;
uniform vec2 mirrors;
#if MASKS > 0
uniform sampler2D mask[MASKS];
#endif

void main() {
    vec4 result = tint;
#if TILED
    vec2 inTile = mix(mix(uv, fract(uv), repeats), 1.0 - abs(mod(uv, 2.0) - 1.0), mirrors);
    result *= texture2D(picture, clamp(region.xy + inTile * region.zw, limits.xy, limits.zw));
#elif TEXTURED
    result *= texture2D(picture, uv);
#endif
#if MASKS > 0
    for (int i = 0; i < MASKS; ++i) {
        vec2 inside = step(abs(maskUv[i] - 0.5), vec2(0.5));
        result *= dot(texture2D(mask[i], maskUv[i]).rgb, vec3(1.0 / 3.0)) * inside.x * inside.y;
    }
#endif
    gl_FragColor = result;
}
)";

// Compile errors are not looked at here: a shader that failed makes linking fail, which the
// constructor reports. Deleting an attached shader only marks it, and it goes with the program.
void attachShader(GLuint program, GLenum type, const std::string& defines, const char* body) {
    const GLuint shader = glCreateShader(type);
    const std::array sources{defines.c_str(), sharedShaderSource, body};
    glShaderSource(shader, sources.size(), sources.data(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

void setVector(GLint location, double x, double y, double z, double w) {
    glUniform4f(location, static_cast<float>(x), static_cast<float>(y), static_cast<float>(z), static_cast<float>(w));
}

}  // namespace

GlProgram::Variant GlProgram::Variant::of(const DrawBatch& batch) {
    // Without a texture, tiling is not considered. Masks beyond the limit are not sampled, though
    // their bounds still narrow the scissor box in GlBackend::clipTo().
    const Sampling sampling = !batch.texture ? Sampling::none : batch.tiling ? Sampling::tiled : Sampling::plain;
    return {sampling, std::min(batch.masks.size(), mostNestedMasks)};
}

GlProgram::GlProgram(Variant variant) : program_(glCreateProgram()), variant_(variant) {
    // Tiled sets TEXTURED as well, so the shader has to test TILED first. Tiled with two masks
    // gives 1, 1 and 2.
    const std::string defines =
        fmt::format("#define TEXTURED {:d}\n#define TILED {:d}\n#define MASKS {}\n", variant.sampling != Sampling::none,
                    variant.sampling == Sampling::tiled, variant.masks);
    attachShader(program_, GL_VERTEX_SHADER, defines, vertexShaderSource);
    attachShader(program_, GL_FRAGMENT_SHADER, defines, fragmentShaderSource);
    // Slots take effect at linking, so they are bound before it. Every program shares them, which
    // lets the backend enable the arrays just once.
    glBindAttribLocation(program_, position, "position");
    glBindAttribLocation(program_, textureCoordinate, "textureCoordinate");
    glBindAttribLocation(program_, color, "color");
    glLinkProgram(program_);

    GLint linked = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &linked);
    std::array<char, 256> log{};
    glGetProgramInfoLog(program_, log.size(), nullptr, log.data());
    expect(linked == GL_TRUE, "OpenGL ES rejects the shader: {}", log.data());

    // glUniform writes to the program in use. The picture's sampler needs no setting, as uniforms
    // start at 0 and its unit is 0.
    glUseProgram(program_);
    for (std::size_t i = 0; i < variant.masks; ++i) {
        glUniform1i(uniform(fmt::format("mask[{}]", i).c_str()), static_cast<GLint>(i + 1));
    }
}

GlProgram::~GlProgram() { glDeleteProgram(program_); }

// The batch must be of the variant the program was built for, because its tiling and masks are
// read without a check.
void GlProgram::use(const DrawBatch& batch, const Transform& toClipSpace) const {
    glUseProgram(program_);
    setMatrix("toClipSpace", toClipSpace);
    if (variant_.sampling == Sampling::tiled) setTiling(*batch.tiling, batch.texture->size());
    for (std::size_t i = 0; i < variant_.masks; ++i) {
        // The placement takes the unit square to where the mask lies, so its inverse takes a
        // position to the mask's 0 to 1, outside which the shader gives nothing.
        setMatrix(fmt::format("toMask[{}]", i).c_str(), batch.masks[i].placement.inverse());
    }
}

void GlProgram::setMatrix(const char* name, const Transform& transform) const {
    const auto& [a, b, c, d, tx, ty] = transform;
    std::array<float, 9> columns{};
    // OpenGL reads the matrix column by column, so the translation comes last; ES 2 does not
    // transpose on request.
    std::ranges::transform(std::array{a, b, 0.0, c, d, 0.0, tx, ty, 1.0}, columns.begin(),
                           [](double value) { return static_cast<float>(value); });
    glUniformMatrix3fv(uniform(name), 1, GL_FALSE, columns.data());
}

void GlProgram::setTiling(const Tiling& tiling, PixelSize textureSize) const {
    const Bounds& region = tiling.region;
    setVector(uniform("region"), region.xMin, region.yMin, region.width(), region.height());
    // Half a texel in from the edge, the filter reaches nothing of the frames next door.
    const Point inset{0.5 / textureSize.width, 0.5 / textureSize.height};
    // For a region from 0 to 0.25 in a texture 256 wide, the limits are about 0.00195 and 0.24805.
    setVector(uniform("limits"), region.xMin + inset.x, region.yMin + inset.y, region.xMax - inset.x,
              region.yMax - inset.y);
    // Writes 1 for each axis that wraps this way. At 1.25 repeating samples 0.25 and mirroring
    // 0.75; an axis with neither keeps 1.25 and is clamped to the limits.
    const auto select = [&](const char* name, TextureWrap wrap) {
        glUniform2f(uniform(name), tiling.wrap.x == wrap ? 1.F : 0.F, tiling.wrap.y == wrap ? 1.F : 0.F);
    };
    select("repeats", TextureWrap::repeat);
    select("mirrors", TextureWrap::mirroredRepeat);
}

// Gives -1 for a name the linked program does not use, which glUniform calls silently ignore.
int GlProgram::uniform(const char* name) const { return glGetUniformLocation(program_, name); }

}  // namespace engine
