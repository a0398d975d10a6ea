/*
 * Spells a level as glyph pictures, so that 7 becomes "v7", and skips the work when the level is
 * unchanged.
 */
#include "ui/toolkit/labels/VipImage.h"

namespace pelor {

VipImage::VipImage()
    : ImageNumbers(GlyphSet{
          .characters = "v0123456789", .keys = {{'v', "vip/vip_num"}}, .folder = "vip/num"}) {}

void VipImage::setNum(int level) {
  if (level == num()) return;
  ImageNumbers::setNum(level);
  setText("v" + std::to_string(level));
}

}  // namespace pelor
