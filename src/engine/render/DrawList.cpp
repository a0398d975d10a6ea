#include "engine/render/DrawList.h"

#include "engine/base/Error.h"
#include "engine/render/RootTexture.h"

namespace pelor {

std::size_t DrawList::Batch::unitFor(const RootTexture* texture) const {
  std::size_t unit = 0;
  while (unit < call.unitCount && textures[unit].get() != texture) ++unit;
  return unit;
}

bool DrawList::Batch::accepts(const RootTexture* texture, const DrawSettings& settings,
                              float quadShare) const {
  if (call.settings != settings || call.quadCount == DrawCall::kMaxQuads) return false;
  const std::size_t unit = unitFor(texture);
  const bool mixesTextures = unit > 0 || call.unitCount > 1;
  if (mixesTextures && share + quadShare > kMixingShare) return false;
  return unit < DrawCall::kMaxTextures;
}

Vertex* DrawList::addQuad(RootTexture* texture, const DrawSettings& settings, float share) {
  if (batches_.empty() || !batches_.back().accepts(texture, settings, share)) {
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

  const Vertex blank{0, 0, 0, 0, {}, static_cast<float>(unit)};
  for (std::size_t corner = 0; corner < kCorners; ++corner) vertices_.push_back(blank);
  return &vertices_[vertices_.size() - kCorners];
}

void DrawList::clear() {
  vertices_.clear();
  batches_.clear();
}

void DrawList::submit(RenderDevice& device, const RenderTarget& target, Rgba background) {
  for (Batch& batch : batches_) prepareTextures(device, batch);
  device.beginPass(target, background, vertices_);
  for (const Batch& batch : batches_) drawAvailableQuads(device, batch);
}

void DrawList::prepareTextures(RenderDevice& device, Batch& batch) {
  for (std::size_t unit = 0; unit < batch.call.unitCount; ++unit) {
    const Ref<RootTexture>& texture = batch.textures[unit];
    if (!texture) continue;
    batch.call.units[unit] = {kNoTexture, texture->alphaMode()};
    const bool prepared = guarded(
        "texture upload", [&] { batch.call.units[unit].texture = texture->prepare(device); });
    // The GPU would refuse it again in every frame.
    if (!prepared) texture->dispose();
  }
}

void DrawList::drawAvailableQuads(RenderDevice& device, const Batch& batch) const {
  const auto isMissing = [&](std::size_t unit) {
    return batch.textures[unit] && batch.call.units[unit].texture == kNoTexture;
  };
  bool isComplete = true;
  for (std::size_t unit = 0; unit < batch.call.unitCount; ++unit) isComplete &= !isMissing(unit);
  if (isComplete) return device.draw(batch.call);

  DrawCall single = batch.call;
  single.quadCount = 1;
  for (std::size_t index = 0; index < batch.call.quadCount; ++index, ++single.firstQuad) {
    const float unit = vertices_[single.firstQuad * kCorners].unit;
    if (!isMissing(static_cast<std::size_t>(unit))) device.draw(single);
  }
}

}  // namespace pelor
