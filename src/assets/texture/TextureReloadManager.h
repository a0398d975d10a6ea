#pragma once

#include <vector>

#include "assets/texture/IAutoReloadTexture.h"

namespace pelor {

/// Refills textures from their files when the current stage gets a new GPU context. It keeps no
/// texture alive. A file that can't be read is traced as a fault, and its texture stays blank.
class TextureReloadManager : public Object {
 public:
  void addTexture(const Ref<IAutoReloadTexture>& texture);

 private:
  void reloadTextures();

  std::vector<Weak<IAutoReloadTexture>> textures_;
};

}  // namespace pelor
