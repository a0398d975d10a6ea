#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/res/fle/MetaData.h"
#include "assets/texture/RotateableSubTexture.h"
#include "engine/base/Ref.h"
#include "engine/render/Geometry.h"

namespace pelor {

class Image;
class MovieClip;
class Scale9Image;
struct AnimationInfo;

/// A named picture of a pack.
struct NamedTextureInfo {
  Ref<RotateableSubTexture> texture;
  /// For a scale-9 picture: the centre that stretches, in the texture's units.
  std::optional<Rect> scale9Grid;
};

/// The animations, pictures and metadata of one `fle` file. Every clip and image made from a pack
/// keeps it alive, and so in the cache.
class AnimationPack : public Object {
 public:
  // The tags of the metadata, with the type of their values.
  static constexpr int TAG_DamageFrameIndex = 1;  ///< `std::vector<double>`, in seconds
  static constexpr int TAG_CastPoint = 2;         ///< `Point`
  static constexpr int TAG_DamagePoint = 4;       ///< `Point`
  static constexpr int TAG_ChestPoint = 5;        ///< `Point`
  static constexpr int TAG_TopPoint = 6;          ///< `Point`
  static constexpr int TAG_ScaleFactor = 7;       ///< `double`: the scale of all of its clips

  /// What a parser has read.
  struct Contents {
    /// In file order. Of two with one name, the later one counts.
    std::vector<std::unique_ptr<AnimationInfo>> animations;
    std::map<std::string, NamedTextureInfo> namedTextures;
    std::vector<Ref<Texture>> textureList;
    MetaData metaData;
  };

  explicit AnimationPack(Contents contents);
  ~AnimationPack() override;

  /// Empty if the pack has no such animation.
  Ref<MovieClip> createAnimation(const std::string& name);

  /// Both throw if the pack has no such picture.
  Ref<Image> createImage(const std::string& name);
  Ref<Scale9Image> createScale9Image(const std::string& name);
  /// Both are empty instead.
  Ref<Image> tryCreateImage(const std::string& name);
  Ref<Scale9Image> tryCreateScale9Image(const std::string& name);

  /// For example `getMetaData(TAG_TopPoint, Point{0, -100}).as<Point>()`.
  Value getMetaData(int tag, const Value& defaultValue = {}) const;

  const std::map<std::string, const AnimationInfo*>& animations() const { return anims_; }
  const std::map<std::string, NamedTextureInfo>& namedTextures() const {
    return contents_.namedTextures;
  }
  const std::vector<Ref<Texture>>& textureList() const { return contents_.textureList; }

 private:
  Contents contents_;
  std::map<std::string, const AnimationInfo*> anims_;
  double globalScale_;
};

}  // namespace pelor
