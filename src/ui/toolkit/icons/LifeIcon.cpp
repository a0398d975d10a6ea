#include "ui/toolkit/icons/LifeIcon.h"

#include "game/records/LifeDB.h"
#include "ui/toolkit/life/LifeStones.h"

namespace pelor {

void LifeIcon::readData(const Ref<IiconBaseData>& data) {
  IconBase::readData(data);
  // A stone whose quality has no levels shows its picture alone.
  const auto stone = refCast<LifeDB>(data);
  setLevel(stone && isReadable(*stone) ? std::to_string(stone->level()) : "");
}

}  // namespace pelor
