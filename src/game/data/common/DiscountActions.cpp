/*
 * Answers questions about a discount action from one constant table. Each query goes through
 * findAction, which gives a default entry for an unknown id, with type 0 and no name; the queries
 * turn that into 0 or none. shopName stands apart from the table and goes by shop type instead.
 */
#include "game/data/common/DiscountActions.h"

#include "game/data/Config.h"
#include "game/data/Enums.h"
#include "game/data/Lang.h"

namespace pelor::Common {
namespace {

struct DiscountAction {
  int id = 0;
  int type = 0;
  /// Of the shop or challenge concerned, if there is one.
  std::string (*name)() = nullptr;
};

// The names are pointers to Lang functions, not strings, so the text is fetched when asked for and
// the table can be built at compile time. An entry of type ChallengeDropMore must have a name,
// because getChallengeNameByActionId calls it without a null check.
constexpr DiscountAction actions[] = {
    {Enums::DiscountAction_BuyPower, Config::ActvityDiscount_BuyPower},
    {Enums::DiscountAction_ResetEliteLevel, Config::ActvityDiscount_ResetEliteLevel},
    {Enums::DiscountAction_GoldRefreshGoods, Config::ActvityDiscount_GoldRefreshGoods,
     Lang::Common_Shop},
    {Enums::DiscountAction_ArenaRefreshGoods, Config::ActvityDiscount_ArenaRefreshGoods,
     Lang::Arena_Shop1},
    {Enums::DiscountAction_Money, Config::ActvityDiscount_Shop, Lang::Common_Shop},
    {Enums::DiscountAction_Mystical, Config::ActvityDiscount_Shop, Lang::Mystical_Shop},
    {Enums::DiscountAction_Expedition, Config::ActvityDiscount_Shop, Lang::Expedition_Shop},
    {Enums::DiscountAction_Arena, Config::ActvityDiscount_Shop, Lang::Arena_Shop1},
    {Enums::DiscountAction_Gem, Config::ActvityDiscount_Shop, Lang::Gem_Shop},
    {Enums::DiscountAction_GetPower, Config::GetDoublePower},
    {Enums::DiscountAction_MagicCombatDrop, Config::ChallengeDropMore, Lang::ChallengeMagic},
    {Enums::DiscountAction_PhysicCombatDrop, Config::ChallengeDropMore, Lang::ChallengePhysic},
    {Enums::DiscountAction_AllianceCombatDrop, Config::ChallengeDropMore, Lang::ChallengeAlliance},
    {Enums::DiscountAction_HordeCombatDrop, Config::ChallengeDropMore, Lang::ChallengeHorde},
    {Enums::DiscountAction_ExpCombatDrop, Config::ChallengeDropMore, Lang::ChallengeExp},
    {Enums::DiscountAction_MoneyCombatDrop, Config::ChallengeDropMore, Lang::ChallengeMoney},
};

// Returns a copy, so that a miss can be an ordinary default entry and callers need no null check.
// If an id occurred twice, the first entry would win.
DiscountAction findAction(int actionId) {
  for (const DiscountAction& action : actions) {
    if (action.id == actionId) return action;
  }
  return {};
}

}  // namespace

int getdiscountTypeByActionId(int actionId) {
  return findAction(actionId).type;
}

std::optional<std::string> getShopNameByActionId(int actionId) {
  const DiscountAction action = findAction(actionId);
  // Challenge entries have a name too, so the type has to be tested as well, or a challenge's name
  // would pass for a shop's. Entries without a name, such as DiscountAction_BuyPower, give none.
  if (!action.name || action.type == Config::ChallengeDropMore) return std::nullopt;
  return action.name();
}

std::optional<std::string> getChallengeNameByActionId(int actionId) {
  const DiscountAction action = findAction(actionId);
  // This also turns away unknown ids, whose name is null, as long as ChallengeDropMore is not 0.
  if (action.type != Config::ChallengeDropMore) return std::nullopt;
  return action.name();
}

std::string shopName(int shopType) {
  switch (shopType) {
    case Enums::ShopType_Money:
      return Lang::Common_Shop();
    case Enums::ShopType_Mystical:
      return Lang::Mystical_Shop();
    case Enums::ShopType_Gem:
      return Lang::Gem_Shop();
    default:
      // A miss is an empty string here, not none as in the functions above.
      return {};
  }
}

}  // namespace pelor::Common
