#include "ui/toolkit/items/HeroExperience.h"

#include <algorithm>

#include "game/data/Global.h"
#include "game/data/sheets/SheetPartnerLevelUpData.h"
#include "game/data/sheets/SheetRoleLevelData.h"
#include "game/model/DataManager.h"
#include "game/records/Player.h"
#include "game/records/Role.h"

namespace pelor {
namespace {

/// A player level without a row lets no hero take experience.
int levelCap() {
  const auto row = SheetRoleLevelData::findByPK(Global::dataMgr()->player()->Level);
  return row ? row->PartnerLevel : 0;
}

int needOf(int level) {
  const auto row = SheetPartnerLevelUpData::findByPK(level);
  return row ? row->NeedExp : 0;
}

}  // namespace

HeroExperience HeroExperience::of(const Role& hero) {
  return {hero.Level, hero.Exp};
}

HeroExperience HeroExperience::after(const Role& hero, std::int64_t gain) {
  const int cap = levelCap();
  std::int64_t exp = hero.Exp.value() + gain;
  // Levels begin at 1; below, the sheet has no rows to climb, and the walk would be endless.
  const int first = std::max(hero.Level.value(), 1);
  for (int level = first; level <= cap; ++level) {
    if (exp < needOf(level)) return {level, static_cast<int>(exp)};
    exp -= needOf(level);
  }
  return {cap, needOf(cap), true};
}

bool HeroExperience::isAtCap() const {
  const int cap = levelCap();
  return level > cap || (level == cap && exp >= needOf(level));
}

double HeroExperience::fraction() const {
  const int need = needOf(level);
  return need > 0 ? static_cast<double>(exp) / need : 1;
}

}  // namespace pelor
