/*
 * Serialises an animation pack front to back into one byte buffer: header, metadata, textures,
 * sprites, named images, animations. Most fields carry no tag, so the order of the writes is the
 * format, and a reader must make the same choices from the version, the number of textures and the
 * flag bytes. Integers pass a range check on their way into fixed-width fields, or use an
 * extensible encoding where they may grow.
 */
#include "tools/content/formats/FleWriter.h"

#include <utility>

#include "engine/base/ByteWriter.h"
#include "engine/base/Error.h"

namespace pelor::content::fle {
namespace {

enum Tag : uint8_t {
  kEndTag = 0,
  kDamageFrameTag = 1,
  kCastPointTag = 2,
  kDamagePointTag = 4,
  kChestPointTag = 5,
  kTopPointTag = 6,
  kScaleTag = 7,
};

// These bits are combined in one byte that tells which optional fields an operation has.
enum ElementFlag { kHasMatrix = 1, kHasAlpha = 2, kHasBlend = 4, kHasGrid = 8, kHasSwap = 16 };

// Stands where the start of the next keyframe would be, since keyframes are written without a
// count.
constexpr uint16_t kEndOfKeyframes = 0xFFFF;
constexpr uint8_t kExtension = 0xFF;
constexpr size_t kExtensionValue = 254;
constexpr uint8_t kFirstVersionWithClipMetadata = 3;
constexpr uint8_t kFirstVersionWithOpaqueParts = 4;

// Throws instead of truncating. std::in_range compares by value across signedness, so -1 is
// refused for an unsigned field.
template <typename Field, typename Value>
Field fitted(Value value) {
  if (!std::in_range<Field>(value)) throw Error("{} does not fit its field in the pack", value);
  return static_cast<Field>(value);
}

// Good for one pack, because the buffer is handed over at the end of the write.
class Writer {
 public:
  Bytes write(const Pack& pack) {
    out_.writeText("fle");
    out_.writeU8(pack.version);
    metadata(pack.metadata);
    out_.writeU8(fitted<uint8_t>(pack.textures.size()));
    for (const Bytes& texture : pack.textures) {
      out_.writeU32(fitted<uint32_t>(texture.size()));
      out_.writeBytes(texture);
    }
    sprites(pack);
    // Plain images and scale-9 images form two lists, in this order; each pass over the same
    // records picks one kind.
    namedImages(pack.images, false);
    namedImages(pack.images, true);
    word(pack.animations.size());
    out_.writeU32(0);  // Readers skip this field.
    for (const Animation& each : pack.animations) animation(each, pack.version);
    // At the end, where readers of the earlier versions stop.
    if (pack.version >= kFirstVersionWithOpaqueParts) {
      for (const Sprite& sprite : pack.sprites) {
        const Region& opaque = sprite.opaque;
        // No count is written: the entries match the sprites listed earlier, in the same order.
        for (const int value : {opaque.x, opaque.y, opaque.width, opaque.height}) word(value);
      }
    }
    return out_.take();
  }

 private:
  void metadata(const Metadata& metadata) {
    // Each damage frame repeats the tag, while the points and the scale appear at most once and
    // leave no trace when unset.
    for (const int frame : metadata.damageFrames) {
      out_.writeU8(kDamageFrameTag);
      word(frame);
    }
    taggedPoint(kCastPointTag, metadata.castPoint);
    taggedPoint(kDamagePointTag, metadata.damagePoint);
    taggedPoint(kChestPointTag, metadata.chestPoint);
    taggedPoint(kTopPointTag, metadata.topPoint);
    if (metadata.scale) {
      out_.writeU8(kScaleTag);
      floats({*metadata.scale});
    }
    // Needed even when nothing is set, as the tags have no count; empty metadata is this single
    // byte.
    out_.writeU8(kEndTag);
  }

  void taggedPoint(Tag tag, const std::optional<Point>& point) {
    if (!point) return;
    out_.writeU8(tag);
    floats({point->x, point->y});
  }

