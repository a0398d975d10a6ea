/*
 * Turns a row of the relation-fate sheet into what the fate screens show: a partner, a colour and
 * a sentence. Whether a bonus is met is judged by the player's own heroes, while the names come
 * from the sheets, so a partner who is not owned can still be named and shown.
 */
#include "ui/toolkit/heroes/FateLines.h"

#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Colors.h"
#include "game/data/common/Substitute.h"
#include "game/data/sheets/SheetRelationsFateData.h"
#include "game/data/sheets/SheetRoleData.h"
#include "game/model/heroes/RoleManager.h"
#include "game/records/Role.h"
#include "ui/toolkit/tooltips/PropTool.h"

namespace pelor {
namespace {

constexpr Rgb metColor = 0x00FF00;
constexpr Rgb unmetColor = 0xFF0000;

}  // namespace

std::string qualityName(int qualityLevel) {
  std::string name = Common::getQualityColorName(Role::qualitycolorByLevel(qualityLevel));
  // -1 stands for a level without a step, which keeps the bare colour word; a step of 2 appends
  // +2.
  if (const int step = Role::qualityLevelByLevel(qualityLevel); step != -1) {
    name += "+" + std::to_string(step);
  }
  return name;
}

std::string roleSheetName(int roleId) {
  const auto row = SheetRoleData::findByPK(roleId);
  return row ? row->Name : std::string();
}

Ref<Role> displayHero(int roleId, int starLevel, int qualityLevel) {
  if (!SheetRoleData::findByPK(roleId)) return nullptr;
  return Role::RoleDB(roleId, 1, 1, starLevel, qualityLevel);
}

Ref<Role> shownPartner(const SheetRelationsFateData& row) {
  // An owned hero is returned even when it falls short of the thresholds, so the icon does not
  // tell whether the bonus holds; isFateMet does.
  if (auto owned = Global::roleMgr()->getRoleById(row.NeedRoleId)) return owned;
  return displayHero(row.NeedRoleId, row.NeedRoleStart, row.NeedRoleQuality);
}

bool isFateMet(const SheetRelationsFateData& row) {
  const auto partner = Global::roleMgr()->getRoleById(row.NeedRoleId);
  // Both thresholds are inclusive: a partner exactly at the row's quality and stars meets it.
  return partner && partner->quality() >= row.NeedRoleQuality &&
         partner->StarLevel >= row.NeedRoleStart;
}

Rgb fateColor(const SheetRelationsFateData& row) {
  return isFateMet(row) ? metColor : unmetColor;
}

std::string relationFateLine(const SheetRelationsFateData& row, const std::string& receiverName) {
  return Common::Substitute(Lang::RolesRelationFate(),
                            {roleSheetName(row.NeedRoleId), std::to_string(row.NeedRoleStart),
                             qualityName(row.NeedRoleQuality), receiverName,
                             PropTool(row.PropId).porpName(), std::to_string(row.PropValue)});
}

}  // namespace pelor
