#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/render/SubTexture.h"

namespace pelor {

/// Named pictures that share one texture. Disposing the atlas disposes that texture.
class TextureAtlas : public Object {
 public:
  explicit TextureAtlas(Ref<Texture> texture);

  /// Reads the regions from XML, measured in pixels of `texture`. Throws when it is malformed.
  ///
  ///     <TextureAtlas>
  ///       <SubTexture name="ok" x="0" y="0" width="40" height="20" rotated="false"
  ///                   frameX="-2" frameY="-1" frameWidth="44" frameHeight="22"/>
  ///     </TextureAtlas>
  ///
  /// `rotated` and the frame are optional.
  static Ref<TextureAtlas> fromXml(Ref<Texture> texture, std::string_view xml);

  const Ref<Texture>& texture() const { return texture_; }

  /// Adds a picture, replacing any other of that name.
  void addRegion(std::string name, const TextureRegion& region);

  /// The picture of that name, or an empty `Ref`.
  Ref<Texture> getTexture(std::string_view name) const;
  /// The names that begin with `prefix`, sorted.
  std::vector<std::string> names(std::string_view prefix = {}) const;

 protected:
  void onDispose() override;

 private:
  Ref<Texture> texture_;
  std::map<std::string, Ref<Texture>, std::less<>> pictures_;
};

}  // namespace pelor
