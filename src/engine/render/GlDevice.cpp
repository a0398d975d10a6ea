#include "engine/render/GlDevice.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstddef>
#include <string_view>
#include <system_error>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include "engine/base/Error.h"
#include "engine/render/GlShaders.h"
#include "engine/render/TextureData.h"
#include "engine/render/TextureTally.h"

namespace pelor {
namespace {

constexpr std::size_t kCorners = 4;
constexpr std::array<GLushort, 6> kQuadTriangles{0, 1, 2, 1, 3, 2};

// OpenGL ES 3.0's and 3.1's, which are called only on a context of 3.1 or later.
extern "C" GL_APICALL void GL_APIENTRY glBlitFramebuffer(GLint, GLint, GLint, GLint, GLint, GLint,
                                                         GLint, GLint, GLbitfield, GLenum);
extern "C" GL_APICALL void GL_APIENTRY glFramebufferParameteri(GLenum, GLenum, GLint);
constexpr GLenum kReadFramebuffer = 0x8CA8;

bool hasExtension(std::string_view name) {
  const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
  return extensions && std::string_view(extensions).find(name) != std::string_view::npos;
}

/// The version of OpenGL ES that the context offers, which may be above the 2.0 asked for, as
/// ten times the major version and the minor one: 31 for 3.1.
int version() {
  constexpr std::string_view kPrefix = "OpenGL ES ";
  const auto* text = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  const std::string_view version = text ? text : "";
  if (!version.starts_with(kPrefix)) return 0;
  const char* const end = version.data() + version.size();
  int major = 0;
  int minor = 0;
  const auto [dot, failed] = std::from_chars(version.data() + kPrefix.size(), end, major);
  if (failed == std::errc{} && dot != end && *dot == '.') std::from_chars(dot + 1, end, minor);
  return major * 10 + minor;
}

template <typename T>
void fillBuffer(GLenum kind, std::span<const T> items, GLenum usage) {
  glBufferData(kind, static_cast<GLsizeiptr>(items.size_bytes()), items.data(), usage);
}

void createQuadBuffers() {
  std::vector<GLushort> indices;
  indices.reserve(DrawCall::kMaxQuads * kQuadTriangles.size());
  for (std::size_t quad = 0; quad < DrawCall::kMaxQuads; ++quad) {
    for (const GLushort corner : kQuadTriangles) {
      indices.push_back(static_cast<GLushort>(quad * kCorners + corner));
    }
  }
  std::array<GLuint, 2> buffers{};
  glGenBuffers(buffers.size(), buffers.data());
  glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
  fillBuffer<GLushort>(GL_ELEMENT_ARRAY_BUFFER, indices, GL_STATIC_DRAW);
}

void pointAttributesAt(std::size_t firstQuad) {
  const auto point = [&](GLuint attribute, GLint size, GLenum type, std::size_t member) {
    const std::size_t offset = firstQuad * kCorners * sizeof(Vertex) + member;
    glVertexAttribPointer(attribute, size, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset));
    glEnableVertexAttribArray(attribute);
  };
  point(GlShaders::kPosition, 2, GL_FLOAT, offsetof(Vertex, x));
  point(GlShaders::kTexCoords, 2, GL_FLOAT, offsetof(Vertex, u));
  point(GlShaders::kColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
  point(GlShaders::kUnit, 1, GL_FLOAT, offsetof(Vertex, unit));
}

/// The shaders always put out premultiplied colours.
void applyBlendMode(BlendMode mode) {
  if (mode == BlendMode::None) return glDisable(GL_BLEND);
  glEnable(GL_BLEND);
  const GLenum source = mode == BlendMode::Multiply ? GL_DST_COLOR : GL_ONE;
  glBlendFunc(source, mode == BlendMode::Screen ? GL_ONE_MINUS_SRC_COLOR : GL_ONE_MINUS_SRC_ALPHA);
}

void applyClip(const PixelRect& clip, const RenderTarget& target) {
  if (clip == PixelRect{0, 0, target.width, target.height}) return glDisable(GL_SCISSOR_TEST);
  const bool bottomUp = target.firstRowAtBottom();
  glEnable(GL_SCISSOR_TEST);
  glScissor(clip.x, bottomUp ? target.height - clip.y - clip.height : clip.y, clip.width,
            clip.height);
}

std::vector<GLushort> packFourBits(std::span<const std::uint8_t> bytes) {
  std::vector<GLushort> pixels(bytes.size() / Bitmap::kBytesPerPixel);
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    GLushort& pixel = pixels[at / Bitmap::kBytesPerPixel];
    pixel = static_cast<GLushort>(pixel << 4 | bytes[at] >> 4);
  }
  return pixels;
}

void allocatePixels(int width, int height, GLenum type, const void* pixels,
                    GLenum format = GL_RGBA) {
  glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), width, height, 0, format, type,
               pixels);
}

