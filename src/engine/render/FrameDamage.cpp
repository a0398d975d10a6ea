#include "engine/render/FrameDamage.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <span>

#include "engine/render/DrawList.h"
#include "engine/render/RootTexture.h"

namespace pelor {
namespace {

/// How far ahead a quad that was added or left out is looked for.
constexpr std::size_t kLookAhead = 48;
/// What a pass over another rectangle costs, counted in pixels drawn: a rectangle is cut in two
/// only where that spares more.
constexpr std::int64_t kPassPixels = 96 * 96;
/// Damage is drawn again in whole squares of this side: a square lies within one of the software
/// renderer's tiles of 64, and fills few pixels beyond what a small move damages.
constexpr int kGrain = 8;
/// Above this share of the target, the whole of it is drawn in one pass.
constexpr double kWholeShare = 0.9;

constexpr std::uint64_t kPrime = 0x100000001B3ULL;
constexpr std::uint64_t kBasis = 0xCBF29CE484222325ULL;

/// FNV-1a over 64-bit words.
std::uint64_t mixIn(std::uint64_t state, std::uint64_t value) {
  return (state ^ value) * kPrime;
}

/// Two 32-bit values to a word, which halves the chain of multiplications.
std::uint64_t pair(auto low, auto high) {
  return std::uint64_t{std::bit_cast<std::uint32_t>(high)} << 32 |
         std::bit_cast<std::uint32_t>(low);
}

std::uint64_t finished(std::uint64_t state) {
  return state ^ (state >> 29);
}

}  // namespace

const std::vector<PixelRect>& FrameDamage::compare(const DrawList& frame, int width, int height,
                                                   Rgba background, int age) {
  const PixelRect target{0, 0, width, height};
  const bool isSameTarget = hasLast_ && target == target_ && background == background_;
  const bool wasKnown = isKnown_ && isSameTarget;
  target_ = target;
  background_ = background;
  isKnown_ = true;
  hasLast_ = true;
  damage_.clear();
  startGrid();
  record(frame);
  sharedLead_ = 0;
  if (isSameTarget) {
    const std::size_t common = std::min(last_.size(), next_.size());
    while (sharedLead_ < common && isSame(last_[sharedLead_], next_[sharedLead_])) ++sharedLead_;
  }
  if (wasKnown) {
    diff();
    // What was not matched any more is not known: all of it counts as changed.
    if (isWholeDamaged()) markAll();
  } else {
    markAll();
    earlierCount_ = 0;
  }
  std::swap(last_, next_);
  std::swap(lastDrawings_, nextDrawings_);
  if (damagedCount_ == 0) return damage_;

  // What this frame changed is remembered before the earlier frames' changes are added.
  std::rotate(earlier_.rbegin(), earlier_.rbegin() + 1, earlier_.rend());
  earlier_.front() = damaged_;
  addEarlierDamage(age);
  earlierCount_ = std::min(earlierCount_ + 1, kRememberedFrames);
  cover();
  return damage_;
}

// The target holds the frame drawn `age` frames ago: what the frames drawn since changed is drawn
// again too.
void FrameDamage::addEarlierDamage(int age) {
  const std::size_t known = std::min(earlierCount_ + 1, kRememberedFrames);
  if (age <= 0 || static_cast<std::size_t>(age) > known) return markAll();
  for (std::size_t frame = 1; frame < static_cast<std::size_t>(age); ++frame) {
    const std::vector<std::uint8_t>& changed = earlier_[frame];
    if (changed.size() != damaged_.size()) return markAll();
    for (int row = 0; row < rows_; ++row) {
      for (int column = 0; column < columns_; ++column) {
        const auto at = static_cast<std::size_t>(row * columns_ + column);
        if (changed[at] == 0 || damaged_[at] != 0) continue;
        damaged_[at] = 1;
        ++damagedCount_;
        damagedBounds_ = {std::min(damagedBounds_.left, column), std::min(damagedBounds_.top, row),
                          std::max(damagedBounds_.right, column),
                          std::max(damagedBounds_.bottom, row)};
      }
    }
  }
}

// Each quad's key is hashed in two lanes at once, and what it is drawn with only once for each
// texture of its call. Its bounds are worked out only where it is damage.
void FrameDamage::record(const DrawList& frame) {
  next_.clear();
  nextDrawings_.clear();
  struct Known {
    const RootTexture* texture;
    std::uint32_t drawing;
    std::uint64_t hash;
  };
  std::array<Known, DrawCall::kMaxTextures> known{};
  std::size_t knownCount = 0;
  const DrawSettings* settings = nullptr;
  frame.forEachQuad([&](const DrawList::Quad& quad) {
    if (&quad.settings != settings) {
      settings = &quad.settings;
      knownCount = 0;
    }
    std::size_t at = 0;
    while (at < knownCount && known[at].texture != quad.texture) ++at;
    if (at == knownCount) {
      const Drawing drawing{quad.texture ? quad.texture->contentStamp() : 0, quad.settings,
                            quad.texture ? quad.texture->alphaMode() : AlphaMode::Premultiplied};
      const PixelRect& clip = drawing.settings.clip;
      std::uint64_t hash = mixIn(kBasis, drawing.contentStamp);
      hash = mixIn(hash, static_cast<std::uint64_t>(drawing.settings.blendMode) << 8 |
                             static_cast<std::uint64_t>(drawing.alphaMode));
      hash = mixIn(hash, std::uint64_t{std::bit_cast<std::uint32_t>(drawing.settings.brightness)});
      hash = mixIn(hash, pair(clip.x, clip.y));
      hash = mixIn(hash, pair(clip.width, clip.height));
      nextDrawings_.push_back(drawing);
      const Known added{quad.texture, static_cast<std::uint32_t>(nextDrawings_.size() - 1), hash};
      // A call has no more textures than this; should one have, its drawing is just not reused.
      if (knownCount < known.size()) {
        known[knownCount++] = added;
      } else {
        at = known.size() - 1;
        known[at] = added;
      }
    }

    Entry entry;  // Every member is set below.
    std::uint64_t even = kBasis;
    std::uint64_t odd = known[at].hash;
    for (std::size_t corner = 0; corner < quad.corners.size(); ++corner) {
      const Vertex& vertex = quad.corners[corner];
      entry.geometry[corner * 4] = vertex.x;
      entry.geometry[corner * 4 + 1] = vertex.y;
      entry.geometry[corner * 4 + 2] = vertex.u;
      entry.geometry[corner * 4 + 3] = vertex.v;
      entry.colors[corner] = vertex.color;
      even = mixIn(even, pair(vertex.x, vertex.y));
      odd = mixIn(odd, pair(vertex.u, vertex.v));
    }
    even = mixIn(even, pair(entry.colors[0], entry.colors[1]));
    odd = mixIn(odd, pair(entry.colors[2], entry.colors[3]));
    entry.hash = finished(mixIn(even, odd));
    entry.drawing = known[at].drawing;
    next_.push_back(entry);
  });
}

PixelRect FrameDamage::boundsOf(const Entry& entry, const std::vector<Drawing>& drawings) const {
  std::array<Vertex, 4> corners{};
  for (std::size_t corner = 0; corner < corners.size(); ++corner) {
    corners[corner].x = entry.geometry[corner * 4];
    corners[corner].y = entry.geometry[corner * 4 + 1];
  }
  const PixelRect none;
  return DrawList::boundsOf({corners, nullptr, drawings[entry.drawing].settings, none})
      .intersection(target_);
}

// Matches the quads of the two frames in order, greedily: where they part, whichever of the two
// quads comes back sooner in the other frame is taken to be kept, and what lies before it there
// to be added or left out. Any matching in order is sound; this one finds the usual changes, a
// quad that moved or changed, quads added or taken away.
void FrameDamage::diff() {
  const std::vector<Entry>& before = last_;
  const std::vector<Entry>& after = next_;
  std::size_t i = 0;
  std::size_t j = 0;
  constexpr std::size_t kNotFound = std::numeric_limits<std::size_t>::max();
  // How far after `from` the quad is found in the next frame, and in the last.
  const auto findAfter = [&](std::size_t from, const Entry& wanted) {
    const std::size_t end = std::min(after.size(), from + kLookAhead);
    for (std::size_t at = from; at < end; ++at) {
      if (isSame(wanted, after[at])) return at - from;
    }
    return kNotFound;
  };
  const auto findBefore = [&](std::size_t from, const Entry& wanted) {
    const std::size_t end = std::min(before.size(), from + kLookAhead);
    for (std::size_t at = from; at < end; ++at) {
      if (isSame(before[at], wanted)) return at - from;
    }
    return kNotFound;
  };
  const auto damageBefore = [&](std::size_t at) { addDamage(boundsOf(before[at], lastDrawings_)); };
  const auto damageAfter = [&](std::size_t at) { addDamage(boundsOf(after[at], nextDrawings_)); };
  while (i < before.size() && j < after.size()) {
    if (isSame(before[i], after[j])) {
      ++i;
      ++j;
      continue;
    }
    // Damage that covers the whole target stays so whatever is added to it: the rest need not be
    // matched, as when every quad moved.
    if (isWholeDamaged()) return;
    const std::size_t added = findAfter(j + 1, before[i]);
    const std::size_t removed = findBefore(i + 1, after[j]);
    if (added != kNotFound && added <= removed) {
      for (std::size_t end = j + 1 + added; j < end; ++j) damageAfter(j);
    } else if (removed != kNotFound) {
      for (std::size_t end = i + 1 + removed; i < end; ++i) damageBefore(i);
    } else {
      damageBefore(i++);
      damageAfter(j++);
    }
  }
  for (; i < before.size() && !isWholeDamaged(); ++i) damageBefore(i);
  for (; j < after.size() && !isWholeDamaged(); ++j) damageAfter(j);
}

bool FrameDamage::isWholeDamaged() const {
  return static_cast<double>(damagedCount_) > kWholeShare * static_cast<double>(damaged_.size());
}

// Squares of the grain, counted from the bottom left corner of the target as the software
// renderer counts its tiles, so that no square reaches over the edge of a tile.
void FrameDamage::startGrid() {
  columns_ = (target_.width + kGrain - 1) / kGrain;
  rows_ = (target_.height + kGrain - 1) / kGrain;
  overhang_ = rows_ * kGrain - target_.height;
  damaged_.assign(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_), 0);
  damagedCount_ = 0;
  damagedBounds_ = {columns_, rows_, -1, -1};
}

