#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/RenderDevice.h"

namespace pelor {

class DrawList;

/// Finds where a frame looks otherwise than the frame before it, so that a target that keeps its
/// picture need be drawn again only there.
///
/// A quad counts as the same when its corners, colours, draw settings and texture are, and the
/// texture's content has not changed since. Quads that stay the same and keep their order among
/// each other leave every pixel that no other quad touches as it was; the rest is damage.
class FrameDamage {
 public:
  /// The parts of a target of `width` x `height` that must be drawn again to show `frame`, when
  /// the target holds what was drawn `age` drawn frames ago: 1 for the frame drawn last, 0 when
  /// what it holds is not known. A few rectangles; none when the frame looks as the last one
  /// compared did, so nothing need be drawn; and the whole target for the first frame, after
  /// `reset`, after a change of size or background, and when the age is unknown or older than the
  /// frames remembered. Each call but those that answer none counts as a frame drawn.
  const std::vector<PixelRect>& compare(const DrawList& frame, int width, int height,
                                        Rgba background, int age);

  /// Forgets the last frame, so that the next one is damaged all over.
  void reset() { isKnown_ = false; }

  /// How many quads at the start of the frame last compared are the same as at the start of the
  /// one compared before it, also after `reset`: 0 for the first frame of a target.
  std::size_t sharedLead() const { return sharedLead_; }

  /// At most this many rectangles; more are merged, and so are two whose union covers little
  /// more than they do.
  static constexpr std::size_t kMaxAreas = 12;

 private:
  /// What a quad is drawn with besides its corners. Quads of one texture in one call share one.
  struct Drawing {
    std::uint64_t contentStamp;  ///< 0 without a texture.
    DrawSettings settings;
    AlphaMode alphaMode;

    friend bool operator==(const Drawing&, const Drawing&) = default;
  };

  struct Entry {
    std::uint64_t hash;
    std::array<float, 16> geometry;  ///< x, y, u and v of each corner.
    std::array<Rgba, 4> colors;
    std::uint32_t drawing;  ///< Among the drawings of its frame.
  };

  /// Whether a quad of the last frame and one of the next are the same.
  bool isSame(const Entry& before, const Entry& after) const {
    return before.hash == after.hash && before.geometry == after.geometry &&
           before.colors == after.colors &&
           lastDrawings_[before.drawing] == nextDrawings_[after.drawing];
  }
  /// The pixels of the target that the quad of a frame, whose drawings are given, can touch.
  PixelRect boundsOf(const Entry& entry, const std::vector<Drawing>& drawings) const;

  void record(const DrawList& frame);
  void diff();
  void addDamage(const PixelRect& area);
  bool isWholeDamaged() const;
  void addEarlierDamage(int age);

  /// The frames drawn, in the order of a window's buffers.
  static constexpr std::size_t kRememberedFrames = 3;

  std::vector<Entry> last_;
  std::vector<Entry> next_;
  std::vector<Drawing> lastDrawings_;
  std::vector<Drawing> nextDrawings_;
  std::vector<PixelRect> damage_;
  /// What changed in each of the last frames drawn, the newest first.
  std::array<std::vector<PixelRect>, kRememberedFrames> earlier_;
  std::size_t earlierCount_ = 0;
  PixelRect target_;
  Rgba background_;
  std::size_t sharedLead_ = 0;
  bool hasLast_ = false;
  bool isKnown_ = false;
};

}  // namespace pelor
