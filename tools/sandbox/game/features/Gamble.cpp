#include <algorithm>

#include "game/data/Enums.h"
#include "game/data/sheets/SheetItemData.h"
#include "game/data/sheets/SheetPartnerInfoData.h"
#include "game/records/ResourceDB.h"
#include "game/records/Role.h"
#include "tools/sandbox/game/Visit.h"

namespace pelor::sandbox {
namespace {

// The hero gamble. What comes of a draw follows from how many draws the character has made, so
// that a journey knows what it will find: a first single draw of each currency brings a hero not
// yet owned, a ten-draw brings an owned one fifth and a new one last, and the rest are goods.

constexpr int refused = -1;
constexpr int silverOnce = 0;
constexpr int silverTen = 1;
constexpr int goldOnce = 2;
constexpr int goldTen = 3;
constexpr int vipDraw = 4;

constexpr int silverOncePrice = 10000;
constexpr int silverTenPrice = 90000;
constexpr int goldOncePrice = 288;
constexpr int goldTenPrice = 2590;
constexpr int vipPrice = 400;
constexpr int vipLevelNeeded = 10;
/// The silver that comes with each summons of the gold and royal gambles.
constexpr int goldDrawBonus = 1000;

constexpr int silverWait = 10 * 60;
constexpr int goldWait = 24 * 60 * 60;
constexpr int featuredSoulStones = 10;

/// Today's heroes of the royal summons, and the week's.
constexpr int featured[] = {104, 106, 108};
constexpr int heroOfTheWeek = 107;

bool owns(const Character& character, int roleId) {
  return std::ranges::any_of(character.roles,
                             [&](const auto& role) { return role->RoleId == roleId; });
}

/// Goods of the quality range, in the sheet's order; soul stones are the heroes' own.
std::vector<int> goods(int lowest, int highest) {
  std::vector<int> ids;
  for (const auto& row : SheetItemData::getDatas()) {
    if (row->Type != 4 && row->Quality >= lowest && row->Quality <= highest) ids.push_back(row->ID);
  }
  return ids;
}

class Draw {
 public:
  explicit Draw(Visit& visit) : visit_(visit) {}

  /// A hero not yet owned, or else an owned one.
  void newHero() {
    for (const auto& row : SheetPartnerInfoData::getDatas()) {
      if (!owns(*visit_.character, row->RoleId)) return hero(row->RoleId);
    }
    ownedHero();
  }

  /// An owned hero, whose soul stones the player gets; a new one while none is owned.
  void ownedHero() {
    const auto& roles = visit_.character->roles;
    if (roles.empty()) return newHero();
    hero(roles[static_cast<std::size_t>(count()) % roles.size()]->RoleId);
  }

  void hero(int roleId) {
    if (!owns(*visit_.character, roleId)) {
      const auto role = sandbox::newHero(roleId);
      visit_.character->roles.push_back(role);
      visit_.push().AddPartner(role);
      drawn.push_back(ResourceDB::create(Enums::eResourceType_PARTNER, 1, roleId));
      return;
    }
    const auto reward = ResourceDB::create(Enums::eResourceType_PARTNER, -1, roleId);
    const auto stones = reward->changeDB();
    visit_.addItem(stones->Arg, stones->Num);
    drawn.push_back(reward);
  }

  void item(int lowest, int highest) {
    const auto ids = goods(lowest, highest);
    if (ids.empty()) return;
    const int id = ids[static_cast<std::size_t>(count() * 7 + static_cast<int>(drawn.size()) * 3) %
                       ids.size()];
    visit_.addItem(id, 1);
    drawn.push_back(ResourceDB::create(Enums::eResourceType_Item, 1, id));
  }

  void soulStones(int roleId) {
    const auto partner = SheetPartnerInfoData::findByPK(roleId);
    if (!partner) return;
    visit_.addItem(partner->SoulStoneID, featuredSoulStones);
    drawn.push_back(
        ResourceDB::create(Enums::eResourceType_Item, featuredSoulStones, partner->SoulStoneID));
  }

  /// The character's draws so far.
  int count() const { return visit_.character->gambleDraws; }

  RecordList<ResourceDB> drawn;