void FrameDamage::markAll() {
  std::ranges::fill(damaged_, std::uint8_t{1});
  damagedCount_ = damaged_.size();
  damagedBounds_ = {0, 0, columns_ - 1, rows_ - 1};
}

void FrameDamage::addDamage(const PixelRect& area) {
  const PixelRect within = area.intersection(target_);
  if (within.isEmpty()) return;
  const Cells cells{within.x / kGrain, (within.y + overhang_) / kGrain,
                    (within.right() - 1) / kGrain, (within.bottom() - 1 + overhang_) / kGrain};
  for (int row = cells.top; row <= cells.bottom; ++row) {
    std::uint8_t* const from = &damaged_[static_cast<std::size_t>(row * columns_ + cells.left)];
    std::uint8_t* const to = from + (cells.right - cells.left + 1);
    damagedCount_ += static_cast<std::size_t>(std::count(from, to, std::uint8_t{0}));
    std::fill(from, to, std::uint8_t{1});
  }
  damagedBounds_ = {
      std::min(damagedBounds_.left, cells.left), std::min(damagedBounds_.top, cells.top),
      std::max(damagedBounds_.right, cells.right), std::max(damagedBounds_.bottom, cells.bottom)};
}

PixelRect FrameDamage::pixelsOf(const Cells& cells) const {
  const int top = std::max(cells.top * kGrain - overhang_, 0);
  return {cells.left * kGrain, top,
          std::min((cells.right + 1) * kGrain, target_.width) - cells.left * kGrain,
          (cells.bottom + 1) * kGrain - overhang_ - top};
}