class GlDevice final : public RenderDevice {
 public:
  explicit GlDevice(const GlDeviceOptions& options) {
    if (!glGetString(GL_VERSION)) throw Error("There is no usable OpenGL ES 2.0 context");
    readsDxt_ = options.useCompressedTextures && hasExtension("GL_EXT_texture_compression_s3tc");
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTextureSize_);
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &windowFramebuffer_);
    glGenFramebuffers(1, &textureFramebuffer_);
    copiesToWindow_ = version() >= 31 && hasExtension("GL_EXT_texture_format_BGRA8888") &&
                      hasExtension("GL_MESA_framebuffer_flip_y") && makeCopiedFramebuffer();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glDisable(GL_DITHER);
    createQuadBuffers();
    white_ = createTexture(TextureData::from(Bitmap(1, 1, Rgba::from(kWhite))), false);
    // A driver that cannot run the shaders is found out now, not in the first frame.
    shaders_.use({.settings = {}, .unitCount = 1}, {kNoTexture, 1, 1}, GlShaders::kUnstretched);
  }

  ~GlDevice() override {
    // The context takes its textures along.
    for (const auto& [texture, bytes] : bytes_) TextureTally::deleted(bytes);
  }

  TextureHandle createTexture(const TextureData& data, bool isFixed) override {
    if (isFixed && data.format == PixelFormat::Rgba8) return createWithoutMargin(data);
    if (isFixed && readsDxt_ && data.isCompressed() && data.width % kDxtBlock == 0 &&
        data.height % kDxtBlock == 0) {
      const auto [width, height] = data.sizeWithoutMargin();
      if (width != data.width || height != data.height) {
        return createCompressedWithoutMargin(data, width, height);
      }
    }
    const std::size_t pixels = static_cast<std::size_t>(data.width) * data.height;
    if (data.format == PixelFormat::Rgba8) {
      const TextureHandle texture =
          newTexture(data.width, data.height, pixels * Bitmap::kBytesPerPixel);
      allocatePixels(data.width, data.height, GL_UNSIGNED_BYTE, data.bytes.data());
      return counted(texture, pixels * Bitmap::kBytesPerPixel);
    }
    if (data.format == PixelFormat::Alpha8) {
      const TextureHandle texture = newTexture(data.width, data.height, pixels);
      allocatePixels(data.width, data.height, GL_UNSIGNED_BYTE, data.bytes.data(), GL_ALPHA);
      return counted(texture, pixels);
    }
    if (data.format == PixelFormat::Rgba4) {
      const TextureHandle texture = newTexture(data.width, data.height, pixels * sizeof(GLushort));
      allocatePixels(data.width, data.height, GL_UNSIGNED_SHORT_4_4_4_4,
                     packFourBits(data.bytes).data());
      return counted(texture, pixels * sizeof(GLushort));
    }
    if (readsDxt_ && data.width % kDxtBlock == 0 && data.height % kDxtBlock == 0) {
      const TextureHandle texture = newTexture(data.width, data.height, data.bytes.size());
      uploadCompressed(data);
      return counted(texture, data.bytes.size());
    }
    const TextureHandle texture =
        newTexture(data.width, data.height, pixels * Bitmap::kBytesPerPixel);
    allocatePixels(data.width, data.height, GL_UNSIGNED_BYTE, data.toBitmap().bytes().data());
    return counted(texture, pixels * Bitmap::kBytesPerPixel);
  }

  TextureHandle createTarget(int width, int height) override {
    const std::size_t bytes = static_cast<std::size_t>(width) * height * Bitmap::kBytesPerPixel;
    const TextureHandle texture = newTexture(width, height, bytes);
    allocatePixels(width, height, GL_UNSIGNED_BYTE, nullptr);
    return counted(texture, bytes);
  }

  // A software renderer copies rows of memory only between the same layouts of pixels, and a
  // window's are mostly blue, green, red and alpha.
  TextureHandle createCopiedTarget(int width, int height) override {
    if (!copiesToWindow_) return createTarget(width, height);
    const std::size_t bytes = static_cast<std::size_t>(width) * height * Bitmap::kBytesPerPixel;
    const TextureHandle texture = newTexture(width, height, bytes);
    allocatePixels(width, height, GL_UNSIGNED_BYTE, nullptr, GL_BGRA_EXT);
    copiedTargets_.insert(texture);
    return counted(texture, bytes);
  }

  void updateTexture(TextureHandle texture, const TextureData& data, int firstRow,
                     int rowCount) override {
    const std::size_t rowBytes = static_cast<std::size_t>(data.width) * data.bytesPerPixel();
    const auto rows = std::span(data.bytes)
                          .subspan(static_cast<std::size_t>(firstRow) * rowBytes,
                                   static_cast<std::size_t>(rowCount) * rowBytes);
    const auto send = [&](GLenum type, const void* pixels, GLenum format = GL_RGBA) {
      glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, data.width, rowCount, format, type, pixels);
    };
    if (stretches_.contains(texture)) throw Error("A texture without its margin cannot change");
    glBindTexture(GL_TEXTURE_2D, texture);
    if (data.format == PixelFormat::Alpha8) {
      send(GL_UNSIGNED_BYTE, rows.data(), GL_ALPHA);
    } else if (data.format == PixelFormat::Rgba4) {
      send(GL_UNSIGNED_SHORT_4_4_4_4, packFourBits(rows).data());
    } else {
      send(GL_UNSIGNED_BYTE, rows.data());
    }
  }

  void setSampling(TextureHandle texture, bool smoothing, bool repeat) override {
    if (repeat && stretches_.contains(texture)) {
      throw Error("A texture without its margin cannot repeat");
    }
    glBindTexture(GL_TEXTURE_2D, texture);
    const GLint filter = smoothing ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  }

  void destroyTexture(TextureHandle texture) override { unusedTextures_.push_back(texture); }

  std::size_t textureBytes(TextureHandle texture) const override {
    const auto found = bytes_.find(texture);
    return found == bytes_.end() ? 0 : found->second;
  }

  void beginPass(const RenderTarget& target, Rgba background, std::span<const Vertex> vertices,
                 const PixelRect& cleared) override {
    deleteUnusedTextures();
    bindTarget(target);
    fillBuffer(GL_ARRAY_BUFFER, vertices, GL_STREAM_DRAW);
    const PixelRect area = cleared.intersection({0, 0, target.width, target.height});
    if (area.isEmpty()) return;
    applyClip(area, target);
    const auto level = [](std::uint8_t channel) { return static_cast<float>(channel) / 255; };
    glClearColor(level(background.red), level(background.green), level(background.blue),
                 level(background.alpha));
    glClear(GL_COLOR_BUFFER_BIT);
  }

  void draw(const DrawCall& call) override {
    GlShaders::Stretches stretches = GlShaders::kUnstretched;
    for (std::size_t unit = 0; unit < call.unitCount; ++unit) {
      const auto found = stretches_.find(call.units[unit].texture);
      if (found == stretches_.end()) continue;
      stretches[unit * 2] = found->second.first;
      stretches[unit * 2 + 1] = found->second.second;
    }
    shaders_.use(call, target_, stretches);
    applyBlendMode(call.settings.blendMode);
    applyClip(call.settings.clip, target_);
    for (std::size_t unit = 0; unit < std::bit_ceil(call.unitCount); ++unit) {
      const TextureHandle texture = call.units[unit].texture;
      glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
      glBindTexture(GL_TEXTURE_2D, texture == kNoTexture ? white_ : texture);
    }
    pointAttributesAt(call.firstQuad);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(call.quadCount * kQuadTriangles.size()),
                   GL_UNSIGNED_SHORT, nullptr);
  }

  bool copiesToWindow() const override { return copiesToWindow_; }

  bool copyToWindow(TextureHandle texture, std::span<const PixelRect> areas) override {
    if (!copiesToWindow_ || target_.texture != kNoTexture || areas.empty() ||
        !copiedTargets_.contains(texture)) {
      return false;
    }
    glBindFramebuffer(kReadFramebuffer, copiedFramebuffer_);
    glFramebufferTexture2D(kReadFramebuffer, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    // A blit keeps to the scissor that the last call may have left, and a software renderer draws
    // a quad for one with a scissor.
    glDisable(GL_SCISSOR_TEST);
    const int height = target_.height;
    for (const PixelRect& part : areas) {
      const PixelRect area = part.intersection({0, 0, target_.width, height});
      if (area.isEmpty()) continue;
      // Both are upside down, so the rows keep their order, and lie in memory alike.
      const int bottom = height - area.bottom();
      const int top = height - area.y;
      glBlitFramebuffer(area.x, bottom, area.right(), top, area.x, bottom, area.right(), top,
                        GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glFramebufferTexture2D(kReadFramebuffer, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(windowFramebuffer_));
    return true;
  }

  Bitmap readWindow(int width, int height) override {
    bindTarget({kNoTexture, width, height});
    Bitmap picture(width, height);
    const auto bytes = picture.bytes();
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());

    const std::ptrdiff_t rowBytes = std::ptrdiff_t{width} * Bitmap::kBytesPerPixel;
    for (int row = 0; row < height / 2; ++row) {
      const auto upper = bytes.begin() + row * rowBytes;
      std::swap_ranges(upper, upper + rowBytes, bytes.end() - (row + 1) * rowBytes);
    }
    picture.makeOpaque();
    return picture;
  }

 private:
  static constexpr int kDxtBlock = 4;

  /// Makes the framebuffer of the targets that are copied to the window, turned over as the
  /// window's is: its rows lie in memory top first, so that a copy between the two is one of
  /// memory, and the driver draws into it exactly as into the window. A texture's own framebuffer
  /// lies the other way, and a driver breaks the ties of a horizontal edge there so that they fall
  /// alike in the coordinates of the API: drawn to lie in memory as the window's rows do, an edge
  /// on the centres of a row of pixels would cover the other row than on the window. Answers
  /// whether a texture of blue, green, red and alpha can be drawn into so, which the extension that
  /// has them leaves open.
  bool makeCopiedFramebuffer() {
    static_cast<void>(glGetError());
    glGenFramebuffers(1, &copiedFramebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, copiedFramebuffer_);
    glFramebufferParameteri(GL_FRAMEBUFFER, GL_FRAMEBUFFER_FLIP_Y_MESA, GL_TRUE);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    allocatePixels(1, 1, GL_UNSIGNED_BYTE, nullptr, GL_BGRA_EXT);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    const bool renders = glGetError() == GL_NO_ERROR &&
                         glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(windowFramebuffer_));
    glDeleteTextures(1, &texture);
    return renders;
  }

  /// The software renderer keeps every texture in this process, and atlas pages, whose sides are
  /// powers of two, are often a quarter empty. Coordinates are stretched to the part that is kept;
  /// the samples can differ from those of the whole page by rounding alone.
  TextureHandle createWithoutMargin(const TextureData& data) {
    const auto [width, height] = data.sizeWithoutMargin();
    const std::size_t bytes = static_cast<std::size_t>(width) * height * Bitmap::kBytesPerPixel;
    const TextureHandle texture = newTexture(width, height, bytes);
    if (width == data.width) {
      allocatePixels(width, height, GL_UNSIGNED_BYTE, data.bytes.data());
    } else {
      allocatePixels(width, height, GL_UNSIGNED_BYTE, nullptr);
      const std::size_t rowBytes = static_cast<std::size_t>(data.width) * Bitmap::kBytesPerPixel;
      for (int row = 0; row < height; ++row) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, row, width, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                        data.bytes.data() + static_cast<std::size_t>(row) * rowBytes);
      }
    }
    if (width != data.width || height != data.height) {
      stretches_[texture] = {static_cast<float>(data.width) / static_cast<float>(width),
                             static_cast<float>(data.height) / static_cast<float>(height)};
    }
    return counted(texture, bytes);
  }

  void uploadCompressed(const TextureData& data) {
    const GLenum format = data.format == PixelFormat::Dxt1 ? GL_COMPRESSED_RGB_S3TC_DXT1_EXT
                                                           : GL_COMPRESSED_RGBA_S3TC_DXT5_EXT;
    glCompressedTexImage2D(GL_TEXTURE_2D, 0, format, data.width, data.height, 0,
                           static_cast<GLsizei>(data.bytes.size()), data.bytes.data());
  }

  /// The same for compressed pixels, cut by whole blocks.
  TextureHandle createCompressedWithoutMargin(const TextureData& data, int width, int height) {
    const TextureData kept = data.withoutMargin(width, height);
    const TextureHandle texture = newTexture(width, height, kept.bytes.size());
    uploadCompressed(kept);
    stretches_[texture] = {static_cast<float>(data.width) / static_cast<float>(width),
                           static_cast<float>(data.height) / static_cast<float>(height)};
    return counted(texture, kept.bytes.size());
  }

  TextureHandle counted(TextureHandle texture, std::size_t bytes) {
    bytes_[texture] = bytes;
    TextureTally::made(bytes);
    return texture;
  }

  /// Leaves the texture, which will take `bytes`, bound. The textures given up since the last pass
  /// go first: the software renderer keeps their pixels in this process until then, and a scene
  /// that replaces another would otherwise hold both sets at once. Before them go those that the
  /// texture budget lets go of.
  TextureHandle newTexture(int width, int height, std::size_t bytes) {
    if (width > maxTextureSize_ || height > maxTextureSize_) {
      throw Error("A texture of {} x {} pixels exceeds the graphics driver's limit of {}", width,
                  height, maxTextureSize_);
    }
    TextureTally::makeRoom(bytes, [this] { deleteUnusedTextures(); });
    deleteUnusedTextures();
    GLuint texture = 0;
    glGenTextures(1, &texture);
    setSampling(texture, true, false);
    return texture;
  }

  void deleteUnusedTextures() {
    if (unusedTextures_.empty()) return;
    glDeleteTextures(static_cast<GLsizei>(unusedTextures_.size()), unusedTextures_.data());
    for (const GLuint texture : unusedTextures_) {
      stretches_.erase(texture);
      copiedTargets_.erase(texture);
      if (const auto found = bytes_.find(texture); found != bytes_.end()) {
        TextureTally::deleted(found->second);
        bytes_.erase(found);
      }
    }
    unusedTextures_.clear();
  }

  void bindTarget(const RenderTarget& target) {
    const GLuint framebuffer = target.texture == kNoTexture              ? 0
                               : copiedTargets_.contains(target.texture) ? copiedFramebuffer_
                                                                         : textureFramebuffer_;
    if (targetFramebuffer_ != 0 && targetFramebuffer_ != framebuffer) {
      // Attaching no texture lets the previous target be freed.
      glBindFramebuffer(GL_FRAMEBUFFER, targetFramebuffer_);
      glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    }
    if (framebuffer != 0) {
      glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
      glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.texture,
                             0);
    } else {
      glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(windowFramebuffer_));
    }
    glViewport(0, 0, target.width, target.height);
    target_ = target;
    targetFramebuffer_ = framebuffer;
  }

  GlShaders shaders_;
  bool readsDxt_ = false;
  bool copiesToWindow_ = false;
  GLint maxTextureSize_ = 0;
  GLint windowFramebuffer_ = 0;
  GLuint textureFramebuffer_ = 0;
  GLuint copiedFramebuffer_ = 0;
  /// The framebuffer that `target_` is attached to: 0 for the window.
  GLuint targetFramebuffer_ = 0;
  TextureHandle white_ = kNoTexture;
  RenderTarget target_;
  std::vector<GLuint> unusedTextures_;
  /// The targets from `createCopiedTarget`, drawn into through `copiedFramebuffer_`.
  std::unordered_set<TextureHandle> copiedTargets_;
  /// What each texture takes, as counted in `TextureTally`.
  std::unordered_map<TextureHandle, std::size_t> bytes_;
  /// How far the coordinates of each texture kept without its margin are stretched.
  std::unordered_map<TextureHandle, std::pair<float, float>> stretches_;
};

}  // namespace

Ref<RenderDevice> makeGlDevice(const GlDeviceOptions& options) {
  return make<GlDevice>(options);
}

}  // namespace pelor
