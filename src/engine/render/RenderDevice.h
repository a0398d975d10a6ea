#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/base/Object.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Color.h"

namespace pelor {

struct TextureData;

/// Names a texture within one device.
using TextureHandle = std::uint32_t;
inline constexpr TextureHandle kNoTexture = 0;

/// A rectangle of whole pixels, measured from the top left corner of a target.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  int right() const { return x + width; }
  int bottom() const { return y + height; }
  bool isEmpty() const { return width <= 0 || height <= 0; }
  std::int64_t area() const { return isEmpty() ? 0 : std::int64_t{width} * height; }
  /// All zeros when they do not overlap.
  PixelRect intersection(const PixelRect& other) const;
  /// The smallest rectangle around both; an empty one adds nothing.
  PixelRect united(const PixelRect& other) const;

  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

/// A corner of a quad, ready to be drawn.
struct Vertex {
  float x, y;  ///< In pixels of the target.
  float u, v;
  Rgba color;  ///< Premultiplied.
  float unit;  ///< Which of the draw call's textures it shows.
};

/// What is drawn into: the window, or a texture from `createTarget`.
struct RenderTarget {
  TextureHandle texture = kNoTexture;
  int width = 0;
  int height = 0;
  /// For a texture: its first row is the bottom one of the picture, as a window's is, so that the
  /// quads meet its pixels exactly as they meet a window's.
  bool isUpsideDown = false;

  bool firstRowAtBottom() const { return texture == kNoTexture || isUpsideDown; }
};

/// What all quads of one draw call have in common, apart from the textures.
struct DrawSettings {
  BlendMode blendMode = BlendMode::Normal;
  float brightness = 0;
  PixelRect clip;

  friend bool operator==(const DrawSettings&, const DrawSettings&) = default;
};

/// A run of quads that is drawn at once.
struct DrawCall {
  static constexpr std::size_t kMaxTextures = 4;
  static constexpr std::size_t kMaxQuads = 16384;

  struct Unit {
    TextureHandle texture = kNoTexture;  ///< Without a texture, the quads show their colour alone.
    AlphaMode alphaMode = AlphaMode::Premultiplied;
  };

  DrawSettings settings;
  std::array<Unit, kMaxTextures> units{};
  std::size_t unitCount = 0;
  std::size_t firstQuad = 0;
  std::size_t quadCount = 0;
};

/// All that the engine asks of a graphics API. A device stands for one GPU context, and whatever it
/// made goes away with that context. After a context is lost, make a new device.
class RenderDevice : public Object {
 public:
  /// Both throw when the GPU cannot hold a texture of that size. A texture that `isFixed` is never
  /// updated and never set to repeat, so the device may keep only the part of it that holds more
  /// than zero bytes; it samples the same.
  virtual TextureHandle createTexture(const TextureData& data, bool isFixed) = 0;
  virtual TextureHandle createTarget(int width, int height) = 0;
  /// A target of the window's size that `copyToWindow` copies, drawn into `isUpsideDown`: where
  /// `copiesToWindow`, it is laid out in memory as the window is, its top row first, and rounds
  /// and covers each pixel as the window does; its first row is then the top one to sample.
  virtual TextureHandle createCopiedTarget(int width, int height) {
    return createTarget(width, height);
  }

  /// Sends some rows of the uncompressed `data` that the texture was made from again.
  virtual void updateTexture(TextureHandle texture, const TextureData& data, int firstRow,
                             int rowCount) = 0;
  virtual void setSampling(TextureHandle texture, bool smoothing, bool repeat) = 0;
  /// May be called at any time, also while the context is not current.
  virtual void destroyTexture(TextureHandle texture) = 0;
  /// What the texture takes as it was made, at its size and in its format: what the device adds
  /// to `TextureTally`. 0 for one it does not count.
  virtual std::size_t textureBytes(TextureHandle /*texture*/) const { return 0; }

  /// Clears the part `cleared` of `target`, and takes the vertices, four a quad, that the following
  /// draw calls refer to. The rest of the target keeps what it holds.
  virtual void beginPass(const RenderTarget& target, Rgba background,
                         std::span<const Vertex> vertices, const PixelRect& cleared) = 0;
  virtual void draw(const DrawCall& call) = 0;

  /// Whether `copyToWindow` can be called: a copy of whole pixels, which a software renderer makes
  /// as a copy of memory, at a small part of the cost of a quad over them.
  virtual bool copiesToWindow() const { return false; }
  /// Copies the parts `areas` of `texture`, made by `createCopiedTarget`, onto the same places of
  /// the window, which the pass draws into. Called after `beginPass` and before the pass's first
  /// draw call: a software renderer finishes what is drawn into a target before it copies into it.
  /// Answers whether it copied; where it did not, the caller draws those parts itself.
  virtual bool copyToWindow(TextureHandle /*texture*/, std::span<const PixelRect> /*areas*/) {
    return false;
  }

  /// What the window shows now, fully opaque. Slow: meant for screenshots and tests.
  virtual Bitmap readWindow(int width, int height) = 0;
};

}  // namespace pelor