// The damaged squares are covered by rectangles that do not overlap: starting from one around
// them all, the part whose best cut spares the most is cut in two, each part shrunk to what it
// holds, while a cut spares more than a pass over another rectangle costs. A pass draws again
// every quad that reaches into its rectangle, in calls of its own.
void FrameDamage::cover() {
  if (isWholeDamaged()) return damage_.assign(1, target_);
  parts_.clear();
  parts_.push_back(cut(damagedBounds_));
  while (parts_.size() < kMaxAreas) {
    const auto best = std::ranges::max_element(parts_, {}, &Part::saving);
    if (best->saving <= kPassPixels) break;
    // The parts of the last cut allowed are not cut again.
    const bool isLast = parts_.size() + 1 == kMaxAreas;
    const Cells first = best->first;
    const Cells second = best->second;
    *best = isLast ? Part{first, {}, {}, 0} : cut(first);
    parts_.push_back(isLast ? Part{second, {}, {}, 0} : cut(second));
  }
  std::int64_t covered = 0;
  for (const Part& part : parts_) {
    damage_.push_back(pixelsOf(part.cells));
    covered += damage_.back().area();
  }
  if (static_cast<double>(covered) > kWholeShare * static_cast<double>(target_.area())) {
    damage_.assign(1, target_);
  }
}

