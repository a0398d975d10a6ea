#include <algorithm>
#include <array>
#include <map>
#include <utility>

#include "game/data/sheets/SheetPartnerInfoData.h"
#include "game/data/sheets/SheetRoleTalentExpendData.h"
#include "game/data/sheets/SheetRoleTalentGroupData.h"
#include "game/records/IntInt.h"
#include "game/records/Role.h"
#include "tools/sandbox/game/Visit.h"

namespace pelor::sandbox {
namespace {

// The refusals; the client shows nothing for any of them.
constexpr int noSuchNode = -1;
constexpr int nodeNotOpen = -2;
constexpr int highestLevel = -3;
constexpr int prerequisiteTooLow = -4;
constexpr int heroLevelTooLow = -5;
constexpr int materialsShort = -6;
constexpr int silverShort = -7;

constexpr int heroLevelsPerTalentLevel = 4;

/// The hero's (position, level) pair of a node, made at level 0 when it has none yet.
Ref<IntInt> pairOf(Role& hero, int position) {
  for (const auto& pair : hero.RoleTalentList) {
    if (pair && pair->iVal1 == position) return pair;
  }
  const auto pair = hero.RoleTalentList.emplace_back(make<IntInt>());
  pair->iVal1 = position;
  return pair;
}

int levelOf(const Role& hero, int position) {
  for (const auto& pair : hero.RoleTalentList) {
    if (pair && pair->iVal1 == position) return pair->iVal2;
  }
  return 0;
}

/// Raises a node of the hero's role-talent tree by one level, for the next level's materials
/// (the hero's own soul stones among them) and silver; the bag and the purse are pushed before
/// the reply, which carries the new level.
void raiseTalent(Visit& visit, const request::PartnerUpgradeTalent& asked) {
  const auto hero = heroOf(visit, asked.roleId);
  const auto partner = SheetPartnerInfoData::findByPK(asked.roleId);
  if (!hero || !partner) return asked.reply(noSuchNode, 0);
  const auto node =
      SheetRoleTalentGroupData::findByGroupId_Position(partner->TalentGroupId, asked.pos);
  if (!node) return asked.reply(noSuchNode, 0);
  const int level = levelOf(*hero, asked.pos);
  const auto refuse = [&](int code) { asked.reply(code, level); };
  if (node->OpenLevel <= 0 || node->OpenLevel > hero->Level) return refuse(nodeNotOpen);
  const auto cost = SheetRoleTalentExpendData::findByPK(level + 1);
  if (!cost) return refuse(highestLevel);
  if (node->FrontTalentPos > 0 && levelOf(*hero, node->FrontTalentPos) <= level) {
    return refuse(prerequisiteTooLow);
  }
  if (heroLevelsPerTalentLevel * (level + 1) > hero->Level) return refuse(heroLevelTooLow);

  const std::array<std::pair<int, int>, 4> materials{{{cost->ExpendId1, cost->Num1},
                                                      {cost->ExpendId2, cost->Num2},
                                                      {cost->ExpendId3, cost->Num3},
                                                      {partner->SoulStoneID, cost->Num4}}};
  std::map<int, long long> needed;
  for (const auto& [itemId, count] : materials) {
    if (itemId > 0 && count > 0) needed[itemId] += count;
  }
  for (const auto& [itemId, count] : needed) {
    if (visit.countOf(itemId) < count) return refuse(materialsShort);
  }
  const long long price = static_cast<long long>(node->Consumption) * node->BaseMoney * (level + 1);
  if (price < 0 || visit.player().Money < price) return refuse(silverShort);

  visit.addMoney(static_cast<int>(-price));
  for (const auto& [itemId, count] : needed) visit.addItem(itemId, static_cast<int>(-count));
  pairOf(*hero, asked.pos)->iVal2 = level + 1;
  asked.reply(0, level + 1);
}

}  // namespace

void serveRoleTalents(Visit& visit) {
  visit.on<request::PartnerUpgradeTalent>(raiseTalent);
}

}  // namespace pelor::sandbox
