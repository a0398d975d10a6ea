/*
 * Names the pack with the suffix _hq when the storage supports an index and reports that pack as
 * present, and the plain pack otherwise.
 */
#include "ui/toolkit/heroes/HeroFigure.h"

#include "assets/res/Res.h"
#include "assets/storage/provider/IResStorageProvider.h"

namespace pelor {

std::string heroFigurePack(int shape) {
  const std::string plain = "role/combat/" + std::to_string(shape);
  const std::string fine = plain + "_hq";
  const auto& storage = Res::getStorageProvider();
  return storage->supportsIndex() && storage->resExists(fine) ? fine : plain;
}

}  // namespace pelor