namespace {

/// Where a region is best cut across one of its axes. Positions run along the axis, lines across
/// it; both are counted from the region's start.
struct AxisCut {
  int at = 0;  ///< The first position of the second part; 0 for none.
  int firstEnd = 0;
  int firstLow = 0;
  int firstHigh = 0;
  int secondStart = 0;
  int secondLow = 0;
  int secondHigh = 0;
  std::int64_t area = 0;
};

/// Tries every cut between two positions. For each line, `lineFirst` and `lineLast` are its first
/// and last damaged position, and for each position `positionFirst` its first damaged line (-1 for
/// none). Both ends of the region hold damage. `areaOf(fromPosition, toPosition, fromLine, toLine)`
/// gives the pixels of a part.
template <typename AreaOf>
AxisCut bestCutAlong(const std::vector<int>& lineFirst, const std::vector<int>& lineLast,
                     const std::vector<int>& positionFirst, std::vector<int>& scratch,
                     const AreaOf& areaOf) {
  const auto positions = static_cast<int>(positionFirst.size());
  const auto lines = static_cast<int>(lineFirst.size());
  AxisCut best;
  if (positions < 2) return best;
  constexpr int kNone = std::numeric_limits<int>::max();
  // By position: the lowest and highest line that starts there, and that ends there.
  const auto count = static_cast<std::size_t>(positions);
  scratch.assign(count * 6, 0);
  const auto slice = [&](std::size_t which) {
    return std::span<int>(scratch).subspan(which * count, count);
  };
  const std::span<int> startsLow = slice(0);
  const std::span<int> startsHigh = slice(1);
  const std::span<int> endsLow = slice(2);
  const std::span<int> endsHigh = slice(3);
  const std::span<int> lastBefore = slice(4);  // The last position with damage before this one.
  const std::span<int> firstFrom = slice(5);   // The first with damage from this one on.
  std::ranges::fill(startsLow, kNone);
  std::ranges::fill(startsHigh, -1);
  std::ranges::fill(endsLow, kNone);
  std::ranges::fill(endsHigh, -1);
  for (int line = 0; line < lines; ++line) {
    const auto first = static_cast<std::size_t>(lineFirst[static_cast<std::size_t>(line)]);
    if (lineFirst[static_cast<std::size_t>(line)] < 0) continue;
    const auto last = static_cast<std::size_t>(lineLast[static_cast<std::size_t>(line)]);
    startsLow[first] = std::min(startsLow[first], line);
    startsHigh[first] = std::max(startsHigh[first], line);
    endsLow[last] = std::min(endsLow[last], line);
    endsHigh[last] = std::max(endsHigh[last], line);
  }
  // Turned into the lines of the first part before each position, and of the second from it on.
  for (std::size_t at = 1; at < count; ++at) {
    startsLow[at] = std::min(startsLow[at], startsLow[at - 1]);
    startsHigh[at] = std::max(startsHigh[at], startsHigh[at - 1]);
  }
  for (std::size_t at = count - 1; at-- > 0;) {
    endsLow[at] = std::min(endsLow[at], endsLow[at + 1]);
    endsHigh[at] = std::max(endsHigh[at], endsHigh[at + 1]);
  }
  lastBefore[0] = -1;
  for (std::size_t at = 1; at < count; ++at) {
    lastBefore[at] = positionFirst[at - 1] >= 0 ? static_cast<int>(at - 1) : lastBefore[at - 1];
  }
  firstFrom[count - 1] = positions - 1;
  for (std::size_t at = count - 1; at-- > 0;) {
    firstFrom[at] = positionFirst[at] >= 0 ? static_cast<int>(at) : firstFrom[at + 1];
  }
  for (std::size_t at = 1; at < count; ++at) {
    const AxisCut tried{static_cast<int>(at), lastBefore[at], startsLow[at - 1], startsHigh[at - 1],
                        firstFrom[at],        endsLow[at],    endsHigh[at],      0};
    const std::int64_t area =
        areaOf(0, tried.firstEnd, tried.firstLow, tried.firstHigh) +
        areaOf(tried.secondStart, positions - 1, tried.secondLow, tried.secondHigh);
    if (best.at == 0 || area < best.area) {
      best = tried;
      best.area = area;
    }
  }
  return best;
}

}  // namespace

