#include "engine/render/FrameDamage.h"

#include <algorithm>
#include <bit>
#include <limits>

#include "engine/render/DrawList.h"
#include "engine/render/RootTexture.h"

namespace pelor {
namespace {

/// How far ahead a quad that was added or left out is looked for.
constexpr std::size_t kLookAhead = 48;
/// What a pass over another rectangle costs, counted in pixels drawn: two rectangles are merged
/// when their union covers no more than this beyond the two.
constexpr std::int64_t kPassPixels = 128 * 128;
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
  record(frame);
  sharedLead_ = 0;
  if (isSameTarget) {
    const std::size_t common = std::min(last_.size(), next_.size());
    while (sharedLead_ < common && isSame(last_[sharedLead_], next_[sharedLead_])) ++sharedLead_;
  }
  if (wasKnown) {
    diff();
  } else {
    damage_.push_back(target);
    earlierCount_ = 0;
  }
  std::swap(last_, next_);
  std::swap(lastDrawings_, nextDrawings_);
  if (damage_.empty()) return damage_;

  // What this frame changed is remembered before the earlier frames' changes are added.
  std::rotate(earlier_.rbegin(), earlier_.rbegin() + 1, earlier_.rend());
  earlier_.front() = damage_;
  addEarlierDamage(age);
  earlierCount_ = std::min(earlierCount_ + 1, kRememberedFrames);

  std::int64_t damaged = 0;
  for (const PixelRect& area : damage_) damaged += area.area();
  if (static_cast<double>(damaged) > kWholeShare * static_cast<double>(target.area())) {
    damage_.assign(1, target);
  }
  return damage_;
}

// The target holds the frame drawn `age` frames ago: what the frames drawn since changed is drawn
// again too.
void FrameDamage::addEarlierDamage(int age) {
  const std::size_t known = std::min(earlierCount_ + 1, kRememberedFrames);
  if (age <= 0 || static_cast<std::size_t>(age) > known) {
    damage_.assign(1, target_);
    return;
  }
  for (std::size_t frame = 1; frame < static_cast<std::size_t>(age); ++frame) {
    for (const PixelRect& area : earlier_[frame]) addDamage(area);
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
  return !target_.isEmpty() && damage_.size() == 1 && damage_.front() == target_;
}

void FrameDamage::addDamage(const PixelRect& area) {
  if (area.isEmpty()) return;
  // Whole squares of the grain, counted from the bottom left corner of the window as the
  // software renderer counts its tiles, so that no square reaches over the edge of a tile.
  const auto down = [](int value) { return value / kGrain * kGrain; };
  const auto up = [](int value) { return (value + kGrain - 1) / kGrain * kGrain; };
  const int fromBottom = target_.height - area.bottom();
  const int left = down(area.x);
  const int bottom = down(fromBottom);
  const int width = up(area.right()) - left;
  const int height = up(fromBottom + area.height) - bottom;
  PixelRect merged =
      PixelRect{left, target_.height - bottom - height, width, height}.intersection(target_);
  const auto worthMerging = [](const PixelRect& a, const PixelRect& b) {
    return a.united(b).area() <= a.area() + b.area() + kPassPixels;
  };
  for (std::size_t at = 0; at < damage_.size();) {
    if (worthMerging(damage_[at], merged)) {
      merged = merged.united(damage_[at]);
      damage_.erase(damage_.begin() + static_cast<std::ptrdiff_t>(at));
      at = 0;
    } else {
      ++at;
    }
  }
  damage_.push_back(merged);
  if (damage_.size() <= kMaxAreas) return;

  // Too many: the two whose union adds least are merged.
  std::size_t first = 0;
  std::size_t second = 1;
  std::int64_t leastGrowth = std::numeric_limits<std::int64_t>::max();
  for (std::size_t a = 0; a < damage_.size(); ++a) {
    for (std::size_t b = a + 1; b < damage_.size(); ++b) {
      const std::int64_t growth =
          damage_[a].united(damage_[b]).area() - damage_[a].area() - damage_[b].area();
      if (growth < leastGrowth) {
        leastGrowth = growth;
        first = a;
        second = b;
      }
    }
  }
  const PixelRect both = damage_[first].united(damage_[second]);
  damage_.erase(damage_.begin() + static_cast<std::ptrdiff_t>(second));
  damage_.erase(damage_.begin() + static_cast<std::ptrdiff_t>(first));
  addDamage(both);
}

}  // namespace pelor
