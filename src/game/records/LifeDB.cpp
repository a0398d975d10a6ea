/*
 * Derives a life stone's level, experience bounds and property value from its `Exp` and the level
 * rows of its quality. The level is not stored: `sheetlifeExp` finds it afresh, and `level` and
 * `getlifePorpValue` build on that. `hasLevels` tells beforehand whether there are rows to search.
 */
#include "game/records/LifeDB.h"

#include <cmath>

#include "engine/base/Numbers.h"
#include "game/data/sheets/SheetLifeExpData.h"

namespace pelor {
namespace {

// The two values of `SheetLifeData::Type` that can be fed to another stone.
constexpr int ordinaryStone = 0;
constexpr int experienceStone = 2;

// The steps grow with the level: 3 gives 3, 4 gives 5, 6 gives 9, 7 gives 12.5, 9 gives 19.5 and
// 10 gives 25.
double levelFactor(int level) {
  if (level <= 3) return level;
  if (level <= 6) return 5 + 2 * (level - 4);
  if (level <= 9) return 12.5 + 3.5 * (level - 7);
  return level + 15.0;
}

}  // namespace

Ref<LifeDB> LifeDB::create(int id, int exp) {
  auto stone = make<LifeDB>();
  stone->Id = id;
  stone->Exp = exp;
  stone->Model = SheetLifeData::findByPK(id);
  return stone;
}

Row<SheetLifeExpData> LifeDB::sheetlifeExp() const {
  const auto levels = SheetLifeExpData::findByQuality(Model->Quality);
  auto reached = levels.front();
  for (const auto row : levels) {
    // Stopping at the first row out of reach relies on rows in ascending order of `Exp`. With rows
    // at 0, 100 and 300, a stone at exactly 100 has reached the second, and `maxExp` gives 300.
    if (row->Exp > Exp) break;
    reached = row;
  }
  return reached;
}

int LifeDB::level() const {
  return sheetlifeExp()->Level;
}

int LifeDB::maxExp() const {
  const auto levels = SheetLifeExpData::findByQuality(Model->Quality);
  for (const auto row : levels) {
    if (row->Exp > Exp) return row->Exp;
  }
  return levels.back()->Exp;
}

int LifeDB::topExp() const {
  return SheetLifeExpData::findByQuality_Level(Model->Quality, MaxLevel)->Exp;
}

int LifeDB::eatExp() const {
  const bool edible = Model->Type == ordinaryStone || Model->Type == experienceStone;
  // What a stone gives includes the experience it has already gathered. Types other than these two
  // give 0.
  return edible ? wrappingAdd(Model->TypeArg, Exp) : 0;
}

int LifeDB::getlifePorpValue(double prop) const {
  // At level 5 the factor is 7, so a base of 1.5 gives 10.5, rounded up to 11.
  return toInt32(std::ceil(levelFactor(level()) * prop));
}

std::string LifeDB::url(bool /*disabled*/) const {
  return "life/lifeicon/" + std::to_string(Model->Icon);
}

bool LifeDB::hasLevels() const {
  return Model && !SheetLifeExpData::findByQuality(Model->Quality).empty();
}

int LifeDB::qualitycolor() const {
  if (!hasLevels()) return 0;
  // Quality 0 shares the colour of quality 1.
  return Model->Quality == 0 ? 1 : Model->Quality;
}

std::string LifeDB::qualityurl() const {
  return "life/lifeicon/quality/" + std::to_string(Model->Quality);
}

}  // namespace pelor
