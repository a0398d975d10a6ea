/*
 * Chooses, builds and keeps the programs that draw calls run with, all made from one vertex and
 * one fragment source. `use` works out from a call's units and settings which features it needs,
 * looks them up in `programs_`, and on a miss has `build` compile the fragment source with
 * matching defines. It then makes the program current and sets its uniforms, so it has to run
 * before the call's vertices are drawn. What the driver says against a shader or a program is
 * thrown as an `Error`.
 */
#include "engine/render/GlShaders.h"

#include <algorithm>
#include <array>
#include <bit>
#include <string>

#include <GLES2/gl2.h>
#include <fmt/core.h>

#include "engine/base/Error.h"

namespace pelor {
namespace {

static_assert(DrawCall::kMaxTextures == 4, "The shaders keep one flag per texture in a vec4");

// GLSL ES 1.00 has no integer attributes, so the texture unit arrives as a float and is turned
// back into an index for `stretch`.
constexpr const char* kVertexShader = R"(
uniform vec4 projection;
uniform vec2 stretch[4];
attribute vec2 position;
attribute vec2 texCoords;
attribute vec4 color;
attribute float unit;
varying vec2 vTexCoords;
varying lowp vec4 vColor;
varying float vUnit;

void main() {
  gl_Position = vec4(position * projection.xy + projection.zw, 0.0, 1.0);
  vTexCoords = texCoords * stretch[int(unit)];
  vColor = color;
  vUnit = unit;
}
)";

// `build` puts the defines in front of this text. `vUnit` is compared halfway between whole
// numbers, so a small interpolation error cannot pick the wrong sampler. The flags are 0 or 1 per
// unit: a straight texel of (1, 0.5, 0, 0.5) becomes (0.5, 0.25, 0, 0.5), while a unit with flag 0
// passes unchanged.
constexpr const char* kFragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D texture0, texture1, texture2, texture3;
uniform vec4 straight, coverage;
uniform float brightness;
varying vec2 vTexCoords;
varying lowp vec4 vColor;
varying float vUnit;

vec4 premultiplied(vec4 texel, float isStraight, float isCoverage) {
#if STRAIGHT_ALPHA
  texel.rgb *= mix(1.0, texel.a, isStraight);
#endif
#if COVERAGE
  // A texture of one channel gives black; its picture is white.
  texel.rgb = mix(texel.rgb, vec3(texel.a), isCoverage);
#endif
  return texel;
}

vec4 fetch() {
#if TEXTURES > 2
  if (vUnit > 2.5) return premultiplied(texture2D(texture3, vTexCoords), straight.w, coverage.w);
  if (vUnit > 1.5) return premultiplied(texture2D(texture2, vTexCoords), straight.z, coverage.z);
#endif
#if TEXTURES > 1
  if (vUnit > 0.5) return premultiplied(texture2D(texture1, vTexCoords), straight.y, coverage.y);
#endif
#if TEXTURES > 0
  return premultiplied(texture2D(texture0, vTexCoords), straight.x, coverage.x);
#else
  return vec4(1.0);
#endif
}

void main() {
  vec4 result = fetch() * vColor;
#if BRIGHTNESS
  // Additive quads carry no alpha; their light is left as it is.
  if (result.a > 0.0) result.rgb = clamp(result.rgb + brightness * result.a, 0.0, result.a);
#endif
  gl_FragColor = result;
}
)";

using InfoLog = std::array<char, 512>;

std::string onOneLine(const InfoLog& log) {
  std::string text = log.data();
  std::ranges::replace(text, '\n', ' ');
  return text;
}

void attachShader(GLuint program, GLenum kind, const std::string& source) {
  const GLuint shader = glCreateShader(kind);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  // Zeroed, so that it reads as an empty string even when the driver writes no log.
  InfoLog log{};
  glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
  glAttachShader(program, shader);
  // An attached shader is only marked for deletion here; GL keeps it for as long as it is attached
  // to the program.
  glDeleteShader(shader);
  if (!compiled) throw Error("The graphics driver cannot compile a shader: {}", onOneLine(log));
}

