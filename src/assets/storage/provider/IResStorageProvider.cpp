/*
 * Derives the texture scale from whether one marker asset exists.
 */
#include "assets/storage/provider/IResStorageProvider.h"

namespace pelor {

double IResStorageProvider::textureScale() const {
  return resExists("textures@2x") ? 2 : 1;
}

}  // namespace pelor