// `cells` holds damage in its first and last row and column.
FrameDamage::Part FrameDamage::cut(const Cells& cells) {
  Part part{cells, {}, {}, 0};
  const int width = cells.right - cells.left + 1;
  const int height = cells.bottom - cells.top + 1;
  // No cut of a part that small spares more than a pass costs.
  if (pixelsOf(cells).area() <= kPassPixels) return part;
  // Each row's first and last damaged column, and each column's first and last damaged row.
  rowFirst_.assign(static_cast<std::size_t>(height), -1);
  rowLast_.assign(static_cast<std::size_t>(height), -1);
  columnFirst_.assign(static_cast<std::size_t>(width), -1);
  columnLast_.assign(static_cast<std::size_t>(width), -1);
  // Written without branches in the inner loop, which the compiler can then widen.
  for (int row = 0; row < height; ++row) {
    const std::uint8_t* line =
        &damaged_[static_cast<std::size_t>((cells.top + row) * columns_ + cells.left)];
    const std::uint8_t* first = std::find(line, line + width, std::uint8_t{1});
    if (first == line + width) continue;
    const std::uint8_t* last = line + width;
    while (*--last == 0) {
    }
    const auto from = static_cast<int>(first - line);
    const auto to = static_cast<int>(last - line);
    rowFirst_[static_cast<std::size_t>(row)] = from;
    rowLast_[static_cast<std::size_t>(row)] = to;
    for (int column = from; column <= to; ++column) {
      const auto c = static_cast<std::size_t>(column);
      const bool isOn = line[column] != 0;
      columnFirst_[c] = isOn && columnFirst_[c] < 0 ? row : columnFirst_[c];
      columnLast_[c] = isOn ? row : columnLast_[c];
    }
  }
  // A part by its range of columns and rows, and by its range of rows and columns.
  const auto byColumn = [&](int fromColumn, int toColumn, int fromRow, int toRow) {
    return Cells{cells.left + fromColumn, cells.top + fromRow, cells.left + toColumn,
                 cells.top + toRow};
  };
  const auto byRow = [&](int fromRow, int toRow, int fromColumn, int toColumn) {
    return byColumn(fromColumn, toColumn, fromRow, toRow);
  };
  const AxisCut columns = bestCutAlong(
      rowFirst_, rowLast_, columnFirst_, scratch_,
      [&](int a, int b, int c, int d) { return pixelsOf(byColumn(a, b, c, d)).area(); });
  const AxisCut rows =
      bestCutAlong(columnFirst_, columnLast_, rowFirst_, scratch_,
                   [&](int a, int b, int c, int d) { return pixelsOf(byRow(a, b, c, d)).area(); });
  if (columns.at == 0 && rows.at == 0) return part;
  if (columns.at != 0 && (rows.at == 0 || columns.area <= rows.area)) {
    part.first = byColumn(0, columns.firstEnd, columns.firstLow, columns.firstHigh);
    part.second = byColumn(columns.secondStart, width - 1, columns.secondLow, columns.secondHigh);
    part.saving = pixelsOf(cells).area() - columns.area;
  } else {
    part.first = byRow(0, rows.firstEnd, rows.firstLow, rows.firstHigh);
    part.second = byRow(rows.secondStart, height - 1, rows.secondLow, rows.secondHigh);
    part.saving = pixelsOf(cells).area() - rows.area;
  }
  return part;
}

}  // namespace pelor
