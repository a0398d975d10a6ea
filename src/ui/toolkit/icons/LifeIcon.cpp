#include "ui/toolkit/icons/LifeIcon.h"

#include "game/records/LifeDB.h"

namespace pelor {

void LifeIcon::readData(const Ref<IiconBaseData>& data) {
  IconBase::readData(data);
  setLevel(data ? std::to_string(refCast<LifeDB>(data)->level()) : "");
}

}  // namespace pelor