  void sprites(const Pack& pack) {
    word(pack.sprites.size());
    for (const Sprite& sprite : pack.sprites) {
      // The byte is left out when there is only one texture. Numbers start at 1 in the file, so
      // texture 0 is written as 1.
      if (pack.textures.size() > 1) out_.writeU8(fitted<uint8_t>(sprite.texture + 1));
      const Region& region = sprite.region;
      for (const int value : {region.x, region.y, region.width, region.height}) word(value);
      out_.writeBool(sprite.rotated);
    }
  }

  void namedImages(const std::vector<NamedImage>& images, bool withGrid) {
    for (const NamedImage& image : images) {
      if (image.grid.has_value() != withGrid) continue;
      out_.writeShortText(image.name);
      extended(image.sprite + 1);
      if (withGrid) rect(*image.grid);
    }
    // An empty name ends the list, which has no count. It is written even if no image matched.
    out_.writeShortText("");
  }

  void animation(const Animation& animation, uint8_t version) {
    out_.writeShortText(animation.name);
    for (const Keyframe& keyframe : animation.keyframes) {
      word(keyframe.start);
      // The conversion to size_t refuses a negative duration, which would otherwise turn into a
      // huge number.
      extended(fitted<size_t>(keyframe.duration));
      extended(keyframe.operations.size());
      for (const Operation& each : keyframe.operations) operation(each);
    }
    word(kEndOfKeyframes);
    word(animation.anchorFrames.size());
    for (const AnchorFrame& frame : animation.anchorFrames) anchorFrame(frame);
    if (version >= kFirstVersionWithClipMetadata) metadata(animation.metadata);
  }

  void anchorFrame(const AnchorFrame& frame) {
    word(frame.start);
    word(frame.duration);
    out_.writeU8(fitted<uint8_t>(frame.anchors.size()));
    for (const Anchor& anchor : frame.anchors) {
      out_.writeShortText(anchor.name);
      matrix(anchor.matrix);
    }
  }

  void operation(const Operation& operation) {
    out_.writeU8(static_cast<uint8_t>(operation.code));
    // Clear is the opcode alone. Remove has no flag byte, only what follows the element fields.
    if (operation.code == Opcode::Clear) return;
    if (operation.code != Opcode::Remove) elementFields(operation);
    if (operation.code == Opcode::AddImage || operation.code == Opcode::AddClip) {
      extended(operation.source + 1);
    }
    extended(operation.position);
    // The target of a swap comes last, after the position, although its flag is in the byte
    // further up.
    if (operation.newPosition) extended(*operation.newPosition);
  }

  void elementFields(const Operation& operation) {
    const bool blends = operation.blend != Blend::Normal;
    // Must come before the fields, which are then written in the order matrix, alpha, blend, grid.
    out_.writeU8((operation.matrix ? kHasMatrix : 0) | (operation.alpha ? kHasAlpha : 0) |
                 (blends ? kHasBlend : 0) | (operation.grid ? kHasGrid : 0) |
                 (operation.newPosition ? kHasSwap : 0));
    if (operation.matrix) matrix(*operation.matrix);
    if (operation.alpha) out_.writeU8(*operation.alpha);
    if (blends) out_.writeU8(static_cast<uint8_t>(operation.blend));
    if (operation.grid) rect(*operation.grid);
  }

  void extended(size_t value) {
    // Each FF byte adds 254 and the first smaller byte ends the number: 254 is FE, 255 is FF 01
    // and 509 is FF FF 01. Comparing with "greater than" keeps 254 in one byte.
    for (; value > kExtensionValue; value -= kExtensionValue) out_.writeU8(kExtension);
    out_.writeU8(static_cast<uint8_t>(value));
  }

  void word(std::integral auto value) { out_.writeU16(fitted<uint16_t>(value)); }
  void matrix(const Matrix& m) { floats({m.a, m.b, m.c, m.d, m.tx, m.ty}); }
  void rect(const Rect& r) { floats({r.x, r.y, r.width, r.height}); }

  void floats(std::initializer_list<double> values) {
    for (const double value : values) out_.writeF32(static_cast<float>(value));
  }

  ByteWriter out_;
};

}  // namespace

Bytes write(const Pack& pack) {
  return Writer().write(pack);
}

}  // namespace pelor::content::fle
