#pragma once

#include <optional>

#include "engine/base/Ref.h"
#include "engine/render/Texture.h"

namespace pelor {

/// Where a picture lies in a larger texture, in that texture's units.
struct TextureRegion {
  Rect area;
  /// The picture is stored turned clockwise: its top edge runs down the right side of `area`.
  bool rotated = false;
  /// For a picture whose transparent margin was trimmed off: the full picture, measured from the
  /// top left corner of what is left. Its x and y are therefore zero or negative.
  std::optional<Rect> frame = {};
};

/// A part of another texture, which may itself be a part. It keeps its parent alive.
class SubTexture : public Texture {
 public:
  SubTexture(Ref<Texture> parent, const TextureRegion& region);
  SubTexture(Ref<Texture> parent, const Rect& area, bool rotated = false);

  const Ref<Texture>& parent() const { return parent_; }
  const TextureRegion& region() const { return region_; }

  bool rotated() const { return region_.rotated; }
  void setRotated(bool rotated);

  /// Makes disposing this texture dispose its parent too.
  void setOwnsParent(bool owns) { ownsParent_ = owns; }

  RootTexture& root() final { return root_; }

 protected:
  void onDispose() override;

 private:
  void updateShape();

  Ref<Texture> parent_;
  RootTexture& root_;
  TextureRegion region_;
  bool ownsParent_ = false;
};

}  // namespace pelor