 private:
  Visit& visit_;
};

bool pay(Visit& visit, int currency, int price) {
  Player& player = visit.player();
  if ((currency == Enums::eResourceType_Money ? player.Money : player.Gold) < price) return false;
  if (currency == Enums::eResourceType_Money) {
    visit.addMoney(-price);
  } else {
    visit.addGold(-price);
  }
  return true;
}

void gamble(Visit& visit, const request::GambleParnter& asked) {
  Player& player = visit.player();
  const int now = visit.world.now();
  Draw draw(visit);
  const auto refuse = [&] { asked.reply(refused, {}, 0, 0, 0, 0); };
  switch (asked.type) {
    case silverOnce:
      if (player.GambleFreeMoneyCDTime <= now && player.GambleFreeTimes > 0) {
        --player.GambleFreeTimes;
        player.GambleFreeMoneyCDTime = now + silverWait;
      } else if (!pay(visit, Enums::eResourceType_Money, silverOncePrice)) {
        return refuse();
      }
      if (draw.count() == 0) {
        draw.newHero();
      } else {
        draw.item(1, 3);
      }
      break;
    case silverTen:
      if (!pay(visit, Enums::eResourceType_Money, silverTenPrice)) return refuse();
      for (int slot = 0; slot < 9; ++slot) draw.item(1, 2);
      draw.item(3, 3);
      break;
    case goldOnce: {
      const bool waiting = player.GambleFreeGoldCDTime > now;
      if (!waiting) {
        player.GambleFreeGoldCDTime = now + goldWait;
      } else if (player.GambleFreeGoldCommonTimes > 0) {
        --player.GambleFreeGoldCommonTimes;
      } else if (!pay(visit, Enums::eResourceType_Gold, goldOncePrice)) {
        return refuse();
      }
      // A draw made while the free one waits counts as paid, as the client also notes. The first
      // paid one keeps the promise of a hero that the gold screens show until it is made.
      const bool firstPaid =
          waiting && (player.FirstState & Player::Player_FirstState_GamblePartner_Gold) == 0;
      if (waiting) player.FirstState |= Player::Player_FirstState_GamblePartner_Gold;
      if ((player.FirstState & Player::Player_FirstState_GamblePartner_FreeGold) == 0 ||
          firstPaid) {
        player.FirstState |= Player::Player_FirstState_GamblePartner_FreeGold;
        draw.newHero();
      } else {
        draw.item(2, 4);
      }
      visit.addMoney(goldDrawBonus);
      break;
    }
    case goldTen:
      if (player.GambleFreeGoldTimes > 0) {
        --player.GambleFreeGoldTimes;
      } else if (!pay(visit, Enums::eResourceType_Gold, goldTenPrice)) {
        return refuse();
      }
      player.FirstState |= Player::Player_FirstState_GamblePartner_Gold;
      for (int slot = 0; slot < 10; ++slot) {
        if (slot == 4) {
          draw.ownedHero();
        } else if (slot == 9) {
          draw.newHero();
        } else {
          draw.item(2, slot % 3 == 0 ? 4 : 3);
        }
      }
      visit.addMoney(goldDrawBonus * 10);
      break;
    case vipDraw:
      if (player.VipLevel < vipLevelNeeded) return refuse();
      if (!pay(visit, Enums::eResourceType_Gold, vipPrice)) return refuse();
      draw.soulStones(featured[draw.count() % std::size(featured)]);
      visit.addMoney(goldDrawBonus);
      break;
    default:
      return refuse();
  }
  ++visit.character->gambleDraws;
  const bool silver = asked.type == silverOnce || asked.type == silverTen;
  asked.reply(0, draw.drawn, silver ? player.GambleFreeMoneyCDTime : player.GambleFreeGoldCDTime,
              asked.type == goldTen ? player.GambleFreeGoldTimes : player.GambleFreeTimes,
              player.GambleFreeGoldCommonTimes, 0);
}

}  // namespace

void enterGamble(Visit& visit) {
  visit.push().UpdateGambleRoles(std::vector<WireInt>(std::begin(featured), std::end(featured)));
  visit.push().UpdateGambleRolesWeak(heroOfTheWeek);
}

void serveGamble(Visit& visit) {
  visit.on<request::GambleParnter>(gamble);
}

}  // namespace pelor::sandbox
