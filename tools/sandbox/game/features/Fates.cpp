#include <algorithm>
#include <array>

#include "game/data/sheets/SheetGemLevelInfoData.h"
#include "game/data/sheets/SheetPartnerInfoData.h"
#include "game/data/sheets/SheetRelationsFateData.h"
#include "tools/sandbox/game/Visit.h"

namespace pelor::sandbox {
namespace {

constexpr int refused = -1;
/// The hero level at which the three gem slots open.
constexpr int gemLevel = 80;

/// The hero that has bound the partner, if any.
Ref<Role> holderOf(const Visit& visit, int partnerId) {
  const auto& roles = visit.character->roles;
  const auto found =
      std::ranges::find(roles, partnerId, [](const auto& role) { return role->FateRoleId; });
  return found != roles.end() ? *found : nullptr;
}

/// Binds a partner that the sheet pairs with the hero and that no other hero holds; a bind
/// replaces the hero's partner.
void boundFate(Visit& visit, const request::FateBoundRole& bind) {
  const auto hero = heroOf(visit, bind.roleId);
  if (!hero || bind.boundRoleId == bind.roleId || !heroOf(visit, bind.boundRoleId) ||
      SheetRelationsFateData::findByRoleID_NeedRoleId(bind.roleId, bind.boundRoleId).empty()) {
    return bind.reply(refused);
  }
  if (const auto holder = holderOf(visit, bind.boundRoleId); holder && holder != hero) {
    return bind.reply(refused);
  }
  hero->FateRoleId = bind.boundRoleId;
  bind.reply(0);
}

void removeFate(Visit& visit, const request::FateRemoveRole& release) {
  const auto hero = heroOf(visit, release.roleId);
  if (!hero || hero->FateRoleId <= 0) return release.reply(refused);
  hero->FateRoleId = 0;
  release.reply(0);
}

/// Inlays a gem, or raises it a level, for the material of its present level. The client names
/// the level it shows, so a repeated request is refused.
void upgradeGem(Visit& visit, const request::UpgradeGem& upgrade) {
  const auto hero = heroOf(visit, upgrade.roleId);
  const auto partner = hero ? SheetPartnerInfoData::findByPK(hero->RoleId) : nullptr;
  if (!partner || hero->Level < gemLevel || upgrade.gemPos < 1 || upgrade.gemPos > 3) {
    return upgrade.reply(refused, 0);
  }
  const std::array types{partner->Gem1Type, partner->Gem2Type, partner->Gem3Type};
  const int type = types.at(upgrade.gemPos - 1);
  auto& gems = hero->GemList;
  if (gems.size() < 3) gems.resize(3);
  const int level = gems.at(upgrade.gemPos - 1);
  const auto now = SheetGemLevelInfoData::findByPK(type, level);
  if (level != upgrade.currentLevel || !now || !SheetGemLevelInfoData::findByPK(type, level + 1) ||
      visit.countOf(now->UpgradeMaterialId) < now->UpgradeMaterialCount) {
    return upgrade.reply(refused, 0);
  }
  visit.addItem(now->UpgradeMaterialId, -now->UpgradeMaterialCount);
  gems.at(upgrade.gemPos - 1) = level + 1;
  upgrade.reply(0, level + 1);
}

}  // namespace

void serveFates(Visit& visit) {
  visit.on<request::FateBoundRole>(boundFate);
  visit.on<request::FateRemoveRole>(removeFate);
  visit.on<request::UpgradeGem>(upgradeGem);
}

}  // namespace pelor::sandbox
