/*
 * Hands the talent's level to the base's glyph label, and places that label itself.
 */
#include "ui/toolkit/icons/TalentIcon.h"

#include "game/records/RoleTalent.h"
#include "ui/toolkit/labels/ImageNumbers.h"

namespace pelor {

void TalentIcon::readData(const Ref<IiconBaseData>& data) {
  IconBase::readData(data);
  setLevel(data ? std::to_string(refCast<RoleTalent>(data)->level()) : "");
}

void TalentIcon::layoutContent() {
  // There is no label while the level is empty.
  if (countLabel()) countLabel()->setPosition(-6, -6);
}

}  // namespace pelor