void link(GLuint program) {
  // Locations take effect at the next link, so they are bound before it. That gives every program
  // the same attribute numbers.
  glBindAttribLocation(program, GlShaders::kPosition, "position");
  glBindAttribLocation(program, GlShaders::kTexCoords, "texCoords");
  glBindAttribLocation(program, GlShaders::kColor, "color");
  glBindAttribLocation(program, GlShaders::kUnit, "unit");
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked) return;
  InfoLog log{};
  glGetProgramInfoLog(program, log.size(), nullptr, log.data());
  throw Error("The graphics driver cannot link a shader: {}", onOneLine(log));
}

}  // namespace

void GlShaders::use(const DrawCall& call, const RenderTarget& target, const Stretches& stretches) {
  const bool isPlain = call.unitCount == 1 && call.units[0].texture == kNoTexture;
  // Rounded up to a power of two, so that calls with three and four units share a program: the
  // counts are 0, 1, 2 and 4.
  Features features{.textureCount = isPlain ? 0 : std::bit_ceil(call.unitCount),
                    .brightness = call.settings.brightness != 0};
  std::array<float, DrawCall::kMaxTextures> straight{};
  std::array<float, DrawCall::kMaxTextures> coverage{};
  for (std::size_t unit = 0; unit < call.unitCount; ++unit) {
    if (call.units[unit].alphaMode == AlphaMode::Coverage) {
      coverage[unit] = 1;
      features.coverage = true;
    }
    // Without blending, a texture's colours are copied whatever its alpha.
    if (call.units[unit].alphaMode == AlphaMode::Straight &&
        call.settings.blendMode != BlendMode::None) {
      straight[unit] = 1;
      features.straightAlpha = true;
    }
  }

  auto found = programs_.find(features);
  // `build` runs before anything is inserted, so when it throws, no entry is left behind and the
  // next such call tries again.
  if (found == programs_.end()) found = programs_.emplace(features, build(features)).first;
  const Program& program = found->second;

  // A window's first row is its bottom one; a texture's first row is to be its top one.
  const float down = target.firstRowAtBottom() ? -1.0F : 1.0F;
  glUseProgram(program.id);
  // Maps pixels to the range -1 to 1. With a height of 600 and `down` at -1, y = 0 gives 1 and y =
  // 600 gives -1; with `down` at 1 the two swap.
  glUniform4f(program.projection, 2 / static_cast<float>(target.width),
              2 * down / static_cast<float>(target.height), -1, -down);
  glUniform4fv(program.straight, 1, straight.data());
  glUniform4fv(program.coverage, 1, coverage.data());
  glUniform1f(program.brightness, call.settings.brightness);
  glUniform2fv(program.stretch, DrawCall::kMaxTextures, stretches.data());
}

GlShaders::Program GlShaders::build(const Features& features) {
  const GLuint id = glCreateProgram();
  attachShader(id, GL_VERTEX_SHADER, kVertexShader);
  attachShader(id, GL_FRAGMENT_SHADER,
               fmt::format("#define TEXTURES {}\n#define STRAIGHT_ALPHA {:d}\n"
                           "#define COVERAGE {:d}\n#define BRIGHTNESS {:d}\n{}",
                           features.textureCount, features.straightAlpha, features.coverage,
                           features.brightness, kFragmentShader));
  link(id);

  // `glUniform1i` acts on the current program. The sampler numbers stay with the program, so `use`
  // does not set them again.
  glUseProgram(id);
  for (std::size_t unit = 0; unit < features.textureCount; ++unit) {
    glUniform1i(glGetUniformLocation(id, fmt::format("texture{}", unit).c_str()),
                static_cast<GLint>(unit));
  }
  // A uniform that the defines leave unused may have location -1, which `glUniform*` ignores, so
  // `use` can set them all without asking.
  return {id,
          glGetUniformLocation(id, "projection"),
          glGetUniformLocation(id, "straight"),
          glGetUniformLocation(id, "coverage"),
          glGetUniformLocation(id, "brightness"),
          glGetUniformLocation(id, "stretch")};
}

}  // namespace pelor
