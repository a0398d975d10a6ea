/*
 * Collects a frame's quads in drawing order, joins neighbours into calls and submits them to a
 * device. Three lists run in step: quad n has its corners from `vertices_[n * kCorners]` and its
 * opaque part in `opaque_[n]`, and each batch names its run of quads by `firstQuad` and
 * `quadCount`. Parts of another list are copied in by area or by range, and `addQuadsWithin` first
 * works out what opaque quads hide. Submitting readies the textures, begins the pass, lets the
 * device copy what it can, and then draws the other batches in order.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Error.h"
#include "engine/render/RootTexture.h"

namespace pelor {

std::size_t DrawList::Batch::unitFor(const RootTexture* texture) const {
  // Answers `unitCount` for a texture that the call does not have yet, which is the unit it would
  // get. Plain quads count as a texture too: null takes up a unit like the others.
  std::size_t unit = 0;
  while (unit < call.unitCount && textures[unit].get() != texture) ++unit;
  return unit;
}

bool DrawList::Batch::accepts(const RootTexture* texture, const DrawSettings& settings,
                              float quadShare) const {
  if (call.settings != settings || call.quadCount == DrawCall::kMaxQuads) return false;
  const std::size_t unit = unitFor(texture);
  // True if the call has several textures already or would get its second with this quad. A call
  // of a single texture may grow past `kMixingShare`.
  const bool mixesTextures = unit > 0 || call.unitCount > 1;
  if (mixesTextures && share + quadShare > kMixingShare) return false;
  return unit < DrawCall::kMaxTextures;
}

Vertex* DrawList::addQuad(RootTexture* texture, const DrawSettings& settings, float share,
                          const PixelRect& opaque) {
  if (batches_.empty() || !batches_.back().accepts(texture, settings, share)) {
    // The settings decide where a call ends, so a new one starts at the quad about to be added.
    batches_.emplace_back().call = {.settings = settings, .firstQuad = vertices_.size() / kCorners};
  }
  Batch& batch = batches_.back();
  const std::size_t unit = batch.unitFor(texture);
  if (unit == batch.call.unitCount) {
    batch.textures[unit] = texture;
    ++batch.call.unitCount;
  }
  batch.share += share;
  ++batch.call.quadCount;
  // Added even when empty, to keep `opaque_` in step with the quads.
  addOpaque(opaque);

  // Made in place, each member written once, rather than copied from a blank one.
  for (std::size_t corner = 0; corner < kCorners; ++corner) {
    vertices_.emplace_back(0.0F, 0.0F, 0.0F, 0.0F, Rgba{}, static_cast<float>(unit));
  }
  // The pointer holds only until the next quad is added, which may move the vertices. Whoever
  // fills in the corners must keep their `unit`, as it picks the texture.
  return &vertices_[vertices_.size() - kCorners];
}

void DrawList::addOpaque(const PixelRect& opaque) {
  opaque_.push_back(opaque);
  if (!opaque.isEmpty()) ++opaqueCount_;
}

void DrawList::clear() {
  vertices_.clear();
  batches_.clear();
  opaque_.clear();
  opaqueCount_ = 0;
}

void DrawList::submit(RenderDevice& device, const RenderTarget& target, Rgba background) const {
  submit(device, target, background, {0, 0, target.width, target.height});
}

void DrawList::submit(RenderDevice& device, const RenderTarget& target, Rgba background,
                      const PixelRect& cleared) const {
  submit(device, target, background, cleared, nullptr);
}

void DrawList::submit(RenderDevice& device, const RenderTarget& target, Rgba background,
                      const PixelRect& cleared, const RootTexture* copied) const {
  prepared_.clear();
  // Done before the pass begins, because a texture may need a pass of its own to be ready: a kept
  // backdrop is drawn by submitting another list. `prepared_[i]` belongs to `batches_[i]`.
  for (const Batch& batch : batches_) prepared_.push_back(prepareTextures(device, batch));
  device.beginPass(target, background, vertices_, cleared);
  const std::vector<bool>& isCopied = copyFirst(device, copied);
  for (std::size_t at = 0; at < batches_.size(); ++at) {
    if (!isCopied[at]) drawAvailableQuads(device, batches_[at], prepared_[at]);
  }
}

// A call's quads reach no further than its clip.
const std::vector<bool>& DrawList::copyFirst(RenderDevice& device,
                                             const RootTexture* copied) const {
  // One flag for each batch, so that `submit` can skip those that the device has copied.
  isCopied_.assign(batches_.size(), false);
  if (copied == nullptr || !device.copiesToWindow()) return isCopied_;
  copies_.clear();
  TextureHandle texture = kNoTexture;
  for (std::size_t at = 0; at < batches_.size(); ++at) {
    const Batch& batch = batches_[at];
    const DrawCall& call = prepared_[at];
    const PixelRect& clip = call.settings.clip;
    // Only a call that draws nothing but this picture, unblended, gives the same pixels when
    // copied.
    if (call.unitCount != 1 || batch.textures[0].get() != copied ||
        call.units[0].texture == kNoTexture || call.settings.blendMode != BlendMode::None) {
      continue;
    }
    const auto reaches = [&](const Batch& earlier) {
      return !earlier.call.settings.clip.intersection(clip).isEmpty();
    };
    // Copies are made before any call is drawn. If an earlier call reached into this clip, it
    // would end up over the picture instead of beneath it, so the picture is then drawn as a quad
    // in its turn.
    if (std::any_of(batches_.begin(), batches_.begin() + static_cast<std::ptrdiff_t>(at),
                    reaches)) {
      continue;
    }
    texture = call.units[0].texture;
    // The clip is what gets copied, not the quad's corners, so this counts on the picture filling
    // its clip, as the one from `BackdropCache::follow` does.
    copies_.push_back(clip);
    isCopied_[at] = true;
  }
  // Parts that the device did not copy are drawn as quads in their places, not left out.
  if (!copies_.empty() && !device.copyToWindow(texture, copies_)) {
    isCopied_.assign(batches_.size(), false);
  }
  return isCopied_;
}

PixelRect DrawList::boundsOf(const Quad& quad) {
  float left = quad.corners[0].x;
  float right = left;
  float top = quad.corners[0].y;
  float bottom = top;
  for (const Vertex& corner : quad.corners) {
    left = std::min(left, corner.x);
    right = std::max(right, corner.x);
    top = std::min(top, corner.y);
    bottom = std::max(bottom, corner.y);
  }
  // A pixel is drawn when its centre lies within; one more on each side leaves room for rounding.
  const auto pixel = [](float edge) {
    // Converting a float outside the range of `int` is undefined, so edges are capped first, low
    // enough that their difference fits as well.
    return std::isnan(edge) ? 0 : static_cast<int>(std::clamp(edge, -1e8F, 1e8F));
  };
  // Edges at 10.2 and 19.5 give x = 9 and a right end of 21, so a width of 12.
  const int x = pixel(std::floor(left)) - 1;
  const int y = pixel(std::floor(top)) - 1;
  return PixelRect{x, y, pixel(std::ceil(right)) + 1 - x, pixel(std::ceil(bottom)) + 1 - y}
      .intersection(quad.settings.clip);
}

void DrawList::addBackground(const PixelRect& area, const PixelRect& shown, Rgba background) {
  if (shown.isEmpty()) {
    return;
  }
  // The clip is narrowed only where that spares at least `kNarrowingPixels`: with an area of 10000
  // pixels of which 4000 show, that number may be 6000 at most. The quad itself spans the whole
  // area either way.
  const PixelRect clip = shown.area() + kNarrowingPixels <= area.area() ? shown : area;
  Vertex* backdrop = addQuad(nullptr, {BlendMode::None, 0, clip}, 1);
  const auto left = static_cast<float>(area.x);
  const auto top = static_cast<float>(area.y);
  const auto right = static_cast<float>(area.right());
  const auto bottom = static_cast<float>(area.bottom());
  // Read before the corners are overwritten, since `addQuad` has set it to the unit of the plain
  // quads.
  const float none = backdrop[0].unit;
  backdrop[0] = {left, top, 0, 0, background, none};
  backdrop[1] = {right, top, 0, 0, background, none};
  backdrop[2] = {left, bottom, 0, 0, background, none};
  backdrop[3] = {right, bottom, 0, 0, background, none};
}

void DrawList::addQuadsWithin(const DrawList& frame, const PixelRect& area, Rgba background) {
  // Has to run first: it fills `visible_`, which `addVisibleQuads` reads, and tells where the
  // background shows. The background is then added before the quads that lie over it.
  const PixelRect shown = findVisibleParts(frame, area);
  addBackground(area, shown, background);
  addVisibleQuads(frame, area);
}

PixelRect DrawList::addQuadsWithin(const DrawList& frame, const PixelRect& area) {
  const PixelRect background = findVisibleParts(frame, area);
  addVisibleQuads(frame, area);
  // No background is added here: the caller learns where it shows and has to see to it.
  return background;
}

void DrawList::addCallsWithin(const DrawList& whole, const PixelRect& area, Rgba background,
                              const PixelRect& backgroundShows) {
  const PixelRect shown = backgroundShows.intersection(area);
  addBackground(area, shown, background);
  // Calls are taken over whole or not at all, without looking for hidden quads. `whole` must be
  // another list, as its vectors are read while this one's grow.
  for (const Batch& batch : whole.batches_) {
    const PixelRect clip = batch.call.settings.clip.intersection(area);
    const std::size_t first = batch.call.firstQuad;
    const std::size_t end = first + batch.call.quadCount;
    const auto reaches = [&](std::size_t quad) {
      const std::span<const Vertex, kCorners> corners(&whole.vertices_[quad * kCorners], kCorners);
      return !boundsOf({corners, nullptr, batch.call.settings, whole.opaque_[quad]})
                  .intersection(area)
                  .isEmpty();
    };
    bool reached = false;
    // One quad that reaches the area is enough. The others come along, and the clip keeps them
    // from drawing outside.
    for (std::size_t quad = first; quad < end && !reached; ++quad) reached = reaches(quad);
    if (!reached) continue;
    Batch& part = batches_.emplace_back(batch);
    part.call.settings.clip = clip;
    // Quads are counted from the start of the list that holds them, so the copied number has to be
    // replaced.
    part.call.firstQuad = vertices_.size() / kCorners;
    const auto corners = whole.vertices_.begin() + static_cast<std::ptrdiff_t>(first * kCorners);
    vertices_.insert(vertices_.end(), corners,
                     corners + static_cast<std::ptrdiff_t>((end - first) * kCorners));
    for (std::size_t quad = first; quad < end; ++quad) {
      // What the clip cuts away no longer hides anything.
      addOpaque(whole.opaque_[quad].intersection(clip));
    }
  }
}

// Without opaque quads nothing is hidden, so each quad that reaches into the area is copied with
// its call's clip cut to the area: unchanged where that clip lies within it.
std::optional<std::int64_t> DrawList::filledAsIs(const PixelRect& area) const {
  if (opaqueCount_ > 0) return std::nullopt;
  std::int64_t filled = 0;
  for (const Batch& batch : batches_) {
    const PixelRect& clip = batch.call.settings.clip;
    // A clip that sticks out of the area would be cut, and the copy would then differ from this
    // list.
    if (batch.call.quadCount == 0 || clip.intersection(area) != clip) return std::nullopt;
    for (std::size_t quad = batch.call.firstQuad;
         quad < batch.call.firstQuad + batch.call.quadCount; ++quad) {
      const std::span<const Vertex, kCorners> corners(&vertices_[quad * kCorners], kCorners);
      const PixelRect reach = boundsOf({corners, nullptr, batch.call.settings, opaque_[quad]});
      // A quad that reaches nothing would be left out of the copy, so the list would not be taken
      // over as it is.
      if (reach.isEmpty()) return std::nullopt;
      // Overlaps count each time: two quads of 10 x 10 pixels in one place make 200.
      filled += reach.area();
    }
  }
  return filled;
}

// From the last quad to the first, each is seen where the opaque quads after it leave room.
PixelRect DrawList::findVisibleParts(const DrawList& frame, const PixelRect& area) {
  // Quads that do not reach into the area keep this empty rectangle and are skipped by
  // `addVisibleQuads`.
  visible_.assign(frame.opaque_.size(), PixelRect{});
  occlusion_.clear();
  for (auto batch = frame.batches_.rbegin(); batch != frame.batches_.rend(); ++batch) {
    // The decrement follows the comparison, so the unsigned index never runs below zero: three
    // quads from 0 on are visited as 2, 1, 0.
    for (std::size_t quad = batch->call.firstQuad + batch->call.quadCount;
         quad-- > batch->call.firstQuad;) {
      const std::span<const Vertex, kCorners> corners(&frame.vertices_[quad * kCorners], kCorners);
      const PixelRect reach =
          boundsOf({corners, nullptr, batch->call.settings, frame.opaque_[quad]})
              .intersection(area);
      if (reach.isEmpty()) continue;
      // Asked before the quad's own opaque part is added, or it would hide itself.
      visible_[quad] = occlusion_.uncovered(reach);
      occlusion_.add(frame.opaque_[quad].intersection(area));
    }
  }
  // What no opaque quad covers is where the background can be seen.
  return occlusion_.uncovered(area);
}

void DrawList::addVisibleQuads(const DrawList& frame, const PixelRect& area) {
  // Each quad is drawn with the textures of its own call, as in the whole frame: a software
  // renderer may take another way through a call of fewer textures, and round otherwise.
  for (const Batch& batch : frame.batches_) {
    const PixelRect batchClip = batch.call.settings.clip.intersection(area);
    Batch* part = nullptr;
    for (std::size_t quad = batch.call.firstQuad;
         quad < batch.call.firstQuad + batch.call.quadCount; ++quad) {
      const PixelRect& seen = visible_[quad];
      if (seen.isEmpty()) continue;
      const std::span<const Vertex, kCorners> corners(&frame.vertices_[quad * kCorners], kCorners);
      const PixelRect reach =
          boundsOf({corners, nullptr, batch.call.settings, frame.opaque_[quad]}).intersection(area);
      // A tighter clip costs a call of its own, so it is used only where it spares enough pixels.
      const PixelRect clip = seen.area() + kNarrowingPixels <= reach.area() ? seen : batchClip;
      // Quads keep their order, so a change of clip ends the part: if only the second of three is
      // narrowed, they become three calls. `part` points to the last batch, and is set anew
      // whenever one is appended.
      if (part == nullptr || part->call.quadCount == DrawCall::kMaxQuads ||
          part->call.settings.clip != clip) {
        part = &batches_.emplace_back(batch);
        part->call.settings.clip = clip;
        part->call.firstQuad = vertices_.size() / kCorners;
        // The batch was copied with its full count, and only the quads that are seen are counted
        // again.
        part->call.quadCount = 0;
      }
      vertices_.insert(vertices_.end(), corners.begin(), corners.end());
      addOpaque(frame.opaque_[quad].intersection(clip));
      ++part->call.quadCount;
    }
  }
}

void DrawList::addQuadsBetween(const DrawList& frame, std::size_t first, std::size_t end) {
  for (const Batch& batch : frame.batches_) {
    // `end` is not included. For a batch of quads 4 to 9 and a range from 6 to 20, this gives 6 to
    // 10, four quads. A batch that straddles the border is split, with the same settings in both
    // halves.
    const std::size_t from = std::max(first, batch.call.firstQuad);
    const std::size_t to = std::min(end, batch.call.firstQuad + batch.call.quadCount);
    if (from >= to) continue;
    Batch& part = batches_.emplace_back(batch);
    part.call.firstQuad = vertices_.size() / kCorners;
    part.call.quadCount = to - from;
    const auto corners = frame.vertices_.begin() + static_cast<std::ptrdiff_t>(from * kCorners);
    vertices_.insert(vertices_.end(), corners,
                     corners + static_cast<std::ptrdiff_t>((to - from) * kCorners));
    for (std::size_t quad = from; quad < to; ++quad) addOpaque(frame.opaque_[quad]);
  }
}

DrawCall DrawList::prepareTextures(RenderDevice& device, const Batch& batch) {
  DrawCall call = batch.call;
  for (std::size_t unit = 0; unit < call.unitCount; ++unit) {
    const Ref<RootTexture>& texture = batch.textures[unit];
    // A unit for plain quads has nothing to prepare.
    if (!texture) continue;
    // Set before the attempt, so that a failed one leaves `kNoTexture`, by which
    // `drawAvailableQuads` knows the unit is missing.
    call.units[unit] = {kNoTexture, texture->alphaMode()};
    const bool prepared =
        guarded("texture upload", [&] { call.units[unit].texture = texture->prepare(device); });
    // The GPU would refuse it again in every frame.
    if (!prepared) texture->dispose();
  }
  return call;
}

void DrawList::drawAvailableQuads(RenderDevice& device, const Batch& batch,
                                  const DrawCall& call) const {
  // A null texture is not missing: its quads are plain and can be drawn.
  const auto isMissing = [&](std::size_t unit) {
    return batch.textures[unit] && call.units[unit].texture == kNoTexture;
  };
  bool isComplete = true;
  for (std::size_t unit = 0; unit < call.unitCount; ++unit) isComplete &= !isMissing(unit);
  if (isComplete) return device.draw(call);

  // With a texture missing, the call is taken apart and drawn quad by quad, leaving out just those
  // that need it. `firstQuad` moves on for skipped quads too.
  DrawCall single = call;
  single.quadCount = 1;
  for (std::size_t index = 0; index < call.quadCount; ++index, ++single.firstQuad) {
    // The first corner speaks for the quad, as `addQuad` gives all its corners the same unit.
    const float unit = vertices_[single.firstQuad * kCorners].unit;
    if (!isMissing(static_cast<std::size_t>(unit))) device.draw(single);
  }
}

}  // namespace pelor
