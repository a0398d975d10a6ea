/*
 * Draws textured, tinted quads with plain GLES 2 calls. The constructor compiles the program,
 * uploads the texture, fills the index buffer and sets the blending once; a frame then only
 * clears, uploads its corners and issues one draw call. No GL names are kept in the object:
 * drawing relies on the bindings left in the context, so the context of construction has to be
 * current again, with those bindings unchanged, for each frame.
 */
#include "bench/engine/display/BareGl.h"

#include <cstddef>
#include <vector>

#include <GLES2/gl2.h>

namespace pelor::bench {
namespace {

constexpr const char* kVertexShader = R"(
attribute vec4 corner;
attribute vec4 color;
varying vec2 uv;
varying lowp vec4 tint;
void main() { gl_Position = vec4(corner.xy, 0.0, 1.0); uv = corner.zw; tint = color; })";

constexpr const char* kFragmentShader = R"(
precision highp float;
uniform sampler2D atlas;
varying vec2 uv;
varying lowp vec4 tint;
void main() { gl_FragColor = texture2D(atlas, uv) * tint; })";

void useProgram() {
  const GLuint program = glCreateProgram();
  for (const GLenum kind : {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER}) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, kind == GL_VERTEX_SHADER ? &kVertexShader : &kFragmentShader,
                   nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
  }
  // Locations take effect only at linking, so they are bound before it. The numbers 0 and 1 are
  // the ones bindBuffers() uses for its attribute pointers.
  glBindAttribLocation(program, 0, "corner");
  glBindAttribLocation(program, 1, "color");
  glLinkProgram(program);
  glUseProgram(program);
}

void bindTexture(const Bitmap& bitmap) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  // The default filter reads mipmaps, and as only level 0 is uploaded the texture would count as
  // incomplete and sample as black.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, bitmap.width(), bitmap.height(), 0, GL_RGBA,
               GL_UNSIGNED_BYTE, bitmap.bytes().data());
}

void bindBuffers(std::size_t quadCount) {
  std::vector<GLushort> indices;
  for (std::size_t quad = 0; quad < quadCount; ++quad) {
    // Two triangles share the edge between corners 1 and 2, so the corners run left to right, then
    // top to bottom. Quad 1 gives 4, 5, 6, 5, 7, 6. Indices have 16 bits, which reaches as far as
    // 16,384 quads.
    for (const int corner : {0, 1, 2, 1, 3, 2}) {
      indices.push_back(static_cast<GLushort>(quad * 4 + corner));
    }
  }
  std::array<GLuint, 2> buffers{};
  glGenBuffers(buffers.size(), buffers.data());
  glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(),
               GL_STATIC_DRAW);

  using Corner = BareGl::Corner;
  // The pointers refer to the buffer bound to GL_ARRAY_BUFFER at this moment, so it is bound
  // first, though still empty. The four floats are x, y, u and v in one attribute; the colour
  // bytes are scaled from 0..255 to 0..1.
  glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(Corner), nullptr);
  glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Corner),
                        reinterpret_cast<const void*>(offsetof(Corner, color)));
  glEnableVertexAttribArray(0);
  glEnableVertexAttribArray(1);
}

}  // namespace

BareGl::BareGl(const Bitmap& texture, std::size_t quadCount) {
  useProgram();
  bindTexture(texture);
  bindBuffers(quadCount);
  glDisable(GL_DITHER);
  glEnable(GL_BLEND);
  // Blending for premultiplied colours: the source is added as it is, and only what lies beneath
  // is scaled by the remaining alpha.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glClearColor(0, 0, 0, 1);
}

void BareGl::drawFrame(std::span<const Quad> quads) {
  glClear(GL_COLOR_BUFFER_BIT);
  // Giving the buffer new storage each frame lets the driver go on without waiting for the
  // previous frame's data. There may be no more quads than the constructor's `quadCount`, since
  // the index buffer ends there.
  glBufferData(GL_ARRAY_BUFFER, quads.size_bytes(), quads.data(), GL_STREAM_DRAW);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads.size() * 6), GL_UNSIGNED_SHORT, nullptr);
}

void finishDrawing() {
  glFinish();
}

}  // namespace pelor::bench
