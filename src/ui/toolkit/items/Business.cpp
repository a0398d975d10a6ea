/*
 * Works out the title, its colour, the button labels and the player's balance for an item's panel,
 * each according to the kind of business. Kind, price and currency are read through their virtual
 * getters and not from the fields, so a subclass that overrides one of them also changes the
 * answers built on it.
 */
#include "ui/toolkit/items/Business.h"

#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Substitute.h"
#include "game/data/sheets/SheetItemData.h"
#include "game/model/DataManager.h"
#include "game/records/ItemDB.h"
#include "game/records/Player.h"
#include "game/records/Role.h"

namespace pelor {

Business::Business(Kind kind) : kind_(kind), currencyType_(Enums::eResourceType_Money) {}

Business::~Business() = default;

Ref<ItemDB> Business::item() const {
  return item_;
}

void Business::setItem(Ref<ItemDB> item) {
  item_ = std::move(item);
}

Ref<Role> Business::role() const {
  return role_;
}

void Business::setRole(Ref<Role> role) {
  role_ = std::move(role);
}

int Business::playerHaveCount() const {
  return balanceOf(currencyType());
}

int Business::balanceOf(int currency) {
  const auto player = Global::dataMgr()->player();
  switch (currency) {
    case Enums::eResourceType_Gold:
      return player->Gold;
    case Enums::eResourceType_ArenaMoney:
      return player->ArenaMoney;
    case Enums::eResourceType_ExpeditionMoney:
      return player->ExpeditionMoney;
    case Enums::eResourceType_guildMoney:
      return player->GuildMoney;
    case Enums::eResourceType_KingWarScore:
      return player->KingsWarScore;
    // Silver has no case of its own and is answered here too.
    default:
      return player->Money;
  }
}

std::string Business::title() const {
  switch (businessType()) {
    case BUY_ITEM:
      return Common::Substitute(Lang::Buy_Count(), buyCount_);
    case SELL_ITEM:
      return Lang::Sale_Price();
    case COMPOSE_ITEM:
      return Lang::Need_Hero_Level() + std::to_string(item()->Model->Level);
    case EQUIP_GEM:
      return Lang::Bind_After_Beset();
    default:
      return {};
  }
}

Rgb Business::titleColor() const {
  using namespace AssetsPack;
  switch (businessType()) {
    case BUY_ITEM:
      // An exact balance is enough: a price of 100 is white with 100 held and red with 99.
      return price() <= playerHaveCount() ? LABEL_WHITE : LABEL_RED;
    case SELL_ITEM:
      return LABEL_WHITE;
    case COMPOSE_ITEM:
      // Needs both an item and a hero. An item of level 20 is red for a hero of level 19 and green
      // from level 20 on.
      return item()->Model->Level > role()->level() ? LABEL_RED : LABEL_GREEN;
    case EQUIP_GEM:
      return LABEL_GREEN;
    default:
      return 0;
  }
}

std::vector<std::string>& Business::buessButtonList() {
  // Filled only once, so that a caller's changes last. Kind and item must be set before the first
  // call, as later changes to them do not reach the list.
  if (!labels_) labels_ = usualLabels();
  return *labels_;
}

std::vector<std::string> Business::usualLabels() const {
  switch (businessType()) {
    case BUY_ITEM:
      return {Lang::BuyGoods()};
    case SELL_ITEM:
      // The second button depends on the item's sheet row, so the item must be set by now.
      return {Lang::Sale(), item_->Model->UseEffect > 0 ? Lang::Use() : Lang::Detailed()};
    default:
      return {};
  }
}

}  // namespace pelor
