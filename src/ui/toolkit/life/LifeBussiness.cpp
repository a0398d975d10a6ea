/*
 * Holds what a stone's panel needs to know: the kind of place, the stone, its wearer, a price and
 * the button labels. The kind decides the usual labels and whether a price title shows; the
 * currency decides which of the player's holdings the price is measured against.
 */
#include "ui/toolkit/life/LifeBussiness.h"

#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/model/DataManager.h"
#include "game/records/LifeDB.h"
#include "game/records/Player.h"
#include "game/records/Role.h"

namespace pelor {

LifeBussiness::LifeBussiness(Kind kind, Ref<LifeDB> stone, Ref<Role> wearer)
    : businessType(kind),
      item(std::move(stone)),
      role(std::move(wearer)),
      currencyType(Enums::eResourceType_Integration) {}

LifeBussiness::~LifeBussiness() = default;

int LifeBussiness::playerHaveCount() const {
  const auto player = Global::dataMgr()->player();
  return currencyType == Enums::eResourceType_Integration ? player->LifeScore : player->Money;
}

std::string LifeBussiness::title() const {
  return businessType == SHOP ? Lang::Sale_Price() : "";
}

Rgb LifeBussiness::titleColor() const {
  if (businessType != SHOP) return AssetsPack::LABEL_BLUE;
  // A price equal to the holdings can still be paid: 100 against 100 is white, against 99 red.
  return price <= playerHaveCount() ? AssetsPack::LABEL_WHITE : AssetsPack::LABEL_RED;
}

std::vector<std::string>& LifeBussiness::buessButtonList() {
  // Filled at the first call and kept, so a caller's changes last, and a later change of
  // `businessType` does not alter the labels.
  if (!labels_) labels_ = usualLabels();
  return *labels_;
}

std::vector<std::string> LifeBussiness::usualLabels() const {
  switch (businessType) {
    case SHOP:
      return {Lang::Life_Exchange()};
    case EQUIP:
      return {Lang::Life_Eat_btn(), Lang::Life_Down()};
    case BAG:
      return {Lang::Life_Eat_btn(), Lang::Life_Equip()};
    default:
      return {};
  }
}

}  // namespace pelor
