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

  /// At most this many rectangles. They do not overlap, and each is cut in two where the two
  /// parts around what changed leave out more than a pass over another rectangle costs.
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

  /// Damaged squares of the grain, by column and row: an inclusive range of each.
  struct Cells {
    int left = 0;
    int top = 0;
    int right = -1;
    int bottom = -1;
  };
  /// A part of the cover, with the best cut of it into two and what that cut leaves out.
  struct Part {
    Cells cells;
    Cells first;
    Cells second;
    std::int64_t saving = 0;
  };

  void record(const DrawList& frame);
  void diff();
  void addDamage(const PixelRect& area);
  bool isWholeDamaged() const;
  void addEarlierDamage(int age);
  void startGrid();
  void markAll();
  bool isDamaged(int column, int row) const {
    return damaged_[static_cast<std::size_t>(row * columns_ + column)] != 0;
  }
  PixelRect pixelsOf(const Cells& cells) const;
  Part cut(const Cells& cells);
  void cover();

  /// The frames drawn, in the order of a window's buffers.
  static constexpr std::size_t kRememberedFrames = 3;

  std::vector<Entry> last_;
  std::vector<Entry> next_;
  std::vector<Drawing> lastDrawings_;
  std::vector<Drawing> nextDrawings_;
  std::vector<PixelRect> damage_;
  /// Which squares of the grain changed, row by row from the top; the top row may be cut short.
  std::vector<std::uint8_t> damaged_;
  int columns_ = 0;
  int rows_ = 0;
  /// How far the top row of squares reaches above the target.
  int overhang_ = 0;
  std::size_t damagedCount_ = 0;
  Cells damagedBounds_;
  /// What changed in each of the last frames drawn, the newest first.
  std::array<std::vector<std::uint8_t>, kRememberedFrames> earlier_;
  // Kept from one cut to the next only for their memory.
  std::vector<int> rowFirst_;
  std::vector<int> rowLast_;
  std::vector<int> columnFirst_;
  std::vector<int> columnLast_;
  std::vector<int> scratch_;
  std::vector<Part> parts_;
  std::size_t earlierCount_ = 0;
  PixelRect target_;
  Rgba background_;
  std::size_t sharedLead_ = 0;
  bool hasLast_ = false;
  bool isKnown_ = false;
};

}  // namespace pelor
